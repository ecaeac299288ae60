// Waiting for another process to end, by its id, in steps that let the caller give up.
#pragma once

#include <chrono>
#include <functional>
#include <sys/types.h>

namespace proc {

enum class ProcessWait { kEnded, kTimedOut, kGaveUp };

// Whether a process of that id runs (a zombie counts as ended).
bool ProcessRuns(pid_t pid);

// Looks every `step` whether the process has ended, at most for `timeout`; before each step
// `keepWaiting` (when given) may answer false, which ends the wait as kGaveUp. `sleep` (when given)
// stands in for sleeping one step, so that tests advance the clock by hand.
ProcessWait WaitForProcessExit(pid_t pid, std::chrono::milliseconds timeout, std::chrono::milliseconds step,
                               const std::function<bool()>& keepWaiting = {},
                               const std::function<void(std::chrono::milliseconds)>& sleep = {});

}  // namespace proc
