// Choosing the crash log's folder and number, and creating the log so that nobody can plant it.
#include "libs/faultaid/crash_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/io/native_path.h"
#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace faultaid {

namespace {

constexpr int kLogNumbers = 99;
constexpr size_t kMaxFolderChars = 260;

bool IsFolder(const char* path) {
  struct stat status {};
  return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

std::wstring Candidate(const std::wstring& folder, const std::wstring& name, const std::wstring& extension,
                       int number) {
  const wchar_t digits[] = {static_cast<wchar_t>(L'0' + number / 10), static_cast<wchar_t>(L'0' + number % 10), 0};
  return folder + name + digits + extension;
}

bool Exists(const std::wstring& path) {
  struct stat status {};
  return ::lstat(io::NativePath(path).c_str(), &status) == 0;  // a dangling link counts as taken
}

FILE* CreateExclusively(const std::wstring& path) { return io::OpenPrivateFile(path.c_str(), L"w+xt", _SH_DENYNO); }

}  // namespace

std::wstring CrashLogFolder() {
  std::string folder;
  for (const char* variable : {"TMP", "TEMP", "TEMPORARY", "TMPDIR"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value || text::FromUtf8(value).size() > kMaxFolderChars || !IsFolder(value)) continue;
    folder = value;
    break;
  }
  if (folder.empty() && IsFolder("/tmp")) folder = "/tmp";
  if (folder.empty()) return {};
  std::error_code ignored;
  std::filesystem::path absolute = std::filesystem::absolute(folder, ignored).lexically_normal();
  std::string text = absolute.string();
  if (text.back() != '/') text += '/';
  return text::FromUtf8(text);
}

FILE* CreateCrashLog(const std::wstring& folder, const std::wstring& name, const std::wstring& extension,
                     std::wstring& path) {
  // Each number is tried by creating it: a file that appears between a look and a create is skipped.
  for (int number = 0; number < kLogNumbers; ++number) {
    path = Candidate(folder, name, extension, number);
    if (Exists(path)) continue;
    if (FILE* log = CreateExclusively(path)) return log;
    if (errno != EEXIST) return nullptr;
  }
  // Every number is taken: the last one is written over.
  path = Candidate(folder, name, extension, kLogNumbers - 1);
  ::unlink(io::NativePath(path).c_str());  // removes a planted link itself, never its target
  return CreateExclusively(path);
}

bool FileBirthTime(const char* path, int64_t& seconds) {
  struct statx status {};
  if (::statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &status) != 0) return false;
  seconds = (status.stx_mask & STATX_BTIME) ? status.stx_btime.tv_sec : status.stx_mtime.tv_sec;
  return true;
}

}  // namespace faultaid
