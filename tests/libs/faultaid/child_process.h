// Running a piece of a test in a forked child, so that it may crash, and reading how it ended.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace faultaid_test {

// The child's wait status. The child's error output, where the sanitizers report each crash, goes to
// errorFile.
inline int RunInChild(const std::function<void()>& body, const char* errorFile = "/dev/null") {
  const pid_t child = fork();
  if (child < 0) std::abort();
  if (child == 0) {
    const int errors = open(errorFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(errors, STDERR_FILENO);
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

inline bool EndedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace faultaid_test
