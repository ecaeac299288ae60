// Waits for a process's end by polling its state.
#include "platform/proc/process_wait.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace proc {

bool ProcessRuns(pid_t pid) {
  if (pid <= 0) return false;
  if (::kill(pid, 0) != 0 && errno == ESRCH) return false;
  // A child that ended but was not reaped still answers kill: its state tells.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t paren = line.rfind(')');
  return paren == std::string::npos || paren + 2 >= line.size() || (line[paren + 2] != 'Z' && line[paren + 2] != 'X');
}

ProcessWait WaitForProcessExit(pid_t pid, std::chrono::milliseconds timeout, std::chrono::milliseconds step,
                               const std::function<bool()>& keepWaiting,
                               const std::function<void(std::chrono::milliseconds)>& sleep) {
  std::chrono::milliseconds waited{0};
  for (;;) {
    if (!ProcessRuns(pid)) return ProcessWait::kEnded;
    if (keepWaiting && !keepWaiting()) return ProcessWait::kGaveUp;
    if (waited >= timeout) return ProcessWait::kTimedOut;
    if (sleep) {
      sleep(step);
    } else {
      std::this_thread::sleep_for(step);
    }
    waited += step;
  }
}

}  // namespace proc
