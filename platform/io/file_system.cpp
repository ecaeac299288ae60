// File-system calls by wide path over the native ones.
#include "platform/io/file_system.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io/native_path.h"
#include "platform/text/encoding.h"

// Runs stat, unlink, rmdir and recursive deletion on wide paths, each converted by NativePath
// first, and picks a temporary folder. Failures leave their reason in errno, which DeleteTree also
// returns. TempFolder takes the first existing folder from the list that TempFolderCandidates
// builds from the environment.
int _wstat64i32(const wchar_t* path, struct _stat64i32* status) {
  if (!path || !status) {
    errno = EINVAL;
    return -1;
  }
  struct stat native {};
  if (::stat(io::NativePath(path).c_str(), &native) != 0) return -1;
  if (native.st_size > INT32_MAX) {
    errno = EOVERFLOW;
    return -1;
  }
  // A kind other than folder or regular file leaves the type bits zero. A regular file with mode
  // 0644 gives 0x8000 | 0x1A4 = 0x81A4.
  uint16_t kind = S_ISDIR(native.st_mode) ? _S_IFDIR : S_ISREG(native.st_mode) ? _S_IFREG : 0;
  status->st_mode = static_cast<uint16_t>(kind | (native.st_mode & 0777));
  status->st_size = static_cast<int32_t>(native.st_size);
  return 0;
}

int _wunlink(const wchar_t* path) {
  if (!path) {
    errno = EINVAL;
    return -1;
  }
  return ::unlink(io::NativePath(path).c_str());
}

BOOL RemoveDirectoryW(const wchar_t* path) {
  if (!path) {
    errno = EINVAL;
    return FALSE;
  }
  return ::rmdir(io::NativePath(path).c_str()) == 0 ? TRUE : FALSE;
}

namespace io {

int DeleteTree(const wchar_t* path) {
  if (!path || !*path) return errno = EINVAL;
  std::error_code error;
  std::filesystem::path native(NativePath(path));
  // The link itself is examined, so a dangling link still counts as present and gets removed. The
  // check is needed because remove_all treats a missing path as success, not as ENOENT.
  if (!std::filesystem::exists(std::filesystem::symlink_status(native, error))) {
    return errno = error ? error.value() : ENOENT;
  }
  std::filesystem::remove_all(native, error);
  if (error) return errno = error.value();
  return 0;
}

std::vector<std::wstring> TempFolderCandidates() {
  std::vector<std::wstring> folders;
  for (const char* name : {"TEMP", "TMP", "TEMPORARY", "TMPDIR"}) {
    const char* value = std::getenv(name);
    if (value && *value) folders.push_back(text::FromUtf8(value));
  }
  folders.push_back(L"/tmp");
  return folders;
}

std::wstring TempFolder() {
  for (const std::wstring& folder : TempFolderCandidates()) {
    struct stat status {};
    // stat follows links, so a link to a folder qualifies too.
    if (::stat(text::ToUtf8(folder).c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return folder;
  }
  return {};
}

}  // namespace io
