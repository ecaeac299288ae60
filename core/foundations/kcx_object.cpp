// cKCXobject's identity, copying and journal strings.
#include "core/foundations/kcx_object.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "platform/bytes/byte_reader.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

cKCXobject::cKCXobject(uint16_t type, bool newId) : id_(newId ? m_gID++ : 0xFFFFFFFF), type_(type) {}

bool cKCXobject::jwrite(JOURNAL_OPERATIONS) { return false; }

bool cKCXobject::jread(JOURNAL_OPERATIONS&) { return false; }

void cKCXobject::copy(const cKCXobject& other, START_READ_WRITE mode) {
  id_ = other.id_;
  journal_ = other.journal_;
  dirty_ = other.dirty_;
  recordStart_ = other.recordStart_;
  bool keepState = mode == COPY_READ_WRITE_STATE;
  inWrite_ = keepState && other.inWrite_;
  inRead_ = keepState && other.inRead_;
  recordEpoch_ = other.recordEpoch_;
}

cKCXobject& cKCXobject::operator=(const cKCXobject& other) {
  if (this != &other) copy(other, COPY_READ_WRITE_STATE);
  return *this;
}

void cKCXobject::transfer(cKCXobject& other) {
  copy(other, COPY_READ_WRITE_STATE);
  recordLength_ = other.recordLength_;  // endRead checks the trailer against it
  other.inWrite_ = other.inRead_ = false;
}

uint32_t cKCXobject::setJournal(uint32_t number) {
  uint32_t previous = journal_;
  journal_ = number;
  return previous;
}

uint32_t cKCXobject::jstartTransaction() {
  journal_ = jstartTransactionStatic();
  return journal_;
}

// Standard error stands in for the debugger's output, and only when asked for: the texts are
// diagnostics that a normal run keeps quiet.
void cKCXobject::slowOutputDebug(const wchar_t* text) {
  if (!text || !std::getenv("VZ_DEBUG")) return;
  std::fputs(text::ToUtf8(text).c_str(), stderr);
}

bool cKCXobject::writeString(const wchar_t* text) {
  if (!m_Journal) return false;
  std::string bytes = text::ToUtf8(text ? text : L"");
  bytes.push_back('\0');
  uint32_t n = static_cast<uint32_t>(bytes.size());
  return m_Journal->Write(&n, 4, 1) == 1 && m_Journal->Write(bytes.data(), 1, n) == n;
}

namespace {

// The text of a journal string, or false when the journal has no record open for reading or the
// string runs past its record.
bool ReadJournalString(Journaling::Journal* journal, std::wstring& text) {
  if (!journal) return false;
  bytes::ByteReader reader([journal](void* target, size_t want) { return journal->Read(target, 1, want); });
  try {
    text = text::FromUtf8(reader.CountedAnsiBody());
  } catch (CReadWriteException* e) {
    e->Delete();
    return false;
  }
  return true;
}

}  // namespace

bool cKCXobject::readCString(CString& text) {
  std::wstring read;
  if (!ReadJournalString(m_Journal, read)) return false;
  text = CString(std::move(read));
  return true;
}

bool cKCXobject::readString(wchar_t* buffer, uint32_t size) {
  std::wstring read;
  if (!ReadJournalString(m_Journal, read)) return false;
  if (!buffer || size == 0) return true;
  size_t n = std::min<size_t>(read.size(), size - 1);
  std::wmemcpy(buffer, read.data(), n);
  buffer[n] = L'\0';
  return true;
}
