// Starting a program from an argument vector, never through a shell, behind a replaceable starter so
// that tests can see what would have run without running it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace proc {

// argv[0] is the program, looked up in PATH when it holds no "/"; the rest are its arguments, passed
// untouched. Returns 0 when the program was started (its exit is not waited for), else an error number.
using ProgramStarter = std::function<int(const std::vector<std::string>& argv)>;

int StartProgram(const std::vector<std::string>& argv);

// Starts the program as StartProgram does, with the folder (when not empty) as its current folder, and
// keeps it for the caller, who waits for its end with WaitForProgramEnd. pid is the started process, 0
// when the installed starter took the start (nothing then runs).
int StartProgramKeepingId(const std::vector<std::string>& argv, const std::string& folder, pid_t& pid);
// Waits at most timeout for a program that StartProgramKeepingId started; true once it has ended, its
// end then collected (and its exit code in exitCode when given, -1 when it did not exit by itself). A
// pid of 0 has ended, with exit code 0.
bool WaitForProgramEnd(pid_t pid, std::chrono::milliseconds timeout, int* exitCode = nullptr);

// Installs the starter every StartProgram goes through; an empty one restores posix_spawn.
void SetProgramStarter(ProgramStarter starter);

// A starter for tests: records every argument vector and starts nothing, answering `result`.
class RecordedPrograms {
 public:
  explicit RecordedPrograms(int result = 0);
  ~RecordedPrograms();
  RecordedPrograms(const RecordedPrograms&) = delete;
  RecordedPrograms& operator=(const RecordedPrograms&) = delete;

  const std::vector<std::vector<std::string>>& Started() const { return started_; }

 private:
  std::vector<std::vector<std::string>> started_;
};

}  // namespace proc
