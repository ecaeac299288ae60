// File handles over descriptors, the dispositions as open flags.
#include "platform/io/create_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/native_path.h"
#include "platform/win/last_error.h"

namespace {

// Handles are the descriptor plus one, so descriptor 0 never reads as a null handle.
HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd) + 1); }

// Any error without a case of its own, such as EACCES or EMFILE, is reported as
// ERROR_ACCESS_DENIED.
DWORD Win32Error(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOSPC: return ERROR_DISK_FULL;
    default: return ERROR_ACCESS_DENIED;
  }
}

}  // namespace

HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
  if (!path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const bool reads = access & GENERIC_READ, writes = access & GENERIC_WRITE;
  // With neither access bit set the file is opened read-only. O_CLOEXEC keeps the descriptor from
  // passing to a program started with exec.
  int flags = O_CLOEXEC | (reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY);
  switch (disposition) {
    // O_EXCL makes open fail with EEXIST when the name is taken, which Win32Error reports as
    // ERROR_FILE_EXISTS.
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
    // An unknown disposition is refused before open runs, so nothing on disk is created or
    // truncated.
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return INVALID_HANDLE_VALUE;
  }
  const int fd = ::open(io::NativePath(path).c_str(), flags, 0600);
  if (fd < 0) {
    SetLastError(Win32Error(errno));
    return INVALID_HANDLE_VALUE;
  }
  return HandleOf(fd);
}

BOOL CloseHandle(HANDLE handle) {
  const int fd = io::DescriptorOf(handle);
  // DescriptorOf gives -1 for a null or invalid handle, so close is not called for those and the
  // result is FALSE.
  return fd >= 0 && ::close(fd) == 0 ? TRUE : FALSE;
}

namespace io {

int DescriptorOf(HANDLE handle) {
  if (!handle || handle == INVALID_HANDLE_VALUE) return -1;
  // Undoes HandleOf: descriptor 3 travels as handle 4 and comes back as 3.
  return static_cast<int>(reinterpret_cast<intptr_t>(handle) - 1);
}

}  // namespace io
