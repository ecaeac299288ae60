// Named mutexes as flock'ed lock files, with a wait that polls until its timeout.
#include "platform/proc/named_mutex.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/io/private_folder.h"
#include "platform/proc/runtime_names.h"

namespace proc {
namespace {

// Short enough that a released mutex is taken at once, long enough not to busy the processor.
constexpr std::chrono::milliseconds kPollStep{5};

}  // namespace

NamedMutex::NamedMutex(std::wstring_view name) {
  const std::string folder = io::RuntimeFolder();
  if (!IsRuntimeObjectName(name) || folder.empty()) return;
  const std::string path = folder + "/" + RuntimeObjectFileName(name, ".lock");
  m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

NamedMutex::~NamedMutex() {
  Release();
  if (m_fd >= 0) ::close(m_fd);
}

bool NamedMutex::Wait(std::chrono::milliseconds timeout) {
  if (m_fd < 0) return false;
  if (m_owned) return true;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return m_owned = true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kPollStep, deadline - now));
  }
}

void NamedMutex::Release() {
  if (!m_owned) return;
  ::flock(m_fd, LOCK_UN);
  m_owned = false;
}

}  // namespace proc
