// Static texts: their text and font, the text painted on the button face, and the mouse handed to the
// parent.
#include "platform/mfc/static_ctrl.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/win/system_metrics.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Keeps the mouse messages it hears.
class CMouseLog : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  std::vector<std::pair<UINT, CPoint>> m_heard;

 private:
  LRESULT Heard(UINT message, LPARAM lParam) {
    m_heard.emplace_back(message, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 0;
  }
  LRESULT OnUp(WPARAM, LPARAM lParam) { return Heard(WM_LBUTTONUP, lParam); }
  LRESULT OnDouble(WPARAM, LPARAM lParam) { return Heard(WM_LBUTTONDBLCLK, lParam); }
};

const CMessageMap* CMouseLog::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {msgmap::Message(WM_LBUTTONUP, &CMouseLog::OnUp),
                                msgmap::Message(WM_LBUTTONDBLCLK, &CMouseLog::OnDouble)}};
  return &map;
}

TEST(StaticText, ShowsItsTextInItsFont) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"static", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(200, L"Arial"));
  CStatic text;
  ASSERT_TRUE(text.Create(L"WWW", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 60), frame));
  EXPECT_EQ(text.GetWindowTextString(), L"WWW");
  EXPECT_EQ(text.GetFont(), nullptr);
  text.SetFont(&font);
  EXPECT_EQ(text.GetFont(), &font);
  frame->ShowWindow(SW_SHOW);
  mfctest::Pump(150);
  // A 20-point W is dark across its middle; past the text lies the plain face.
  int dark = 0;
  for (int x = 0; x < 60; ++x) dark += mfctest::ScreenPixel(text, CPoint(x, 15)) == RGB(0, 0, 0);
  EXPECT_GT(dark, 3);
  EXPECT_EQ(mfctest::ScreenPixel(text, CPoint(190, 40)), GetSysColor(COLOR_BTNFACE));
  text.DestroyWindow();
  frame->DestroyWindow();
  mfctest::Pump(20);
}

TEST(StaticText, HandsTheMouseToItsParent) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"static", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CMouseLog parent;
  ASSERT_TRUE(parent.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), frame, 1));
  CStatic text;
  ASSERT_TRUE(text.Create(L"under", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 40), &parent));
  frame->ShowWindow(SW_SHOW);
  mfctest::Pump(50);
  text.SendMessage(WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(5, 6));
  text.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(0, 0));
  ASSERT_EQ(parent.m_heard.size(), 2u);
  EXPECT_EQ(parent.m_heard[0], std::make_pair(UINT(WM_LBUTTONUP), CPoint(15, 26)));
  EXPECT_EQ(parent.m_heard[1], std::make_pair(UINT(WM_LBUTTONDBLCLK), CPoint(10, 20)));
  text.DestroyWindow();
  parent.DestroyWindow();
  frame->DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace
