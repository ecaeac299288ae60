// Slots taken by lock: the lowest free one, one holder each also within a process, free again once
// the holder lets go or ends.
#include <gtest/gtest.h>

#include <vector>

#include "platform/proc/slot_lock.h"
#include "tests/support/holder_process.h"
#include "tests/support/user_folders.h"

namespace {

class SlotLockTest : public testing::Test {
 protected:
  SlotLockTest() { m_environment.Set("XDG_RUNTIME_DIR", m_runtime.path().string()); }

  testing_support::ScratchFolder m_runtime;
  testing_support::ScopedEnvironment m_environment;
};

TEST_F(SlotLockTest, TakesTheLowestFreeSlotAndGivesItBack) {
  std::vector<proc::SlotLock> held;
  for (int i = 0; i < 3; ++i) held.push_back(proc::SlotLock::TakeFirstFree(L"vz-slots", 3));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(held[i].Index(), i);
  EXPECT_FALSE(proc::SlotLock::TakeFirstFree(L"vz-slots", 3).Held());  // all taken
  held[1] = proc::SlotLock();
  EXPECT_EQ(proc::SlotLock::TakeFirstFree(L"vz-slots", 3).Index(), 1);
}

TEST_F(SlotLockTest, AnotherProcessHoldsItsSlotUntilItEnds) {
  {
    testing_support::HolderProcess holder([] {
      static proc::SlotLock lock = proc::SlotLock::TakeFirstFree(L"vz-proc", 4);
      return lock.Index() == 0;
    });
    ASSERT_TRUE(holder.opened());
    EXPECT_EQ(proc::SlotLock::TakeFirstFree(L"vz-proc", 4).Index(), 1);
  }
  EXPECT_EQ(proc::SlotLock::TakeFirstFree(L"vz-proc", 4).Index(), 0);
}

}  // namespace
