// Choosing the undo journal's file among those of running and ended instances.
#include "app/shell/journal_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cwchar>
#include <optional>
#include <string>

#include "platform/io/native_path.h"
#include "platform/win/types.h"
#include "utility/folders.h"

namespace {

// An open descriptor with the file's exclusive lock, taken only when the path still names the locked
// file (a holder that deletes a stale journal under its lock leaves nothing another process could lock).
class HeldFile {
 public:
  HeldFile(const std::string& path, bool create) {
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
    m_fd = ::open(path.c_str(), flags, 0600);
    if (m_fd < 0) return;
    struct stat held {}, named {};
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(m_fd, &held) != 0 || ::stat(path.c_str(), &named) != 0 ||
        held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
      Release();
    }
  }
  ~HeldFile() { Release(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  bool Held() const { return m_fd >= 0; }
  void Release() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
  }

 private:
  int m_fd = -1;
};

bool JournalFileExists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

CString GetJournalFilePath() {
  CString remembered;
  std::optional<HeldFile> held;
  std::string heldPath;
  for (long n = 0;; ++n) {
    wchar_t name[32], mapped[MAX_PATH];
    std::swprintf(name, 32, L"undoredo_%04ld.tlj", n);
    if (!MapToTempDataFolder(name, mapped)) break;
    const std::string path = io::NativePath(mapped);
    const bool existed = JournalFileExists(path);
    if (!held) {
      CreateDirectoryPath(mapped);
      held.emplace(path, true);
      remembered = mapped;
      if (held->Held()) {
        heldPath = path;
      } else {
        held.reset();
      }
    } else if (existed) {
      // An ended instance's journal: its lock is free. Deleted while held, so nobody takes it meanwhile.
      HeldFile stale(path, false);
      if (stale.Held()) ::unlink(path.c_str());
    }
    if (!existed) break;
  }
  if (held) ::unlink(heldPath.c_str());
  return remembered;
}
