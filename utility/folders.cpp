// Mapping file names into the product's folders and creating folder paths.
#include "utility/folders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/native_path.h"
#include "platform/io/shell_folders.h"
#include "platform/text/encoding.h"
#include "platform/win/types.h"

namespace {

// Turns file names into paths below a shell or temporary folder and creates the folders on the
// way. The Map functions choose a base folder and pass it to BuildPathInFolder, which keeps only
// the file name of the source. Paths go through Native first, so the helpers split at "/" alone.
// CreateDirectoryPath and GetLongPathForm both walk a path name by name with Names and Join, the
// one creating missing levels, the other stopping at them.
constexpr size_t kMaxLevels = 30;

// The path in native form: "\" as "/", a drive letter dropped.
std::wstring Native(const wchar_t* path) { return text::FromUtf8(io::NativePath(path ? path : L"")); }

// The names between separators, empty ones passed over.
std::vector<std::wstring> Names(std::wstring_view path) {
  std::vector<std::wstring> names;
  size_t start = 0;
  // The index runs one past the end so that the end closes the last name like a separator: "/a//b"
  // gives "a" and "b".
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != L'/') continue;
    if (i > start) names.emplace_back(path.substr(start, i - start));
    start = i + 1;
  }
  return names;
}

// The path of the first levels of names: absolute when the path was.
std::wstring Join(bool absolute, const std::wstring& upper, const std::wstring& name) {
  // The first level of a relative path gets no "/": "a" stays "a", while for an absolute path it
  // becomes "/a".
  return upper.empty() && !absolute ? name : upper + L'/' + name;
}

std::wstring_view FileNameOf(std::wstring_view path) {
  size_t start = path.size();
  while (start > 0 && path[start - 1] != L'/') --start;
  return path.substr(start);
}

bool Exists(const std::wstring& path) {
  struct stat status {};
  return ::stat(text::ToUtf8(path).c_str(), &status) == 0;
}

void CopyCut(std::wstring_view from, wchar_t* out, size_t length) {
  if (!out || length == 0) return;
  const size_t n = std::min(from.size(), length - 1);
  std::wmemmove(out, from.data(), n);
  out[n] = L'\0';
}

std::wstring Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? text::FromUtf8(value) : std::wstring();
}

}  // namespace

void CreateDirectoryPath(const wchar_t* path) {
  const std::wstring whole = Native(path);
  // The last name is taken as a file and left out: "/a/b/c" creates "/a" and "/a/b", "/a/b/"
  // creates the same two.
  const std::wstring_view folders = std::wstring_view(whole).substr(0, whole.size() - FileNameOf(whole).size());
  std::vector<std::wstring> names = Names(folders);
  if (names.size() > kMaxLevels) names.resize(kMaxLevels);
  std::wstring built;
  for (const std::wstring& name : names) {
    built = Join(whole.starts_with(L'/'), built, name);
    // The result is not checked; the loop goes on to the deeper levels after a failure.
    if (!Exists(built)) ::mkdir(text::ToUtf8(built).c_str(), 0700);
  }
}

wchar_t* BuildPathInFolder(const wchar_t* source, const wchar_t* first, const wchar_t* second, const wchar_t* base,
                           wchar_t* out, int length) {
  std::wstring result = Native(base);
  if (result.empty() || result.back() != L'/') result += L'/';
  for (const wchar_t* sub : {first, second})
    if (sub && *sub) result += std::wstring(sub) + L'/';
  // With base "/home/u" and source "C:\d\a.ini" the result is "/home/u/Brackwell/VKEP/a.ini" for
  // the two product names; the source's own folders are dropped.
  result += FileNameOf(Native(source));
  CopyCut(result, out, length > 0 ? static_cast<size_t>(length) : 0);
  return out;
}

bool GetLongPathForm(const wchar_t* folder, wchar_t* out, int capacity) {
  if (!folder || !out || capacity <= 0) return false;
  const std::wstring path = Native(folder);
  std::wstring result;
  for (const std::wstring& name : Names(path)) {
    result = Join(path.starts_with(L'/'), result, name);
    if (!Exists(result)) return false;
  }
  // A path without names is the root or, when relative, the current folder.
  if (result.empty()) result = path.starts_with(L'/') ? L"/" : L".";
  // An equal size is refused too, since the zero needs a place; CopyCut therefore cuts nothing
  // here.
  if (result.size() >= static_cast<size_t>(capacity)) return false;
  CopyCut(result, out, static_cast<size_t>(capacity));
  return true;
}

bool MapToFolder(const wchar_t* path, wchar_t* out, int csidl) {
  // Copied first because out may be the same buffer as path.
  const std::wstring given = path ? path : L"";
  wchar_t folder[MAX_PATH];
  // A path already holding the shell folder is kept as given; building it anew would lose its
  // subfolders, since only the file name survives.
  if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK ||
      Native(given.c_str()).find(folder) != std::wstring::npos) {
    CopyCut(given, out, MAX_PATH);
    return true;
  }
  BuildPathInFolder(given.c_str(), L"Brackwell", L"VKEP", folder, out, MAX_PATH);
  return true;
}

bool MapToUserDataFolder(const wchar_t* path, wchar_t* out) { return MapToFolder(path, out, CSIDL_APPDATA); }

bool MapToCommonDataFolder(const wchar_t* path, wchar_t* out) { return MapToFolder(path, out, CSIDL_COMMON_APPDATA); }

bool MapToTempDataFolder(const wchar_t* path, wchar_t* out) {
  std::wstring temp = Environment("TEMP");
  if (temp.empty()) temp = Environment("TMP");
  if (temp.empty()) return MapToFolder(path, out, CSIDL_LOCAL_APPDATA);
  // The added "/" makes CreateDirectoryPath treat the last name as a folder as well.
  if (!Exists(Native(temp.c_str()))) CreateDirectoryPath((temp + L'/').c_str());
  wchar_t longForm[MAX_PATH];
  // Fails when the folder could not be created or its path does not fit; the local application
  // data folder then serves instead.
  if (GetLongPathForm(temp.c_str(), longForm, MAX_PATH)) {
    const std::wstring source = path ? path : L"";
    BuildPathInFolder(source.c_str(), L"Brackwell", L"VKEP", longForm, out, MAX_PATH);
  } else {
    MapToFolder(path, out, CSIDL_LOCAL_APPDATA);
  }
  CreateDirectoryPath(out);
  return true;
}
