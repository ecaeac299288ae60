// _wopen's flags and permission mode to the kernel's.
#include "platform/io/wide_open.h"

#include <fcntl.h>

#include "platform/io/native_path.h"

// Translates the flags one by one, since the two sets number them differently, and opens a
// descriptor that is closed on exec.
int _wopen(const wchar_t* path, int flags, int mode) {
  if (!path) return -1;
  int native = O_CLOEXEC;
  // The access mode is a two-bit number: 0x0301 gives O_WRONLY, with O_CREAT and O_TRUNC added
  // below.
  switch (flags & 3) {
    case _O_WRONLY: native |= O_WRONLY; break;
    case _O_RDWR: native |= O_RDWR; break;
    default: native |= O_RDONLY; break;
  }
  if (flags & _O_APPEND) native |= O_APPEND;
  if (flags & _O_CREAT) native |= O_CREAT;
  if (flags & _O_TRUNC) native |= O_TRUNC;
  if (flags & _O_EXCL) native |= O_EXCL;
  const mode_t permissions = (mode & _S_IWRITE) ? 0600 : 0400;
  return ::open(io::NativePath(path).c_str(), native, permissions);
}
