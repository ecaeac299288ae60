// The frame's message text, which menu prompts go to: kept by every frame, shown in the first pane of
// a status bar when the frame has one.
#include <gtest/gtest.h>

#include "platform/mfc/control_bar.h"
#include "tests/app/controls/control_frame_fixture.h"

namespace {

using FrameMessageText = controltest::ControlFrame;

TEST_F(FrameMessageText, IsKeptWithoutAStatusBarAndEmptyForNone) {
  EXPECT_EQ(m_frame->GetMessageText(), CString());
  m_frame->SetMessageText(L"Opens the file");
  EXPECT_EQ(m_frame->GetMessageText(), CString(L"Opens the file"));
  m_frame->SetMessageText(nullptr);
  EXPECT_EQ(m_frame->GetMessageText(), CString());
}

TEST_F(FrameMessageText, ShowsInTheStatusBarsFirstPane) {
  CStatusBar status;
  CStatusBar* bar = &status;
  ASSERT_TRUE(bar->Create(m_frame));
  const UINT panes[] = {0, 0};
  ASSERT_TRUE(bar->SetIndicators(panes, 2));
  bar->SetPaneText(1, L"other");
  m_frame->SetMessageText(L"Saves the file");
  EXPECT_EQ(bar->GetPaneText(0), CString(L"Saves the file"));
  m_frame->SetMessageText(L"");
  EXPECT_EQ(bar->GetPaneText(0), CString());
  EXPECT_EQ(bar->GetPaneText(1), CString(L"other"));
}

}  // namespace
