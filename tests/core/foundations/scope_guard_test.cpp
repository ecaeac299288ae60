// The scope guard runs its action once at the end of its scope, an exception's end too, and refuses to
// stand for nothing.
#include "core/foundations/scope_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ScopeGuard, RunsItsActionOnceOnEveryWayOutAndRefusesAnEmptyOne) {
  int runs = 0;
  { const ScopeGuard guard([&] { ++runs; }); }
  EXPECT_EQ(runs, 1);
  try {
    const ScopeGuard guard([&] { ++runs; });
    throw std::runtime_error("leaving");
  } catch (const std::runtime_error&) {
    EXPECT_EQ(runs, 2);
  }
  EXPECT_THROW(ScopeGuard(std::function<void()>()), std::bad_function_call);
}

}  // namespace
