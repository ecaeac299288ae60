// Linked files: their journal record and the path they are found and opened by.
#include "core/events/attachment.h"

#include "core/events/linked_file_path.h"
#include "core/foundations/journal_guard.h"

// Carries one linked file through the undo journal and passes its stored path to the linked-file
// helpers that resolve, classify or open it. Writing and reading take path, nickname and type in
// the same order, and the closing journal call runs only after the body succeeded.
CAttachment::CAttachment() : cKCXobject(KcxTypes::KCX_CAttachment, true) {}

bool CAttachment::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  bool written = JournalGuarded(*this, [this] {
    if (!writeString(m_szPath.c_str()) || !writeString(m_szNickname.c_str())) return false;
    journal()->getOutputArchive()(m_DocType);
    return true;
  });
  return written && endWrite();
}

bool CAttachment::jread(JOURNAL_OPERATIONS&) {
  bool read = JournalGuarded(*this, [this] {
    // Locals hold the fields until the last read is through, so a failure at the type leaves path
    // and nickname unchanged.
    CString path, nickname;
    uint32_t type = 0;
    if (!readCString(path) || !readCString(nickname)) return false;
    journal()->getInputArchive()(type);
    m_szPath = path.GetString();
    m_szNickname = nickname.GetString();
    m_DocType = type;
    return true;
  });
  return read && endRead();
}

std::wstring CAttachment::GetPath(const wchar_t* documentPath) const {
  return ResolveLinkedFile(m_szPath, documentPath);
}

bool CAttachment::isWebUrl() const { return IsWebAddress(m_szPath); }

INT_PTR CAttachment::LaunchInViewer(const wchar_t* documentPath) const {
  return LaunchLinkedFile(m_szPath, documentPath);
}
