// The time-line view's hover over the sample chart, its timers fired by the test: the icon follows the
// hovered event only when the move timer fires, the popup opens from the icon unpinned or, by a click,
// pinned, a pinned popup follows the scrolled document, and the icon is blended into the back buffer;
// resting on a document icon opens the menu of its files, which closes once the pointer leaves it.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/mainwnd/event_info_popup.h"
#include "app/mainwnd/vuvazova_view.h"
#include "core/engine/doc_list.h"
#include "core/engine/graphic_event.h"
#include "core/engine/report_engine.h"
#include "core/events/attachment.h"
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

// Ends the test program when a tracked menu's wait has not returned in time, so that a fault fails the
// run instead of hanging it.
class TrackedMenuDeadline {
 public:
  TrackedMenuDeadline()
      : m_thread([this] {
          std::unique_lock<std::mutex> lock(m_mutex);
          if (m_done.wait_for(lock, std::chrono::seconds(30), [this] { return m_returned; })) return;
          std::fputs("a tracked menu never returned\n", stderr);
          std::_Exit(EXIT_FAILURE);
        }) {}
  ~TrackedMenuDeadline() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_returned = true;
    }
    m_done.notify_one();
    m_thread.join();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_returned = false;
  std::thread m_thread;
};

// Watches the document-icon menus from inside their waits. While armed it notes what the menu shows,
// then puts the pointer just within the slack around its items and later well beyond it, for the view's
// own timer to close the menu (or, when told so, ends it at once); whatever popup is still open after a
// few seconds is ended here all the same. A menu
// the real pointer's hover opened while not armed is ended at once.
class DocIconMenuWatch : public wxTimer {
 public:
  explicit DocIconMenuWatch(CBaseChartView& view) : m_view(view) { Start(kTick); }

  void Notify() override {
    const bool open = m_view.m_IconMenu.GetWx() && m_view.IsHoverMenuOpen();
    if (!m_armed) {
      if (open) CMenu::EndMenu();
      return;
    }
    ++m_ticks;
    if (!m_shown && open) {
      m_shown = true;
      m_shownAt = m_ticks;
      m_bounds = m_view.GetMenuBoundingRect(m_view.m_IconMenu);
      for (int i = 0; i < m_view.m_IconMenu.GetMenuItemCount(); ++i)
        m_labels.push_back(m_view.m_IconMenu.GetMenuString(m_view.m_IconMenu.GetMenuItemID(i)).str());
      m_closeTimer = m_view.GetTimerInterval(CBaseChartView::kHoverMenuTimer);
      if (m_endOnceNoted) {
        CMenu::EndMenu();
        return;
      }
      mfctest::Screenshot("chart_view_doc_icon_menu.png");
      Move(CBaseChartView::kHoverMenuSlack - 4);
    } else if (m_shown && m_ticks == m_shownAt + kWithinSlackTicks) {
      m_openWithinSlack = open;
      Move(CBaseChartView::kHoverMenuSlack + 30);
    }
    // Whatever popup is shown by then, the view's own menu too, is ended.
    if (m_ticks >= kGiveUpTicks) {
      m_forced = m_forced || open;
      CMenu::EndMenu();
    }
  }

  static constexpr int kTick = 50, kWithinSlackTicks = 14, kGiveUpTicks = 100;
  CBaseChartView& m_view;
  bool m_armed = false, m_endOnceNoted = false;
  int m_ticks = 0, m_shownAt = 0;
  bool m_shown = false, m_openWithinSlack = false, m_forced = false;
  CRect m_bounds;
  std::vector<std::wstring> m_labels;
  UINT m_closeTimer = 0;

 private:
  // The pointer beside the items' right edge, by the distance.
  void Move(int beyond) {
    wxUIActionSimulator().MouseMove(m_bounds.right + beyond, m_bounds.CenterPoint().y);
  }
};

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

  // The first visible event given two linked documents and no other files, the chart laid out and
  // painted again; its document icon's client middle.
  CPoint DocumentIconOfLinkedEvent(int index, cEVENT*& linked) {
    const cEVENT* event = Chart().Bros(index).GetEvent();
    const int32_t at = event ? Doc()->m_events.Offset(event) : -1;
    if (at < 0) return CPoint(-1, -1);
    linked = &Doc()->m_events[at];
    linked->Attachments().Clear();
    for (const wchar_t* path : {L"/cases/first.pdf", L"/cases/second.pdf"}) {
      CAttachment attachment;
      attachment.m_szPath = path;
      attachment.m_DocType = CAttachment::kDocument;
      linked->Attachments().Insert(attachment);
    }
    for (int n = 0; n < Doc()->m_events.m_ChartStack->Length(); ++n) Doc()->RelayoutChart(n);
    m_view->Invalidate();
    m_view->UpdateWindow();
    mfctest::Pump(100);
    for (int i = 0; i < Chart().BrosLength(); ++i) {
      CGBaseEvent& shown = Chart().Bros(i);
      if (shown.GetEvent() != linked) continue;
      const CTRect<double>& icon = shown.GetDocList().IconRect(CGDocList::DOC_TYPE(CAttachment::kDocument));
      return m_view->ChartRectToClient(icon).CenterPoint();
    }
    return CPoint(-1, -1);
  }

  // The pointer on the document icon of the first visible event, given its files as above; the icon's
  // client middle, (-1, -1) when there is none.
  CPoint PointerOnDocumentIcon(cEVENT*& linked) {
    const CPoint icon = DocumentIconOfLinkedEvent(VisibleEvent(-1), linked);
    if (icon == CPoint(-1, -1)) return icon;
    CPoint screen = icon;
    m_view->ClientToScreen(&screen);
    PointerTo(screen);
    return icon;
  }
  CPoint PointerOnDocumentIcon() {
    cEVENT* linked = nullptr;
    return PointerOnDocumentIcon(linked);
  }
  // Off the view, so that no hover of the real pointer opens a menu of its own later.
  void PointerOffTheView() {
    CPoint away(-5, -5);
    m_view->ClientToScreen(&away);
    PointerTo(away);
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

// The right button's selection, before its menu shows, hides an unpinned popup and leaves a pinned one.
TEST_F(ChartViewHover, ARightClickHidesAnUnpinnedPopupAndLeavesAPinnedOne) {
  const int first = VisibleEvent(-1);
  for (const bool pinned : {false, true}) {
    const CPoint icon = ShowIconOf(first);
    Hover(icon);
    ASSERT_TRUE(m_view->ShowEventPopup(pinned)) << pinned;
    CEventInfoPopup* popup = m_view->GetEventPopup();
    ASSERT_TRUE(popup->IsShown()) << pinned;
    m_view->UpdateWindow();
    m_view->SelectForContextMenu(Middle(first));
    EXPECT_EQ(popup->IsShown(), pinned) << pinned;
    EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kPopupDelayTimer), 0u) << pinned;
  }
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

