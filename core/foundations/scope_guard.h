// ScopeGuard: one action run when a scope ends, however it ends.
#pragma once

#include <functional>
#include <utility>

// Runs its action once from its destructor, on a normal return and during an exception's unwinding
// alike, then destroys it. An empty action is refused when the guard is made (std::bad_function_call),
// never at the scope's end, where a throw would end the program.
class ScopeGuard {
 public:
  explicit ScopeGuard(std::function<void()> action) : m_action(std::move(action)) {
    if (!m_action) throw std::bad_function_call();
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    m_action();
    m_action = nullptr;
  }

 private:
  std::function<void()> m_action;
};
