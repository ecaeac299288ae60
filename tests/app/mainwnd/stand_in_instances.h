// Other running instances for the main window's tests: each a process of its own that publishes a
// path in the instance record and answers on the instance bus with a visible main window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/holder_process.h"

namespace frametest {

class StandInInstances {
 public:
  // Starts one stand-in per path. Call before the program starts: a process forked from the program
  // would take its bus along.
  explicit StandInInstances(const std::vector<std::wstring>& paths);
  ~StandInInstances();
  StandInInstances(const StandInInstances&) = delete;
  StandInInstances& operator=(const StandInInstances&) = delete;

  // Whether every stand-in published its path and answers.
  bool AllStarted() const;

 private:
  std::vector<std::unique_ptr<testing_support::HolderProcess>> m_processes;
};

}  // namespace frametest
