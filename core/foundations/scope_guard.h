// ScopeGuard: one action run when the guard's scope ends, however it ends (an exception too).
#pragma once

#include <functional>
#include <utility>

class ScopeGuard {
 public:
  // An empty action throws std::bad_function_call here rather than from the destructor, where it would
  // end the program while an exception unwinds.
  explicit ScopeGuard(std::function<void()> action) : m_action(std::move(action)) {
    if (!m_action) throw std::bad_function_call();
  }
  ~ScopeGuard() {
    m_action();
    m_action = nullptr;
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  std::function<void()> m_action;
};
