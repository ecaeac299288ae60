// The time-line view's hover over the sample chart, its timers fired by the test: the icon follows the
// hovered event only when the move timer fires, the popup opens from the icon unpinned or, by a click,
// pinned, a pinned popup follows the scrolled document, and the icon is blended into the back buffer.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/uiaction.h>

#include "app/mainwnd/event_info_popup.h"
#include "app/mainwnd/vuvazova_view.h"
#include "core/engine/graphic_event.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/cursor.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

// The screen within the popup's focus period: on a virtual display no window holds the focus, so the
// focus timer closes the popup at its first tick.
void ScreenshotWithinFocusPeriod(const std::string& name) {
  mfctest::Pump(40);
  wxBitmap(mfctest::ScreenImage()).SaveFile(mfctest::OutputPath(name), wxBITMAP_TYPE_PNG);
}

class ChartViewHover : public MainFrameTest {
 protected:
  void SetUp() override {
    MainFrameTest::SetUp();
    Start({SamplePath()});
    Frame().SwitchPage(1, true);
    mfctest::Pump(300);
    m_view = Frame().GetVuvaZovaView();
    ASSERT_NE(m_view->GetChart(), nullptr);
    ASSERT_GE(m_view->GetChart()->BrosLength(), 2);
  }
  CReportEngine& Chart() { return *m_view->GetChart(); }
  // The client point at the middle of the object; the first two visible events lie apart.
  CPoint Middle(int index) {
    return m_view->ChartRectToClient(static_cast<CTRect<double>>(Chart().Bros(index))).CenterPoint();
  }
  int VisibleEvent(int after) {
    for (int i = after + 1; i < Chart().BrosLength(); ++i) {
      if (Chart().Bros(i).IsVisible() && m_view->HitTestEvent(Middle(i), &Chart()) == i) return i;
    }
    return -1;
  }
  void Hover(CPoint client) { m_view->TrackEventHover(0, client, &Chart(), 0, INT_MAX); }
  // The pointer put on the screen point, where the view reads it.
  void PointerTo(CPoint screen) {
    wxUIActionSimulator().MouseMove(screen.x, screen.y);
    mfctest::Pump(100);
  }
  // An event highlighted and its icon painted; the icon's client middle.
  CPoint ShowIconOf(int index) {
    Hover(Middle(index));
    m_view->OnHoverTimer(CBaseChartView::kHoverMoveTimer);
    m_view->UpdateWindow();
    mfctest::Pump(100);
    CRect icon = m_view->m_rcHoverIcon;
    PointerTo(icon.CenterPoint());
    CPoint client = icon.CenterPoint();
    m_view->ScreenToClient(&client);
    return client;
  }

  CVuvaZovaView* m_view = nullptr;
};

TEST_F(ChartViewHover, TheIconMovesToAnotherEventOnlyWhenTheMoveTimerFires) {
  const int first = VisibleEvent(-1), second = VisibleEvent(first);
  ASSERT_GE(second, 0);
  Hover(Middle(first));
  EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kHoverMoveTimer), 300u);
  EXPECT_EQ(m_view->m_nPopupIndex, -1);
  m_view->OnHoverTimer(CBaseChartView::kHoverMoveTimer);
  EXPECT_EQ(m_view->m_nPopupIndex, first);
  Hover(Middle(second));
  EXPECT_EQ(m_view->m_nPopupIndex, first);
  m_view->OnHoverTimer(CBaseChartView::kHoverMoveTimer);
  EXPECT_EQ(m_view->m_nPopupIndex, second);
  EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kHoverMoveTimer), 0u);
}

TEST_F(ChartViewHover, RestingOnTheIconShowsThePopupUnpinnedAndAClickPinsIt) {
  const int first = VisibleEvent(-1);
  const CPoint icon = ShowIconOf(first);
  ASSERT_FALSE(m_view->m_rcHoverIcon.IsRectEmpty());
  Hover(icon);
  EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kPopupDelayTimer), 300u);
  m_view->OnHoverTimer(CBaseChartView::kPopupDelayTimer);
  CEventInfoPopup* popup = m_view->GetEventPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_FALSE(popup->IsPinned());
  EXPECT_EQ(popup->m_nShownObjectId, first);
  ScreenshotWithinFocusPeriod("chart_view_hover_popup.png");

  m_view->m_Selection.Clear();
  m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(icon.x, icon.y));
  EXPECT_TRUE(popup->IsPinned());
  EXPECT_EQ(m_view->m_nPinnedIndex, first);
  EXPECT_EQ(m_view->m_Selection.GetCount(), 0) << "the click goes no further";
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(icon.x, icon.y));
  ScreenshotWithinFocusPeriod("chart_view_pinned_popup.png");

  popup->OnLButtonDown(popup->GetCloseBoxRect().CenterPoint());
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(m_view->m_nPinnedIndex, -1) << "closing the pinned popup removes the pinned icon";
}

TEST_F(ChartViewHover, ScrollingMovesAPinnedPopupWithTheDocumentAndHidesAnUnpinnedOne) {
  const int first = VisibleEvent(-1);
  const CPoint icon = ShowIconOf(first);
  Hover(icon);
  ASSERT_TRUE(m_view->ShowEventPopup(false));
  CEventInfoPopup* popup = m_view->GetEventPopup();
  m_view->OnScrollBy(CSize(0, 20));
  EXPECT_FALSE(popup->IsShown());

  m_view->ScrollToPosition(CPoint(0, 0));
  const CPoint again = ShowIconOf(first);
  Hover(again);
  ASSERT_TRUE(m_view->ShowEventPopup(true));
  const CRect before = popup->GetWindowRect();
  const CPoint origin = m_view->GetDocumentOriginOnScreen();
  // Painted at once: on a virtual display no window holds the focus, and the popup's focus timer would
  // close it at the next pass of the events.
  m_view->OnScrollBy(CSize(0, 20));
  m_view->UpdateWindow();
  const CPoint moved = m_view->GetDocumentOriginOnScreen();
  ASSERT_NE(moved, origin);
  EXPECT_TRUE(popup->IsPinned());
  EXPECT_EQ(popup->GetWindowRect(), before + CPoint(moved.x - origin.x, moved.y - origin.y));
}

TEST_F(ChartViewHover, TheIconIsBlendedIntoTheBackBufferLeavingItsMagentaOut) {
  const int first = VisibleEvent(-1);
  ShowIconOf(first);
  CRect icon = m_view->m_rcHoverIcon;
  m_view->ScreenToClient(reinterpret_cast<LPPOINT>(&icon.left));
  m_view->ScreenToClient(reinterpret_cast<LPPOINT>(&icon.right));
  ASSERT_FALSE(icon.IsRectEmpty());
  // The icon's corner is magenta: the chart shows through; its middle is the mark's blue blended in.
  EXPECT_NE(mfctest::ScreenPixel(*m_view, icon.TopLeft()), RGB(255, 0, 255));
  const COLORREF middle = mfctest::ScreenPixel(*m_view, CPoint(icon.left + 4, icon.top + 11));
  EXPECT_LT(GetRValue(middle), 200);
  EXPECT_GT(GetBValue(middle), GetRValue(middle));
}

}  // namespace
}  // namespace frametest
