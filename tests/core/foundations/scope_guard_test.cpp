// ScopeGuard: its action runs once at every way out of a scope, and an empty action is refused at once.
#include "core/foundations/scope_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ScopeGuard, RunsItsActionOnceOnEveryWayOut) {
  int runs = 0;
  { ScopeGuard guard([&] { ++runs; }); }
  EXPECT_EQ(runs, 1);
  try {
    ScopeGuard guard([&] { ++runs; });
    throw std::runtime_error("leaving");
  } catch (const std::runtime_error&) {
    EXPECT_EQ(runs, 2) << "the action runs while the exception unwinds, before the handler";
  }
  EXPECT_EQ(runs, 2);
}

TEST(ScopeGuard, AnEmptyActionIsRefusedWhenTheGuardIsMade) {
  EXPECT_THROW(ScopeGuard guard{std::function<void()>()}, std::bad_function_call);
}

}  // namespace
