// The temporary file, its commit by rename, and renaming without replacing.
#include "platform/io/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/io/native_path.h"

namespace io {

namespace {

mode_t NewFileMode() {
  // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives mode
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(const wchar_t* target, Mode mode) : target_(NativePath(target ? target : L"")), mode_(mode) {
  // Such a path names no file; file_ stays null and Commit then answers false.
  if (target_.empty() || target_.back() == '/') {
    errno = EISDIR;
    return;
  }
  const size_t slash = target_.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  // Same folder as the target, since a rename cannot cross file systems: a/b.txt gives
  // a/.b.txt.XXXXXX.
  std::string pattern = folder + "." + name + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) return;
  temporary_ = buffer.data();
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    // The cleanup calls may change errno, and the caller needs the one from fdopen.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary_.c_str());
    temporary_.clear();
    errno = error;
  }
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() {
  // Commit ends here after a failure too, so its errno must survive the cleanup.
  const int error = errno;
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  errno = error;
}

bool AtomicFile::Commit() {
  if (file_ == nullptr) return false;
  struct stat existing {};
  const mode_t permissions = ::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                                 ? (existing.st_mode & 07777)
                                 : NewFileMode();
  const int fd = ::fileno(file_);
  // The stream's buffer must reach the descriptor before fsync can put it on disk, and all of this
  // comes before the rename shows the file under its final name.
  bool done = std::fflush(file_) == 0 && ::fchmod(fd, permissions) == 0 && ::fsync(fd) == 0;
  FILE* closing = file_;
  // fclose ends the stream even when it fails, so the pointer is cleared first to keep Discard
  // from closing it again.
  file_ = nullptr;
  if (std::fclose(closing) != 0) done = false;
  if (done) {
    done = mode_ == Mode::kReplace ? ::rename(temporary_.c_str(), target_.c_str()) == 0
                                   : RenameNoReplace(temporary_, target_);
  }
  // With the name cleared, Discard has nothing to unlink.
  if (done) temporary_.clear();
  Discard();
  return done;
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Other errors, such as EEXIST, are final; only a missing RENAME_NOREPLACE leads to the hard
  // link.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: a hard link fails on an existing target, then the old name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  return ::unlink(from.c_str()) == 0;
}

}  // namespace io
