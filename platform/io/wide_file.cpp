// Opening files by wide path with share flags as flock locks; reading ANSI text lines.
#include "platform/io/wide_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io/native_path.h"
#include "platform/text/encoding.h"

namespace {

// Turns a wide path and a mode string into a stdio stream in fixed steps: parse the mode, open a
// descriptor, take a flock, truncate if asked, then wrap the descriptor with fdopen. The public
// openers differ just in share flag and private handling. A failing step closes the descriptor and
// leaves errno for the caller. The line reader works on an open stream and decodes byte by byte.
struct OpenMode {
  int flags = 0;
  std::string stdioMode;  // for fdopen, which neither creates nor truncates
  bool truncate = false;
};

bool ParseMode(const wchar_t* mode, OpenMode& out) {
  if (!mode) return false;
  bool plus = false, exclusive = false;
  wchar_t kind = mode[0];
  for (const wchar_t* m = mode + 1; *m && *m != L','; ++m) {
    if (*m == L'+') plus = true;
    else if (*m == L'x') exclusive = true;
    else if (*m != L'b' && *m != L't' && *m != L' ') return false;
  }
  switch (kind) {
    case L'r': out.flags = plus ? O_RDWR : O_RDONLY; out.stdioMode = plus ? "r+" : "r"; break;
    // O_TRUNC is left out and noted in truncate instead, because open would empty the file before
    // the lock is granted. "w+x" gives O_RDWR | O_CREAT | O_EXCL with stdio mode "w+".
    case L'w': out.flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT; out.stdioMode = plus ? "w+" : "w"; out.truncate = true; break;
    case L'a': out.flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; out.stdioMode = plus ? "a+" : "a"; break;
    default: return false;
  }
  if (exclusive) {
    // O_EXCL has a defined meaning only with O_CREAT, so "rx" is refused.
    if (!(out.flags & O_CREAT)) return false;
    out.flags |= O_EXCL;
  }
  return true;
}

// A private file is never reached through a symbolic link, is created only where nothing stood
// (O_EXCL), with mode 0600, and must be a regular file when it already exists.
int OpenDescriptor(const std::string& native, const OpenMode& m, bool privateFile) {
  if (!privateFile) return ::open(native.c_str(), m.flags | O_CLOEXEC, 0666);
  int flags = m.flags | O_CLOEXEC | O_NOFOLLOW;
  int fd = (flags & O_CREAT) ? ::open(native.c_str(), flags | O_EXCL, 0600) : -1;
  // Opens an existing file when the mode does not create, or when creation met one and "x" was not
  // asked for. O_CREAT is dropped, so a file that vanishes in between gives an error and is not
  // created here.
  if (fd < 0 && (!(flags & O_CREAT) || (errno == EEXIST && !(m.flags & O_EXCL)))) {
    fd = ::open(native.c_str(), flags & ~O_CREAT);
  }
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  return fd;
}

FILE* OpenShared(const wchar_t* path, const wchar_t* mode, int shareFlag, bool privateFile) {
  OpenMode m;
  if (!path || !ParseMode(mode, m)) {
    errno = EINVAL;
    return nullptr;
  }
  int fd = OpenDescriptor(io::NativePath(path), m, privateFile);
  if (fd < 0) return nullptr;
  // Locked before truncating, so a refused open leaves the other holder's file as it was.
  int lock = (shareFlag == 0 || shareFlag == _SH_DENYNO) ? LOCK_SH : LOCK_EX;
  // LOCK_NB makes a conflict fail at once. The lock belongs to this open, so a second open in the
  // same process conflicts too, and closing the stream releases it.
  if (::flock(fd, lock | LOCK_NB) != 0) {
    ::close(fd);
    errno = EACCES;
    return nullptr;
  }
  if (m.truncate && ::ftruncate(fd, 0) != 0) {
    // close may overwrite errno, so the first error is kept across it.
    int error = errno;
    ::close(fd);
    errno = error;
    return nullptr;
  }
  FILE* file = ::fdopen(fd, m.stdioMode.c_str());
  if (!file) {
    int error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

}  // namespace

FILE* _wfopen(const wchar_t* path, const wchar_t* mode) { return OpenShared(path, mode, 0, false); }

FILE* _wfsopen(const wchar_t* path, const wchar_t* mode, int shareFlag) {
  return OpenShared(path, mode, shareFlag, false);
}

namespace io {

FILE* OpenPrivateFile(const wchar_t* path, const wchar_t* mode, int shareFlag) {
  return OpenShared(path, mode, shareFlag, true);
}

wchar_t* fgetws(wchar_t* buffer, int size, FILE* file) {
  if (!buffer || size <= 0 || !file) {
    errno = EINVAL;
    return nullptr;
  }
  int n = 0;
  while (n < size - 1) {
    int c = std::getc(file);
    if (c == EOF) break;
    if (c == '\r') {
      // A '\r' without '\n' after it stays as it is, and the byte read ahead goes back. With size
      // 4, "ab\r\n" fills the buffer as 'a', 'b', '\n' and the terminator.
      int next = std::getc(file);
      if (next == '\n') c = '\n';
      else if (next != EOF) std::ungetc(next, file);
    }
    buffer[n++] = text::FromAnsiChar(static_cast<char>(c));
    if (c == '\n') break;
  }
  buffer[n] = L'\0';
  if (std::ferror(file) || n == 0) return nullptr;
  return buffer;
}

}  // namespace io