// Resting on a document icon opens, at timer 1026, the menu of that type's files; with the pointer
// within ten pixels of the items it stays, beyond them timer 1027 closes it. An icon whose files are gone
// opens none.
TEST_F(ChartViewHover, ADocumentIconOpensTheMenuOfItsFilesUntilThePointerLeavesIt) {
  const struct {
    const char* name;
    bool filesKept;
    std::vector<std::wstring> items;
  } cases[] = {{"two documents", true, {L"/cases/first.pdf", L"/cases/second.pdf"}},
               {"files gone since the icon was drawn", false, {}}};
  TrackedMenuDeadline deadline;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocIconMenuWatch watch(*m_view);
    cEVENT* linked = nullptr;
    const CPoint icon = PointerOnDocumentIcon(linked);
    ASSERT_NE(icon, CPoint(-1, -1));
    if (!c.filesKept) linked->Attachments().Clear();
    m_view->m_nHoverDocType = CBaseChartView::kNoDocType;
    ASSERT_TRUE(m_view->TrackDocIconHover(0, icon, &Chart(), 0, INT_MAX));
    EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kDocIconTimer), 500u);

    watch.m_armed = true;
    m_view->OnChartTimer(CBaseChartView::kDocIconTimer);
    watch.m_armed = false;
    EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kDocIconTimer), 0u);
    EXPECT_EQ(watch.m_shown, !c.items.empty());
    EXPECT_EQ(watch.m_labels, c.items);
    EXPECT_FALSE(watch.m_forced) << "the view's own timer closes the menu";
    if (watch.m_shown) {
      EXPECT_EQ(watch.m_closeTimer, 250u);
      EXPECT_TRUE(watch.m_openWithinSlack);
    }
    EXPECT_FALSE(m_view->IsHoverMenuOpen());
    EXPECT_EQ(m_view->m_IconMenu.GetWx(), nullptr);
    PointerOffTheView();
    m_view->CloseHoverMenu();
  }
}

// A right click on a document icon opens that icon's menu instead of the view's own, and the click's
// point becomes the view's last mouse-down point; during a drag or a rubber band it opens nothing.
TEST_F(ChartViewHover, ARightClickOnADocumentIconOpensTheMenuOfItsFilesUnlessADragIsUnderWay) {
  const struct {
    const char* name;
    bool tracking, rubberBand, opens;
  } cases[] = {{"no drag", false, false, true}, {"an object drag", true, false, false}, {"a rubber band", false, true, false}};
  TrackedMenuDeadline deadline;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocIconMenuWatch watch(*m_view);
    const CPoint icon = PointerOnDocumentIcon();
    ASSERT_NE(icon, CPoint(-1, -1));
    m_view->CloseHoverMenu();
    m_view->m_ptDown = CPoint(-5, -5);
    m_view->m_bTracking = c.tracking;
    m_view->m_bRubberBand = c.rubberBand;

    watch.m_endOnceNoted = true;
    watch.m_armed = true;
    m_view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(icon.x, icon.y));
    watch.m_armed = false;
    m_view->m_bTracking = m_view->m_bRubberBand = false;
    EXPECT_EQ(watch.m_shown, c.opens);
    if (c.opens) {
      EXPECT_EQ(watch.m_labels, (std::vector<std::wstring>{L"/cases/first.pdf", L"/cases/second.pdf"}));
      EXPECT_FALSE(watch.m_forced);
      EXPECT_EQ(m_view->m_ptDown, icon);
    } else {
      EXPECT_EQ(m_view->m_ptDown, CPoint(-5, -5));
    }
    EXPECT_EQ(m_view->m_IconMenu.GetWx(), nullptr);
    PointerOffTheView();
  }
}

}  // namespace
}  // namespace frametest
