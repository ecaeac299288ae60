// A bare frame for the control tests: made on the suite's display, destroyed after each test, and
// keeping the commands that reach it.
#pragma once

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/mfc/frame_wnd.h"

namespace controltest {

// Records every command routed to it, so a test sees what a control sent; every command is enabled
// but those the test disables.
class CRecordingFrame : public CFrameWnd {
 public:
  BOOL OnCmdMsg(UINT id, int code, void* extra, bool probe) override;
  std::vector<UINT> m_commands;
  std::set<UINT> m_disabled;
};

class ControlFrame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  CRecordingFrame* m_frame = nullptr;
};

}  // namespace controltest
