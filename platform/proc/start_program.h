// Starting a program from an argument vector, never through a shell, behind a replaceable starter so
// that tests can see what would have run without running it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace proc {

// argv[0] is the program, looked up in PATH when it holds no "/"; the rest are its arguments, passed
// untouched. Returns 0 when the program was started (its exit is not waited for), else an error number.
using ProgramStarter = std::function<int(const std::vector<std::string>& argv)>;

int StartProgram(const std::vector<std::string>& argv);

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
