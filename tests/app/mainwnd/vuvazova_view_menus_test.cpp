// The time-line view's context menus, time-scale menu and breaks, double click and keyboard on the
// sample case.
#include <gtest/gtest.h>

#include <optional>

#include "app/dialogs/stand_in_dialog.h"
#include "app/format/preferences_dlg.h"
#include "core/axis/device_axis.h"
#include "core/engine/annotation.h"
#include "core/engine/legend.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/menu.h"
#include "platform/ui/clipboard.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"

namespace timeline_view {
namespace {

class TimelineMenus : public TimelineSampleTest {
 protected:
  void TearDown() override {
    SetStandInAnswer(nullptr);
    TimelineViewTest::TearDown();
  }
  // The client point at the middle of an object's rectangle.
  CPoint ClientCentre(const CTRect<double>& rect) { return m_view->ChartRectToClient(rect).CenterPoint(); }
  // The first point along the middle of the time axis where a break can be inserted, or deleted.
  std::optional<CPoint> BreakPoint(bool existing) {
    CRect axis = m_view->ChartRectToClient(Chart()->GetAxis());
    axis.NormalizeRect();
    for (int x = axis.left + 1; x < axis.right; x += 2) {
      const CPoint point(x, axis.CenterPoint().y);
      if (existing ? m_view->DeleteBreakAt(point, true) : m_view->InsertBreakAt(point, true)) return point;
    }
    return std::nullopt;
  }
  bool Has(CMenu& menu, UINT id) { return menu.GetMenuState(id, MF_BYCOMMAND) != static_cast<UINT>(-1); }
  bool Greyed(CMenu& menu, UINT id) { return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
  bool Checked(CMenu& menu, UINT id) { return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
  ui::ScriptedClipboard m_clipboard;
};

TEST_F(TimelineMenus, TheMenuFollowsWhatTheClickSelects) {
  CGVuvaZova& chart = *Chart();
  CMenu timeScale;
  // An event: the event popup, its caption-position marks set by the view's own update handlers.
  Event(2).SetTextPos(ETP_LEFT);
  m_view->SelectForContextMenu(ClientCentre(Event(2).GetNode()));
  ASSERT_EQ(m_view->m_Selection.m_BarEvents.Length(), 1);
  CMenu* menu = m_view->ChooseContextMenu(timeScale);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuItemID(0), 12977u) << "Format Event...";
  CMenu* positions = menu->GetSubMenu(4);
  ASSERT_NE(positions, nullptr);
  EXPECT_TRUE(Checked(*positions, 13359)) << "Left of Event";
  EXPECT_FALSE(Checked(*positions, 13357));

  // The title: the title menu.
  m_view->m_Selection.Clear();
  m_view->SelectForContextMenu(ClientCentre(chart.GetTitle()));
  menu = m_view->ChooseContextMenu(timeScale);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuItemID(0), 12826u) << "Format Title...";

  // The background: the chart menu, Border and Gridlines as the sample's chart has them (a new chart's
  // defaults), Paste greyed without a picture on the clipboard, the categories filled in at item 14.
  m_view->m_Selection.Clear();
  menu = m_view->ChooseContextMenu(timeScale);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuItemID(0), 57637u) << "Paste";
  EXPECT_TRUE(Checked(*menu, 12997));
  EXPECT_TRUE(Checked(*menu, 12831));
  EXPECT_TRUE(Greyed(*menu, 57637));
  CMenu* categories = menu->GetSubMenu(14);
  ASSERT_NE(categories, nullptr);
  const int32_t count = m_doc->m_events.m_Categories.Length();
  EXPECT_EQ(categories->GetMenuItemCount(), count > 1 ? count + 1 : 1);
  EXPECT_EQ(categories->GetMenuItemID(categories->GetMenuItemCount() - 1), 13207u) << "Unassigned";
}

// A new document whose events leave a gap on the time axis.
class TimelineBreaks : public TimelineMenus {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped()) return;
    AddGapEvents();
    RestartJournal();
  }
};

TEST_F(TimelineBreaks, TheTimeScaleMenuOffersTheBreakAtItsPointAndADeletionIsOneStep) {
  const std::optional<CPoint> free = BreakPoint(false);
  ASSERT_TRUE(free) << "the gap between 2001 and 2004 takes a break";
  m_view->m_Selection.SelectAxis(&Chart()->GetAxis(), false);
  CMenu before;
  m_view->BuildTimeScaleMenu(before, *free);
  EXPECT_TRUE(Has(before, 13289));
  EXPECT_FALSE(Greyed(before, 13289));
  EXPECT_FALSE(Has(before, 13290));
  EXPECT_FALSE(m_doc->IsModified()) << "building the menu changes nothing";

  m_view->m_ptContext = *free;
  Command(13289);
  EXPECT_EQ(Chart()->GetAxis().GetBreaks().Length(), 1);
  EXPECT_TRUE(m_doc->IsModified());
  // The chart is laid out again with the break: the break lies where the axis now shows it.
  const std::optional<CPoint> onBreak = BreakPoint(true);
  ASSERT_TRUE(onBreak);
  CMenu over;
  m_view->BuildTimeScaleMenu(over, *onBreak);
  EXPECT_TRUE(Has(over, 13290)) << "over the break";
  EXPECT_FALSE(Has(over, 13289));

  // Left of the chart's first date no break can start.
  CRect axis = m_view->ChartRectToClient(Chart()->GetAxis());
  axis.NormalizeRect();
  CMenu outside;
  m_view->BuildTimeScaleMenu(outside, CPoint(axis.left - 20, axis.CenterPoint().y));
  EXPECT_TRUE(Greyed(outside, 13289));

  m_view->m_ptContext = *onBreak;
  Command(13290);
  EXPECT_EQ(Chart()->GetAxis().GetBreaks().Length(), 0);
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(Chart()->GetAxis().GetBreaks().Length(), 1) << "one undo brings the break back";
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(Chart()->GetAxis().GetBreaks().Length(), 0) << "the next undo takes back the insertion";
  EXPECT_FALSE(m_walker.Undo()) << "two commands, two steps";
}

