// Window handles as 32-bit X window ids: a shown window and its child there and back, and the
// numbers that name no window.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "platform/wxui/window_id32.h"
#include "tests/platform/wxui/toolkit.h"

namespace {

TEST(WindowId32, AShownWindowGoesThereAndBackAndOtherNumbersNameNone) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  EXPECT_EQ(wxui::WindowId32Of(nullptr), 0u);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "ids", wxPoint(0, 0), wxSize(200, 150));
  // Not yet on the screen: no X window behind it.
  EXPECT_EQ(wxui::WindowId32Of(HandleOf(frame)), 0u);
  auto* panel = new wxPanel(frame, wxID_ANY);
  frame->Show();
  for (int i = 0; i < 20; ++i) wxTheApp->Yield(true);
  const uint32_t frameId = wxui::WindowId32Of(HandleOf(frame));
  ASSERT_NE(frameId, 0u);
  EXPECT_EQ(wxui::WindowOfId32(frameId), HandleOf(frame));
  const uint32_t panelId = wxui::WindowId32Of(HandleOf(panel));
  ASSERT_NE(panelId, 0u);
  EXPECT_NE(panelId, frameId);
  EXPECT_EQ(wxui::WindowOfId32(panelId), HandleOf(panel));
  EXPECT_EQ(wxui::WindowOfId32(0), nullptr);
  EXPECT_EQ(wxui::WindowOfId32(0xFFFFFFF0u), nullptr);
  frame->Destroy();
  for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
  EXPECT_EQ(wxui::WindowOfId32(frameId), nullptr);
}

}  // namespace
