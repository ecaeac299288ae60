// Program start through posix_spawnp, and the replaceable starter in front of it.
#include "platform/proc/start_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace proc {
namespace {

int Spawn(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return EINVAL;
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  pid_t pid = 0;
  int error = ::posix_spawnp(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ);
  if (error != 0) return error;
  // Nobody waits for the program, so a thread of its own reaps it: no zombie stays behind, and the
  // process-wide SIGCHLD disposition that other code relies on is left alone.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return 0;
}

ProgramStarter& Starter() {
  static ProgramStarter starter;
  return starter;
}

}  // namespace

int StartProgram(const std::vector<std::string>& argv) {
  const ProgramStarter& starter = Starter();
  return starter ? starter(argv) : Spawn(argv);
}

void SetProgramStarter(ProgramStarter starter) { Starter() = std::move(starter); }

RecordedPrograms::RecordedPrograms(int result) {
  SetProgramStarter([this, result](const std::vector<std::string>& argv) {
    started_.push_back(argv);
    return result;
  });
}

RecordedPrograms::~RecordedPrograms() { SetProgramStarter(nullptr); }

}  // namespace proc
