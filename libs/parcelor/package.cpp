// CPackage: construction, the file list and the main file.
#include "libs/parcelor/package.h"

#include <algorithm>
#include <cwchar>

namespace {

// Holds the file list and main file that Pack reads and UnPack refills. Texts leave through
// CopyOut, which cuts them to the caller's buffer, so a getter's success does not prove that the
// whole path was copied. The constructors bind the engine and the destructor releases it.
void CopyOut(const CString& text, wchar_t* buffer, int size) {
  if (!buffer || size <= 0) return;
  // A size of 5 copies at most 4 characters: "abcdef" becomes "abcd".
  const size_t length = std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(size) - 1);
  std::wmemcpy(buffer, text.GetString(), length);
  buffer[length] = L'\0';
}

}  // namespace

CPackage::CPackage(const wchar_t* folder) : m_strTempFolder(folder ? folder : L"") { BindEngine(); }

// Delegating binds the engine first; the assignment then copies only the list and main file, so
// the copy's temporary folder is empty.
CPackage::CPackage(const CPackage& other) : CPackage(L"") { *this = other; }

CPackage::~CPackage() {
  Clear();
  UnbindEngine();
}

CPackage& CPackage::operator=(const CPackage& other) {
  if (this == &other) return *this;
  m_files = other.m_files;
  m_strMainFile = other.m_strMainFile;
  return *this;
}

int CPackage::AddFile(const wchar_t* path) { return m_files.Insert(CString(path ? path : L""), -1); }

int CPackage::Clear() {
  m_files.destroy();
  m_strMainFile = L"";
  return 0;
}

int CPackage::SetMainFile(const wchar_t* path) {
  m_strMainFile = path;
  return 0;
}

int CPackage::GetMainFile(wchar_t* buffer, int size) const {
  CopyOut(m_strMainFile, buffer, size);
  return 0;
}

int CPackage::GetFileCount() const { return m_files.Length(); }

int CPackage::GetFile(int n, wchar_t* buffer, int size) const {
  // Checked before CopyOut, so a bad index leaves the buffer as it was.
  if (n < 0 || n >= m_files.Length()) return -1;
  CopyOut(m_files[n], buffer, size);
  return n;
}
