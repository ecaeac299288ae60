// The waiting message pump runs the application's idle work until it reports none left.
#include "app/controls/pump_waiting_messages.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/mfc/win_app.h"

namespace {

class IdleCounter : public CWinApp {
 public:
  IdleCounter() : CWinApp(L"Idle") {}
  BOOL OnIdle(LONG count) override {
    m_counts.push_back(count);
    return count < 2;
  }
  std::vector<LONG> m_counts;
};

TEST(PumpWaitingMessagesTest, AnEmptyQueueStillRunsTheIdleWorkWithRisingCounts) {
  IdleCounter app;
  PumpWaitingMessages();
  EXPECT_EQ(app.m_counts, (std::vector<LONG>{0, 1, 2}));
  PumpWaitingMessages();
  EXPECT_EQ(app.m_counts.size(), 6u);
}

}  // namespace
