// Shortcut files as symbolic links: made under a new name and renamed into place, resolved by reading
// the link.
#include "app/shell/shortcut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/io/native_path.h"
#include "platform/text/encoding.h"

namespace {

// Works on the link itself rather than on what it points to, so an existing shortcut is replaced
// or read and not followed. Creation makes the link under a random name beside its destination and
// then renames it. Resolution reads the target back, anchors a relative one at the link's folder
// and checks that it exists. A null path counts as an empty one.
std::string Native(const wchar_t* path) { return io::NativePath(path ? path : L""); }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool CreateShortcut(const wchar_t* target, const wchar_t* shortcutPath, const wchar_t* description) {
  const std::string link = Native(shortcutPath);
  std::string to = Native(target);
  if (link.empty() || to.empty() || link.back() == '/') return false;
  // A link keeps a relative target relative to its own folder; the caller meant the current one.
  if (to.front() != '/') {
    std::error_code error;
    to = std::filesystem::absolute(to, error).string();
    if (error) return false;
  }
  struct stat status {};
  // lstat does not follow links, so a shortcut to a folder can be replaced while a real folder is
  // refused.
  if (::lstat(link.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return false;
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    // Staying in the destination's folder lets rename replace an old shortcut in one step, without
    // a moment when neither exists.
    const std::string temporary = FolderOf(link) + ".lnk-" + std::to_string(random());
    if (::symlink(to.c_str(), temporary.c_str()) != 0) {
      // A taken name uses up one of the 16 attempts; another error would not go away with a new
      // name.
      if (errno == EEXIST) continue;
      return false;
    }
    if (::rename(temporary.c_str(), link.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
  }
  return false;
}

bool ResolveShortcut(const wchar_t* shortcutPath, wchar_t* buffer, int size) {
  const std::string link = Native(shortcutPath);
  struct stat status {};
  if (!buffer || size <= 0 || ::lstat(link.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return false;
  // Two spare bytes reveal a cut target: with 10 reported, the buffer holds 12, so 11 read is
  // accepted and 12 is refused.
  std::vector<char> target(static_cast<size_t>(status.st_size) + 2);
  const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
  if (n <= 0 || static_cast<size_t>(n) >= target.size()) return false;
  std::string path(target.data(), static_cast<size_t>(n));
  if (path.front() != '/') path = FolderOf(link) + path;
  if (::stat(path.c_str(), &status) != 0) return false;
  const std::wstring wide = text::FromUtf8(path);
  const size_t copied = std::min(wide.size(), static_cast<size_t>(size) - 1);
  std::wmemcpy(buffer, wide.c_str(), copied);
  buffer[copied] = L'\0';
  return true;
}
