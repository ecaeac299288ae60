// A real instance of the program for the instance tests: started as its own process with the test's
// home and runtime folders, watched on the instance bus, and ended with the test.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/proc/instance_bus.h"

namespace instances_test {

class RunningProgram {
 public:
  // Starts the program with the arguments; its output goes to log.
  RunningProgram(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    const std::string program = std::string(VZ_PROGRAM_DIR) + "/Vuruzudo";
    m_pid = ::fork();
    if (m_pid == 0) {
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(log.c_str(), "a", stderr)) _exit(126);
      ::execv(program.c_str(), argv.data());
      _exit(127);
    }
  }
  ~RunningProgram() {
    if (!m_exitCode && m_pid > 0) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  proc::BusPeer Peer() const { return proc::BusPeer{m_pid}; }
  // Runs between the looks of a wait: a test that is an instance itself keeps answering the others.
  void WhileWaiting(std::function<void()> step) { m_whileWaiting = std::move(step); }

  // Its main window once it is shown with a title holding `titlePart`; nothing when that takes longer
  // than the time-out or the program ends first.
  std::optional<proc::BusWindowState> WaitForWindow(const std::wstring& titlePart,
                                                    std::chrono::seconds timeout = std::chrono::seconds(90)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline && !ExitCode()) {
      const auto state = proc::DescribeBusWindow(Peer());
      if (state && state->visible && state->title.find(titlePart) != std::wstring::npos) return state;
      Pause();
    }
    return std::nullopt;
  }
  // The exit code once the program has ended, waiting for it at most the time-out.
  std::optional<int> WaitForExit(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ExitCode() && std::chrono::steady_clock::now() < deadline) Pause();
    return m_exitCode;
  }
  // The exit code when the program has ended.
  std::optional<int> ExitCode() {
    if (m_exitCode) return m_exitCode;
    int status = 0;
    if (m_pid <= 0 || ::waitpid(m_pid, &status, WNOHANG) != m_pid) return std::nullopt;
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exitCode;
  }

 private:
  void Pause() {
    if (m_whileWaiting) m_whileWaiting();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  pid_t m_pid = -1;
  std::function<void()> m_whileWaiting;
  std::optional<int> m_exitCode;
};

}  // namespace instances_test
