// Program start through posix_spawnp, and the replaceable starter in front of it.
#include "platform/proc/start_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace proc {
namespace {

int SpawnIn(const std::vector<std::string>& argv, const std::string& folder, pid_t& pid) {
  pid = 0;
  if (argv.empty() || argv[0].empty()) return EINVAL;
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  int error = folder.empty() ? 0 : ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  if (error == 0) error = ::posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return error;
}

int Spawn(const std::vector<std::string>& argv) {
  pid_t pid = 0;
  const int error = SpawnIn(argv, {}, pid);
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

int StartProgramKeepingId(const std::vector<std::string>& argv, const std::string& folder, pid_t& pid) {
  pid = 0;
  const ProgramStarter& starter = Starter();
  return starter ? starter(argv) : SpawnIn(argv, folder, pid);
}

bool WaitForProgramEnd(pid_t pid, std::chrono::milliseconds timeout, int* exitCode) {
  if (exitCode) *exitCode = 0;
  if (pid == 0) return true;
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    // A program collected elsewhere (or never ours) counts as ended: nothing is left to wait for.
    if (ended == pid || ended < 0) {
      if (exitCode) *exitCode = ended == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return true;
    }
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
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
