// A program's output through a pipe, read to its end while the program runs.
#include "platform/proc/program_output.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Runs a program and keeps what it prints: the child is spawned with its output on a pipe, the
// calling thread drains that pipe to end of file, then collects the exit status. Reading comes
// before waiting, because a child facing a full pipe would block and not exit.
extern char** environ;

namespace proc {

std::optional<std::string> ProgramOutput(const std::vector<std::string>& argv, size_t limit) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The copy on descriptor 1 loses close-on-exec, while both original pipe ends close when the
  // program starts.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> pointers;
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (error != 0) {
    ::close(pipeEnds[0]);
    return std::nullopt;
  }
  std::string output;
  char piece[4096];
  while (true) {
    const ssize_t n = ::read(pipeEnds[0], piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Past the limit the pipe is still drained: with limit 10 and 8 bytes held, a piece of 5 adds
    // 2 and the next adds 0.
    output.append(piece, std::min(static_cast<size_t>(n), limit - std::min(limit, output.size())));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace proc
