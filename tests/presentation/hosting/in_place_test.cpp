// The control in a host's window: its frame inside it and filling it, the idle updates of the frame's
// windows, the module's main window over several controls, and the sample case shown.
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "presentation/presentation_view.h"
#include "app/mainwnd/base_chart_view.h"
#include "core/engine/chart_stack.h"
#include "tests/presentation/hosting/hosting_fixture.h"

namespace hosting_test {
namespace {

// A window deep in the frame that counts the idle updates it is sent.
class CIdleCounter : public CWnd {
 public:
  int m_updates = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_IDLEUPDATECMDUI && wParam == TRUE) ++m_updates;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

CRect ClientOf(const CWnd& wnd) {
  CRect client;
  wnd.GetClientRect(&client);
  return client;
}

TEST_F(HostingTest, TheFrameLivesInTheControlsWindowInTheHostAndFollowsItsSize) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  HeldControl held = MakeControl();
  ASSERT_TRUE(held.control);
  EXPECT_EQ(held.control->InPlaceActivate(), E_UNEXPECTED);
  HostSite site(HostWindow(), CRect(10, 20, 330, 260));
  held.control->SetClientSite(&site);
  ASSERT_EQ(held.control->InPlaceActivate(), S_OK);
  CKCXViewPresentationCtrl& control = *held.control;
  ASSERT_TRUE(control.GetInPlaceWindow());
  EXPECT_EQ(control.GetParent()->m_hWnd, HostWindow());
  CRect placed;
  control.GetWindowRect(&placed);
  CWnd::FromHandle(HostWindow())->ScreenToClient(reinterpret_cast<POINT*>(&placed.left));
  EXPECT_EQ(placed.TopLeft(), CPoint(10, 20));

  CFrameWnd* frame = control.GetFrame();
  ASSERT_TRUE(frame && frame->m_hWnd);
  EXPECT_EQ(frame->GetParent(), &control);
  EXPECT_TRUE(frame->GetStyle() & WS_CHILD);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_EQ(frame->GetMenu(), nullptr);
  ASSERT_TRUE(frame->GetActiveView());
  EXPECT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(showdeck::CPresentationView)));
  EXPECT_TRUE(frame->GetActiveDocument()->IsKindOf(RUNTIME_CLASS(CYarnlogDoc)));

  ASSERT_EQ(control.SetObjectRects(CRect(0, 0, 500, 350)), S_OK);
  mfctest::Pump(50);
  EXPECT_EQ(ClientOf(control), CRect(0, 0, 500, 350));
  CRect frameRect;
  frame->GetWindowRect(&frameRect);
  control.ScreenToClient(reinterpret_cast<POINT*>(&frameRect.left));
  control.ScreenToClient(reinterpret_cast<POINT*>(&frameRect.right));
  EXPECT_EQ(frameRect, CRect(0, 0, 500, 350));

  // Every 300 ms the windows of the frame, deep ones too, update their commands as in an idle loop.
  EXPECT_EQ(control.GetTimerInterval(CActiveXDocControl::kIdleUpdateTimer), 300u);
  CIdleCounter counter;
  ASSERT_TRUE(counter.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 5, 5), frame->GetActiveView(), 77));
  mfctest::Pump(1000);
  EXPECT_GE(counter.m_updates, 2);
  EXPECT_LE(counter.m_updates, 4);
  counter.DestroyWindow();

  // Deactivated, the window goes with the frame; the control may come back.
  ASSERT_EQ(control.InPlaceDeactivate(), S_OK);
  EXPECT_EQ(control.GetInPlaceWindow(), nullptr);
  EXPECT_EQ(control.GetFrame(), nullptr);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  ASSERT_EQ(control.InPlaceActivate(), S_OK);
  EXPECT_TRUE(control.GetFrame());
  control.Close();
  EXPECT_EQ(control.GetClientSite(), nullptr);
}

TEST_F(HostingTest, TheMainWindowFollowsTheLiveControlsAndTheCoreStaysStartedUntilTheLast) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  const int startUps = CoreStartUps();
  HostSite left(HostWindow(), CRect(0, 0, 300, 200));
  HostSite right(HostWindow(), CRect(310, 0, 610, 200));
  HeldControl first = MakeControl();
  HeldControl second = MakeControl();
  ASSERT_TRUE(first.control && second.control);
  EXPECT_EQ(CoreStartUps(), startUps + 2);
  first.control->SetClientSite(&left);
  second.control->SetClientSite(&right);
  ASSERT_EQ(first.control->InPlaceActivate(), S_OK);
  EXPECT_EQ(AfxGetMainWnd(), first.control->GetFrame());
  ASSERT_EQ(second.control->InPlaceActivate(), S_OK);
  CFrameWnd* secondFrame = second.control->GetFrame();
  EXPECT_EQ(AfxGetMainWnd(), secondFrame);

  // Each control's document opens in its own frame, whichever was shown last.
  ASSERT_TRUE(first.control->OpenShownDocument(CopyOfSample("first.kcxp").c_str()));
  EXPECT_EQ(first.control->GetFrame()->GetActiveDocument(), first.control->GetCurrentDocument());
  auto* secondDoc = dynamic_cast<CYarnlogDoc*>(secondFrame->GetActiveDocument());
  ASSERT_TRUE(secondDoc);
  EXPECT_NE(secondDoc, first.control->GetCurrentDocument());
  EXPECT_EQ(secondDoc->m_events.Length(), 0);

  // Activated again, the first is the last shown; gone, it leaves the second's frame.
  first.control->InPlaceDeactivate();
  EXPECT_EQ(AfxGetMainWnd(), secondFrame);
  ASSERT_EQ(first.control->InPlaceActivate(), S_OK);
  EXPECT_EQ(AfxGetMainWnd(), first.control->GetFrame());
  first = {};
  EXPECT_EQ(AfxGetMainWnd(), secondFrame);
  EXPECT_EQ(CoreStartUps(), startUps + 1);
  second = {};
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  EXPECT_EQ(CoreStartUps(), startUps);
}

TEST_F(HostingTest, TheHostShowsTheSampleCasesFirstChartInTheView) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  HeldControl held = MakeControl();
  ASSERT_TRUE(held.control);
  HostSite site(HostWindow(), CRect(20, 20, 620, 440));
  held.control->SetClientSite(&site);
  ASSERT_EQ(held.control->InPlaceActivate(), S_OK);
  CYarnlogDoc* doc = held.control->OpenShownDocument(CopyOfSample("sample.kcxp").c_str());
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->GetCurrentChartIndex(), 1);
  ASSERT_TRUE(doc->GetActiveChart());
  auto* view = dynamic_cast<showdeck::CPresentationView*>(held.control->GetFrame()->GetActiveView());
  ASSERT_TRUE(view);
  CRect client;
  view->GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 600, 420));
  // The show starts at the slide of the document's current chart.
  CChartStack& stack = *doc->m_events.m_ChartStack;
  view->SetSingleSlideStart();
  view->SetSlideIndex(stack.GetSlideIndex(&stack[doc->GetCurrentChartIndex()]));
  view->StartShow();
  EXPECT_EQ(view->GetChart(), doc->GetActiveChart());
  mfctest::Pump(300);
  mfctest::Screenshot("presentation_control_in_host.png");
  held.control->Close();
}

}  // namespace
}  // namespace hosting_test
