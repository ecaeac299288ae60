// The presentation frame: made hidden under its owner and gone with it; the monitor it chooses beside
// the main window's; covering that monitor with its view, again the same on a second showing; its size
// bounded by that monitor; and no close request taking it away.
#include "app/mainwnd/presentation_frm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mainwnd/presentation_view.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/wxui/monitors.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

class PresentingApp : public CWinApp {
 public:
  PresentingApp() : CWinApp(L"Presenting") {}
};

// A main window of the test's own, made the application's, and a presentation frame it owns.
class PresentationFrame : public testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_main = new CFrameWnd;
    ASSERT_TRUE(m_main->LoadFrame(1, WS_OVERLAPPEDWINDOW));
    m_main->ShowWindow(SW_SHOW);
    m_app.m_pMainWnd = m_main;
    m_frame = new CPresentationFrm;
    ASSERT_TRUE(m_frame->CreateHidden(m_main));
    mfctest::Pump(30);
  }
  void TearDown() override {
    m_app.m_pMainWnd = nullptr;
    // The owner's end takes the frame and its object along; the sanitizer would see one left behind.
    if (m_main) m_main->DestroyWindow();
    mfctest::Pump(20);
  }
  void PlaceMain(const CRect& r) {
    m_main->MoveWindow(r.left, r.top, r.Width(), r.Height());
    mfctest::Pump(30);
  }
  // Shown as the main window shows it: loaded, shown, loaded again.
  void Present() {
    m_frame->ShowPresentation(nullptr);
    m_frame->ShowWindow(SW_SHOW);
    mfctest::Pump(30);
    m_frame->ShowPresentation(nullptr);
    mfctest::Pump(30);
  }
  static CRect WindowRect(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
  }

  PresentingApp m_app;
  CFrameWnd* m_main = nullptr;
  CPresentationFrm* m_frame = nullptr;
};

TEST_F(PresentationFrame, StaysHiddenAndNotPresentingAndGoesWithItsOwner) {
  EXPECT_FALSE(m_frame->IsWindowVisible());
  EXPECT_FALSE(m_frame->IsPresenting());
  EXPECT_EQ(m_frame->GetParent(), m_main);
  ASSERT_NE(m_frame->GetView(), nullptr);
  EXPECT_EQ(m_frame->GetActiveView(), m_frame->GetView());
  EXPECT_EQ(m_frame->GetView()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
  EXPECT_FALSE(m_frame->GetStyle() & (WS_CAPTION | WS_THICKFRAME));
  m_frame->HidePresentation();
  EXPECT_FALSE(m_frame->IsWindowVisible());
  EXPECT_FALSE(m_frame->IsPresenting());
}

TEST_F(PresentationFrame, TheTargetIsTheMonitorBesideTheMainWindowsByPreference) {
  struct Case {
    std::string name;
    std::vector<RECT> monitors;  // the primary first
    CRect main;
    bool shift;
    CRect expected;
  };
  const RECT whole{0, 0, 1280, 1024}, left{0, 0, 640, 1024}, right{640, 0, 1280, 1024};
  const RECT middle{400, 0, 800, 1024}, farLeft{0, 0, 400, 1024}, farRight{800, 0, 1280, 1024};
  const std::vector<Case> cases{
      {"one monitor", {whole}, CRect(100, 100, 500, 400), false, CRect(whole)},
      {"two, the main window on the left", {left, right}, CRect(10, 10, 300, 300), false, CRect(right)},
      {"two, the main window on the right", {left, right}, CRect(700, 10, 1000, 300), false, CRect(left)},
      {"three, the main window in the middle", {middle, farLeft, farRight}, CRect(450, 10, 750, 300), false,
       CRect(farRight)},
      {"Shift keeps the main window's", {left, right}, CRect(10, 10, 300, 300), true, CRect(left)},
      // The neighbour is looked for at the screen's top edge only.
      {"a neighbour lower down is not found", {left, {640, 200, 1280, 1024}}, CRect(10, 10, 300, 300), false,
       CRect(left)},
      {"no monitor information: the primary screen", {}, CRect(10, 10, 300, 300), false, CRect(0, 0, 1024, 768)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wxui::ScriptedMonitors monitors(c.monitors);
    PlaceMain(c.main);
    mfc_detail::HeldModifiers held(false, c.shift, false);
    EXPECT_EQ(CPresentationFrm::GetTargetMonitorRect(), c.expected);
  }
}

// The second monitor is larger than the main window's: the frame must not be bounded by the one it
// stood on before it moved.
TEST_F(PresentationFrame, TheViewCoversTheTargetMonitorAndASecondShowingChangesNothing) {
  const CRect small(0, 0, 400, 1024), large(400, 0, 1280, 1024);
  wxui::ScriptedMonitors monitors({small, large});
  PlaceMain(CRect(10, 10, 350, 500));
  m_frame->ShowPresentation(nullptr);
  m_frame->ShowWindow(SW_SHOW);
  mfctest::Pump(30);
  EXPECT_TRUE(m_frame->IsPresenting());
  EXPECT_EQ(WindowRect(*m_frame), large);
  m_frame->ShowPresentation(nullptr);
  mfctest::Pump(30);
  EXPECT_EQ(WindowRect(*m_frame), large);
  EXPECT_EQ(WindowRect(*m_frame->GetView()), large);
  // Its size stays within the monitor widened by 10 pixels each side and 50 above and below.
  m_frame->SetWindowPos(nullptr, 380, -60, 2000, 2000, SWP_NOOWNERZORDER);
  const CRect bounded = WindowRect(*m_frame);
  EXPECT_EQ(bounded.Width(), large.Width() + 20);
  EXPECT_EQ(bounded.Height(), large.Height() + 100);
  m_frame->HidePresentation();
  EXPECT_FALSE(m_frame->IsPresenting());
  EXPECT_FALSE(m_frame->IsWindowVisible());
}

TEST_F(PresentationFrame, NoCloseRequestEndsThePresentation) {
  wxui::ScriptedMonitors monitors({CRect(0, 0, 640, 1024), CRect(640, 0, 1280, 1024)});
  PlaceMain(CRect(10, 10, 300, 300));
  Present();
  const HWND handle = m_frame->m_hWnd;
  MSG queued{handle, WM_SYSCOMMAND, SC_CLOSE, 0};
  EXPECT_TRUE(m_frame->PreTranslateMessage(&queued));
  m_frame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
  mfctest::Pump(30);
  m_frame->SendMessage(WM_CLOSE);  // the close box and the window manager's request
  mfctest::Pump(30);
  ASSERT_EQ(CWnd::FromHandlePermanent(handle), m_frame);
  EXPECT_TRUE(m_frame->IsPresenting());
  EXPECT_TRUE(m_frame->IsWindowVisible());
}

}  // namespace
