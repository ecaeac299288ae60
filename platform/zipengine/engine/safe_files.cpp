// Walking and making paths below the target folder with openat and O_NOFOLLOW.
#include "platform/zipengine/engine/safe_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zipengine {
namespace {

// Owns a folder descriptor below the target (never the target's own).
class Folder {
 public:
  // Starts at the caller's descriptor without owning it, so the target stays open for the next
  // entry.
  explicit Folder(int target) : m_fd(target), m_own(false) {}
  ~Folder() { Release(); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  int Fd() const { return m_fd; }
  void MoveTo(int fd) {
    // This closes the folder being left, so the next one must already have been opened relative to
    // it.
    Release();
    m_fd = fd;
    m_own = true;
  }

 private:
  void Release() {
    if (m_own && m_fd >= 0) ::close(m_fd);
  }
  int m_fd;
  bool m_own;
};

// O_NOFOLLOW makes the opening fail on a symbolic link, O_DIRECTORY on anything else that is not a
// folder.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

bool SplitBelowTarget(std::string_view relative, std::vector<std::string>& components) {
  components.clear();
  size_t start = 0;
  // The <= gives a trailing slash an empty last part, which is refused: "a/b" yields a and b,
  // while "a/", "a//b" and "" fail.
  while (start <= relative.size()) {
    const size_t end = std::min(relative.find('/', start), relative.size());
    const std::string_view part = relative.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    components.emplace_back(part);
    start = end + 1;
  }
  return !components.empty();
}

PathState InspectBelow(int targetFolder, const std::vector<std::string>& components) {
  Folder folder(targetFolder);
  for (size_t i = 0; i < components.size(); ++i) {
    struct stat status {};
    // A missing component at any depth means nothing lies further down, so the path is free. Links
    // are examined themselves, not their targets, and so end up blocked.
    if (::fstatat(folder.Fd(), components[i].c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
      return errno == ENOENT ? PathState::kFree : PathState::kBlocked;
    const bool last = i + 1 == components.size();
    if (last) return S_ISREG(status.st_mode) ? PathState::kFileExists : PathState::kBlocked;
    if (!S_ISDIR(status.st_mode)) return PathState::kBlocked;
    const int next = ::openat(folder.Fd(), components[i].c_str(), kFolderFlags);
    if (next < 0) return PathState::kBlocked;
    folder.MoveTo(next);
  }
  return PathState::kFree;
}

int OpenFileBelow(int targetFolder, const std::vector<std::string>& components, bool replace) {
  Folder folder(targetFolder);
  for (size_t i = 0; i + 1 < components.size(); ++i) {
    // EEXIST passes because the openat that follows decides whether what is there is a real
    // folder.
    if (::mkdirat(folder.Fd(), components[i].c_str(), 0777) != 0 && errno != EEXIST) return -1;
    const int next = ::openat(folder.Fd(), components[i].c_str(), kFolderFlags);
    if (next < 0) return -1;
    folder.MoveTo(next);
  }
  // Non-blocking, so that a pipe put in the file's place cannot hold the run; it is refused below.
  const int flags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_CREAT | (replace ? O_TRUNC : O_EXCL);
  // Without replace, O_EXCL fails if anything has appeared under the name since it was inspected.
  // The components must not be empty.
  const int file = ::openat(folder.Fd(), components.back().c_str(), flags, 0666);
  struct stat status {};
  // Testing the open descriptor instead of the name ensures that the file checked is the file
  // written.
  if (file >= 0 && (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
    ::close(file);
    return -1;
  }
  return file;
}

}  // namespace zipengine
