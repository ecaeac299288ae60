// Version strings and numbers through the version-resource calls.
#include "utility/version_info.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/res/version_resource.h"
#include "platform/text/case_fold.h"

namespace {

constexpr size_t kMaxQuery = 512;

// Reads one decimal number of a piece as the C library's wcstoul does.
DWORD NumberOf(const std::wstring& piece) { return static_cast<DWORD>(std::wcstoul(piece.c_str(), nullptr, 10)); }

}  // namespace

// Asks for the resource size, loads the block, reads its first translation and uses that to look
// up the named string. *text is set only on success, so callers must check for 1 before using or
// freeing it.
int GetVersionString(const wchar_t* path, const wchar_t* name, wchar_t** text) {
  if (!path || !name || !text) return 0;
  std::wstring file(path);
  // Cuts longer paths to MAX_PATH - 1 characters, which leaves room for the terminating zero.
  if (file.size() >= MAX_PATH) file.resize(MAX_PATH - 1);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
  if (size == 0) return 0;
  void* block = std::calloc(size, 1);
  if (!block) return 0;
  void* found = nullptr;
  UINT length = 0;
  int result = 0;
  if (GetFileVersionInfoW(file.c_str(), handle, size, block) &&
      VerQueryValueW(block, L"\\VarFileInfo\\Translation", &found, &length) && length >= 2 * sizeof(WORD)) {
    // The first translation is a language and a code page: 0x0409 and 0x04b0 make the query
    // "\StringFileInfo\040904b0\" followed by the name.
    WORD translation[2];
    std::memcpy(translation, found, sizeof translation);
    wchar_t query[kMaxQuery];
    std::swprintf(query, kMaxQuery, L"\\StringFileInfo\\%04x%04x\\%ls", translation[0], translation[1], name);
    if (VerQueryValueW(block, query, &found, &length)) {
      const wchar_t* value = static_cast<const wchar_t*>(found);
      const size_t n = std::wcslen(value);
      // The value found lies inside block, which is freed below, so the caller gets a copy of its
      // own.
      auto* copy = static_cast<wchar_t*>(std::malloc((n + 1) * sizeof(wchar_t)));
      if (copy) {
        std::wmemcpy(copy, value, n + 1);
        *text = copy;
        result = 1;
      }
    }
  }
  std::free(block);
  return result;
}

// Null pointers are allowed and skip their number, though its piece must still be there. Pieces
// after the fourth are ignored.
int GetProductVersion(const wchar_t* path, DWORD* major, DWORD* minor, DWORD* build, DWORD* revision) {
  wchar_t* version = nullptr;
  if (!GetVersionString(path, L"ProductVersion", &version)) return 0;
  const std::wstring text(version);
  std::free(version);
  const wchar_t separator = text.find(L',') != std::wstring::npos ? L',' : L'.';
  DWORD* const parts[] = {major, minor, build, revision};
  size_t start = 0;
  for (DWORD* part : parts) {
    if (start > text.size()) return 0;
    const size_t end = std::min(text.find(separator, start), text.size());
    if (part) *part = NumberOf(text.substr(start, end - start));
    start = end + 1;
  }
  return 1;
}

namespace {

struct BrowserEngineVersion {
  bool known = false;
  DWORD major = 0, minor = 0, build = 0;
};

// Holds the one record that SetBrowserEngineVersion writes and GetDllVersion reads; known stays
// false until the first write.
BrowserEngineVersion& BrowserEngine() {
  static BrowserEngineVersion version;
  return version;
}

}  // namespace

void SetBrowserEngineVersion(DWORD major, DWORD minor, DWORD build) {
  BrowserEngine() = {true, major, minor, build};
}

int GetDllVersion(const wchar_t* name, DWORD* major, DWORD* minor, DWORD* build) {
  if (!name) return 0;
  // The browser engine is no file of its own here: the program that carries one says which.
  if (text::EqualsNoCase(name, L"shdocvw.dll")) {
    const BrowserEngineVersion& engine = BrowserEngine();
    // Leaves the caller's numbers untouched when no version was set.
    if (!engine.known) return 0;
    if (major) *major = engine.major;
    if (minor) *minor = engine.minor;
    if (build) *build = engine.build;
    return 1;
  }
  DWORD revision = 0;
  return GetProductVersion(name, major, minor, build, &revision);
}

bool GetShdocvwVersion(DWORD* major, DWORD* minor, DWORD* build) {
  return GetDllVersion(L"shdocvw.dll", major, minor, build) == 1;
}

bool GetModuleVersion(DWORD* major, DWORD* minor, DWORD* build) {
  wchar_t path[MAX_PATH];
  // A null module means the program file of the running process.
  if (GetModuleFileNameW(nullptr, path, MAX_PATH) == 0) return false;
  DWORD revision = 0;
  return GetProductVersion(path, major, minor, build, &revision) == 1;
}

// Answers 1 whenever the string exists, even if buffer is null or too small for one character and
// nothing is copied.
int GetFileLegalNotice(const wchar_t* path, wchar_t* buffer, int size) {
  wchar_t* notice = nullptr;
  if (!GetVersionString(path, L"LegalCopyright", &notice)) return 0;
  // size counts bytes, room whole characters.
  const size_t room = buffer && size > 0 ? static_cast<size_t>(size) / sizeof(wchar_t) : 0;
  if (room > 0) {
    std::memset(buffer, 0, static_cast<size_t>(size));
    // Copies at most room - 1 characters, so the last one keeps the zero from the clearing above
    // and the text always ends.
    std::wcsncpy(buffer, notice, room - 1);
  }
  std::free(notice);
  return 1;
}
