// Joining and splitting paths, and asking the file system about folders.
#include "app/shell/path_names.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/shell/shortcut.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/native_path.h"
#include "platform/text/encoding.h"
#include "platform/win/types.h"

namespace {

// Splits, joins and tests paths as wide text, going to the file system only where a folder, a
// shortcut or an absolute form is involved. The splitting functions share NameStart and
// ExtensionStart, so they agree on where the name and extension begin. GetFileFolder and
// GetFileNameOnly first pass the path through Absolute, while the GetPath functions cut the text
// as given. Null paths are treated as empty or answered with failure.
constexpr size_t kLongestVariable = 32766;

std::wstring Absolute(const wchar_t* path) {
  // The error_code overload reports failure without throwing, and the path then comes back as
  // given. Normalizing is purely textual: "/a/./b/../c.txt" becomes "/a/c.txt".
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(io::NativePath(path ? path : L""), error);
  return error ? std::wstring(path ? path : L"") : text::FromUtf8(absolute.lexically_normal().string());
}

size_t NameStart(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? 0 : slash + 1;
}

}  // namespace

CString AppendPathComponent(const wchar_t* folder, const wchar_t* name) {
  std::wstring joined = folder ? folder : L"";
  // An empty folder gets no separator, since "/" before the name would turn a relative name into
  // one at the root.
  if (!joined.empty() && !IsPathSeparator(joined.back())) joined += L'/';
  joined += name ? name : L"";
  return CString(joined);
}

CString MakeShortcutName(const wchar_t* path) {
  std::wstring name = path ? path : L"";
  while (!name.empty() && IsPathSeparator(name.back())) name.pop_back();
  return CString(name + L".lnk");
}

CString ResolveShortcutTarget(const wchar_t* shortcut) {
  wchar_t target[MAX_PATH];
  if (!shortcut || !ResolveShortcut(shortcut, target, MAX_PATH) || !FileExists(target)) return CString();
  return CString(target);
}

bool FolderExists(const wchar_t* path) {
  if (!path || !*path) return false;
  std::wstring folder = path;
  // The length test keeps "/" itself from shrinking to an empty path.
  if (folder.size() > 1 && IsPathSeparator(folder.back())) folder.pop_back();
  std::error_code error;
  return std::filesystem::is_directory(io::NativePath(folder), error);
}

bool EnsureFolderExists(const wchar_t* path) {
  if (FolderExists(path)) return true;
  if (!path || !*path) return false;
  std::error_code error;
  std::filesystem::create_directories(io::NativePath(path), error);
  // Asking again decides the result, because create_directories also answers false when the folder
  // already exists.
  return FolderExists(path);
}

CString GetFileFolder(const wchar_t* path) {
  const std::wstring absolute = Absolute(path);
  return CString(absolute.substr(0, NameStart(absolute)));
}

CString GetFileNameOnly(const wchar_t* path) {
  const std::wstring absolute = Absolute(path);
  return CString(absolute.substr(NameStart(absolute)));
}

namespace {

// Where the extension's dot stands, or the end of the path.
size_t ExtensionStart(const std::wstring& path) {
  const size_t name = NameStart(path);
  const size_t dot = path.find_last_of(L'.');
  // A dot inside a folder name does not count: in "a.b/c" the dot is at 1 and the name starts at
  // 4, so there is no extension. With several dots the last one wins, so "a.tar.gz" yields ".gz".
  return dot == std::wstring::npos || dot <= name ? path.size() : dot;
}

}  // namespace

CString GetPathFolder(const wchar_t* path) {
  const std::wstring whole = path ? path : L"";
  return CString(whole.substr(0, NameStart(whole)));
}

CString GetPathFileName(const wchar_t* path) {
  const std::wstring whole = path ? path : L"";
  return CString(whole.substr(NameStart(whole)));
}

CString GetPathTitle(const wchar_t* path) {
  const std::wstring whole = path ? path : L"";
  const size_t name = NameStart(whole);
  // The length cannot go negative, as ExtensionStart answers a position past the name's start or
  // the path's end. "/x/plan.v2.kcx" gives "plan.v2".
  return CString(whole.substr(name, ExtensionStart(whole) - name));
}

CString GetPathExtension(const wchar_t* path) {
  const std::wstring whole = path ? path : L"";
  return CString(whole.substr(ExtensionStart(whole)));
}

CString ReplacePathExtension(const wchar_t* path, const wchar_t* extension) {
  const std::wstring whole = path ? path : L"";
  std::wstring replaced = whole.substr(0, ExtensionStart(whole));
  const std::wstring added = extension ? extension : L"";
  // Both "pdf" and ".pdf" turn "plan.kcx" into "plan.pdf".
  if (!added.empty() && added.front() != L'.') replaced += L'.';
  return CString(replaced + added);
}

CString GetEnvironmentString(const wchar_t* name) {
  const char* value = name ? std::getenv(text::ToUtf8(name).c_str()) : nullptr;
  if (!value) return CString();
  std::wstring wide = text::FromUtf8(value);
  // The limit applies to the decoded text, and a longer value is dropped whole, not cut short.
  if (wide.size() > kLongestVariable) return CString();
  return CString(wide);
}
