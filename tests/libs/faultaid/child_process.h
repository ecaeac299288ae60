// Running a piece of a test in a forked child, so that it may crash, and reading how it ended.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace faultaid_test {

// The child's wait status. The child's error output is dropped: the sanitizers report each crash there.
inline int RunInChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child < 0) std::abort();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

inline bool EndedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace faultaid_test