TEST_F(TimelineBreaks, AnInsertedBreakIsOneUndoStep) {
  const std::optional<CPoint> free = BreakPoint(false);
  ASSERT_TRUE(free);
  m_view->m_ptContext = *free;
  Command(13289);
  ASSERT_EQ(Chart()->GetAxis().GetBreaks().Length(), 1);
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(Chart()->GetAxis().GetBreaks().Length(), 0) << "one undo removes the break";
  EXPECT_FALSE(m_walker.Undo()) << "the insertion was the only step";
  ASSERT_TRUE(m_walker.Redo());
  EXPECT_EQ(Chart()->GetAxis().GetBreaks().Length(), 1) << "redo brings it back";
  EXPECT_FALSE(m_walker.Redo());
}

TEST_F(TimelineMenus, ADoubleClickOnTheLegendFormatsTheLegend) {
  CGLegend& legend = Chart()->GetLegend();
  ASSERT_TRUE(legend.IsVisible());
  CString caption;
  SetStandInAnswer([&caption](UINT, CStandInDialog& dialog) -> INT_PTR {
    caption = dynamic_cast<cPreferencesDlg&>(dialog).m_strCaption;
    return IDCANCEL;
  });
  const CPoint point = ClientCentre(legend);
  m_view->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(point.x, point.y));
  EXPECT_EQ(m_view->m_Selection.m_Legends.Length(), 1);
  EXPECT_FALSE(caption.IsEmpty()) << "the Format dialog was shown";
}

TEST_F(TimelineMenus, ShiftArrowsMoveTheSelectionFivePixelsAPressAndTheReleaseAppliesItAsOneChange) {
  CGEVENT& event = Event(2);
  m_view->m_Selection.SelectBarEvent(&event, false);
  m_view->ReloadSelectionHandles();
  const CTRect<double> before = event.GetNode();
  {
    mfc_detail::HeldModifiers shift(false, true, false);
    m_view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    m_view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(event.GetNode().top, before.top) << "only the frames move while the key is held";
    m_view->SendMessage(WM_KEYUP, VK_DOWN, 0);
  }
  // Across, the layout puts a bar event back at its dates; down it stays where it was moved.
  EXPECT_NEAR(event.GetNode().top - before.top, 10.0 / 96, 0.02) << "5 pixels a press";
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_NEAR(event.GetNode().top, before.top, 1e-9);
  EXPECT_FALSE(m_walker.Undo()) << "one chart change";
}

TEST_F(TimelineMenus, PageDownMovesFivePixelsWithoutShift) {
  CGEVENT& event = Event(5);
  m_view->m_Selection.SelectBarEvent(&event, false);
  m_view->ReloadSelectionHandles();
  const CTRect<double> before = event.GetNode();
  m_view->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  m_view->SendMessage(WM_KEYUP, VK_NEXT, 0);
  EXPECT_NEAR(event.GetNode().top - before.top, 5.0 / 96, 0.02);
}

TEST_F(TimelineMenus, WithTheAxisSelectedLeftAndRightStretchTheTimeScale) {
  m_view->m_Selection.SelectAxis(&Chart()->GetAxis(), false);
  const double start = Chart()->GetChartRect().right;
  m_view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  const double expanded = Chart()->GetChartRect().right;
  EXPECT_GT(expanded, start);
  m_view->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_LT(Chart()->GetChartRect().right, expanded);
}

TEST_F(TimelineMenus, WithNothingSelectedArrowsScrollAndCtrlWheelZooms) {
  m_view->SetZoom(3.0);
  Settle();
  const CPoint start = m_view->GetScrollPosition();
  m_view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  m_view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  const CPoint scrolled = m_view->GetScrollPosition();
  EXPECT_GT(scrolled.x, start.x);
  EXPECT_GT(scrolled.y, start.y);

  const double zoom = m_view->GetZoom();
  m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), 0);
  EXPECT_NE(m_view->GetZoom(), zoom) << "Ctrl with the wheel zooms";
}

}  // namespace
}  // namespace timeline_view
