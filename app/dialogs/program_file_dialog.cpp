// The program's file dialog: its record, its runs and the walk over what was chosen.
#include "app/dialogs/program_file_dialog.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

bool IsPathSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// Copies at most size - 1 characters and a terminator.
void CopyText(wchar_t* target, size_t size, const std::wstring& text) {
  // The size is unsigned and must be at least 1, because size - 1 would wrap at zero. A longer
  // text is cut: five characters into a size of 3 keep two and the terminator.
  const size_t n = std::min(text.size(), size - 1);
  std::wmemcpy(target, text.data(), n);
  target[n] = L'\0';
}

}  // namespace

_CFileDialog::_CFileDialog() {
  std::memset(&m_ofn, 0, sizeof m_ofn);
  std::wmemset(m_szFile, 0, kFileBufferLength);
  std::wmemset(m_szDrive, 0, 3);
  m_ofn.lStructSize = sizeof m_ofn;
  // The record points into this object's own buffer, so a copied object would run its dialog on
  // the source's text.
  m_ofn.lpstrFile = m_szFile;
  m_ofn.nMaxFile = kFileBufferLength;
  m_ofn.Flags = OFN_EXPLORER;
}

void _CFileDialog::SetInitialDir(const wchar_t* folder) {
  m_szInitialDir = folder ? folder : L"";
  // Assigning the string can move its characters, so the record's pointer is taken again after it.
  m_ofn.lpstrInitialDir = m_szInitialDir.c_str();
}

void _CFileDialog::SetFileName(const wchar_t* path) {
  std::wmemset(m_szFile, 0, kFileBufferLength);
  if (!path) return;
  std::wstring name = path;
  const size_t slash = name.find_last_of(L"\\/");
  if (slash != std::wstring::npos) name.erase(0, slash + 1);
  const size_t dot = name.find_last_of(L'.');
  // The test for dot > 0 keeps a name such as ".txt" whole. With "ctg" as default extension
  // "C:\a\b.txt" becomes "b.ctg"; without one it becomes "b". SetDefExt therefore has to come
  // before this call.
  if (dot != std::wstring::npos && dot > 0) name.erase(dot);
  if (m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt) name += std::wstring(L".") + m_ofn.lpstrDefExt;
  CopyText(m_szFile, kFileBufferLength, name);
}

BOOL _CFileDialog::ShowOpenDialog(HWND owner, BOOL multipleSelection) {
  const DWORD flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | (multipleSelection ? OFN_ALLOWMULTISELECT : 0);
  return Run(owner, flags, GetOpenFileNameW);
}

BOOL _CFileDialog::ShowSaveDialog(HWND owner) { return Run(owner, OFN_EXPLORER | OFN_OVERWRITEPROMPT, GetSaveFileNameW); }

BOOL _CFileDialog::Run(HWND owner, DWORD flags, BOOL (*show)(OPENFILENAMEW*)) {
  m_ofn.hwndOwner = owner;
  m_ofn.Flags = flags | m_dwExtraFlags;
  // The dialog writes over the buffer; a cancelled run must leave the previous result to read.
  wchar_t before[kFileBufferLength];
  std::wmemcpy(before, m_szFile, kFileBufferLength);
  const WORD offset = m_ofn.nFileOffset;
  if (!show(&m_ofn)) {
    std::wmemcpy(m_szFile, before, kFileBufferLength);
    // The offset belongs to the restored buffer: the walk and the split both find the first name
    // through it.
    m_ofn.nFileOffset = offset;
    return FALSE;
  }
  SplitResult();
  return TRUE;
}

void _CFileDialog::SplitResult() {
  // One choice leaves a full path, several leave the folder, a null and then the names. In
  // "C:\a\b.txt" the offset is 5 and character 4 is a backslash; with two files chosen in "C:\a",
  // character 4 is the null.
  const bool single = m_ofn.nFileOffset == 0 || m_szFile[m_ofn.nFileOffset - 1] != L'\0';
  std::wstring folder = m_szFile;
  if (single) {
    folder.erase(m_ofn.nFileOffset);
  } else if (folder.empty() || !IsPathSeparator(folder.back())) {
    folder += L'/';
  }
  // A drive letter only where the path begins with one.
  const bool hasDrive = folder.size() >= 2 && folder[1] == L':';
  // "C:\a\" is split into "C:" and "\a\". A network path has no colon in second place, so its
  // drive is empty and the folder holds it whole.
  CopyText(m_szDrive, 3, hasDrive ? folder.substr(0, 2) : std::wstring());
  m_szFolder = hasDrive ? folder.substr(2) : folder;
  m_szFolderPath = m_szDrive + m_szFolder;
  m_pNext = nullptr;
}

const wchar_t* _CFileDialog::PathOf(const wchar_t* name) {
  if (!name || !*name) return nullptr;
  // Both path getters share this string, so a returned path is good until the next one is asked
  // for.
  m_szPath = m_szFolderPath + name;
  return m_szPath.c_str();
}

const wchar_t* _CFileDialog::GetFirstFileName() {
  m_pNext = m_szFile + m_ofn.nFileOffset;
  return *m_pNext ? m_pNext : nullptr;
}

const wchar_t* _CFileDialog::GetNextFileName() {
  if (!m_pNext || !*m_pNext) return nullptr;
  // Steps over the name and its terminator: from "b.txt" at 5 to the next name at 11. An empty
  // name there ends the walk.
  m_pNext += std::wcslen(m_pNext) + 1;
  if (m_pNext >= m_szFile + kFileBufferLength) m_pNext = nullptr;
  return m_pNext && *m_pNext ? m_pNext : nullptr;
}

const wchar_t* _CFileDialog::GetFirstPathName() { return PathOf(GetFirstFileName()); }
const wchar_t* _CFileDialog::GetNextPathName() { return PathOf(GetNextFileName()); }
