// The flag chart view's context menus and break highlight on the sample case's events.
#include <gtest/gtest.h>

#include <wx/dnd.h>
#include <wx/window.h>

#include "core/axis/device_axis.h"
#include "core/devices/image_layer.h"
#include "core/engine/flag_chart.h"
#include "platform/mfc/menu.h"
#include "platform/ui/clipboard.h"
#include "tests/app/mainwnd/flag_chart_view_fixture.h"

namespace flag_view {
namespace {

// Checks the context menus the view chooses, a file dropped on it, and the highlighting and
// insertion of axis breaks. The menu and drop tests work on the sample case, the break tests on
// the new document with events that leave a gap. Where the gap falls in pixels depends on the
// layout, so the break tests sweep along the axis until the view answers.
class FlagMenus : public FlagChartViewTest {
 protected:
  void SetUp() override {
    FlagChartViewTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Makes a second flag chart, now on the sample case; the view from the base SetUp is kept,
    // because MakeFlagChart creates one only when there is none.
    OpenSampleFlagChart();
  }
  ui::ScriptedClipboard m_flagClipboard;
};

TEST_F(FlagMenus, TheEventsAndTheBackgroundHaveTheirOwnMenus) {
  CMenu timeScale;
  m_flag->m_Selection.SelectFlagEvent(&Flag(0), false);
  CMenu* menu = m_flag->ChooseContextMenu(timeScale);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuItemID(0), 12977u) << "Format Event...";
  EXPECT_EQ(menu->GetMenuItemID(4), 12820u) << "Hide";

  m_flag->m_Selection.Clear();
  menu = m_flag->ChooseContextMenu(timeScale);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuItemID(5), 13189u) << "Connectors...";
  CMenu* categories = menu->GetSubMenu(15);
  ASSERT_NE(categories, nullptr) << "Select Category is item 15";
  // Items count from 0, so the last one is at the count less 1.
  EXPECT_EQ(categories->GetMenuItemID(categories->GetMenuItemCount() - 1), 13207u) << "Unassigned";
  // GetMenuState answers -1 for a command the menu does not hold.
  EXPECT_EQ(menu->GetMenuState(12831, MF_BYCOMMAND), static_cast<UINT>(-1)) << "no grid lines here";
}

TEST_F(FlagMenus, AFileDroppedOnTheViewBecomesAPictureOfTheFlagChart) {
  _BITMAPHANDLE bitmap{};
  ASSERT_EQ(L_CreateBitmap(&bitmap, sizeof(bitmap), 0, 40, 30, 24, 0), 1);
  const std::wstring path = m_folder.Wide("flag.bmp");
  ASSERT_EQ(L_SaveFile(path.c_str(), &bitmap, kImageBmp, 24, 0), 1);
  // The drop passes only a path, so the bitmap in memory can go once the file is written.
  L_FreeBitmap(&bitmap);
  // Gives null when the window has no drop target or one that does not take files, which the next
  // line catches.
  auto* target = dynamic_cast<wxFileDropTarget*>(m_flag->GetWx()->GetDropTarget());
  ASSERT_NE(target, nullptr);
  const int32_t before = Flags()->GetImages().Length();
  wxArrayString names;
  names.Add(wxString(path));
  // Calls the target directly at client point 100, 80, so no real drag is needed.
  EXPECT_TRUE(target->OnDropFiles(100, 80, names));
  EXPECT_EQ(Flags()->GetImages().Length(), before + 1);
}

// A flag chart of events that leave a gap on the time axis.
class FlagHighlight : public FlagChartViewTest {
 protected:
  void SetUp() override {
    FlagChartViewTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    AddGapEvents();
    m_flag->OnChartChanged();
  }
};

TEST_F(FlagHighlight, OnlyTheFirstAxisIsHighlighted) {
  CDeviceAxis& axis = Flags()->GetAxis();
  m_flag->m_Selection.SelectAxis(&axis, false);
  CRect band = m_flag->ChartRectToClient(axis);
  // The loop below needs left to be less than right.
  band.NormalizeRect();
  CTRect<double> first, second;
  // Steps two pixels at a time and stops at the first highlight: a band from 10 to 20 is tried at
  // 11, 13, 15, 17 and 19.
  for (int x = band.left + 1; x < band.right && first.Width() == 0; x += 2) {
    m_flag->OnChartMouseMove(0, CPoint(x, band.CenterPoint().y));
    m_flag->GetBreakHighlightRects(first, second);
  }
  ASSERT_GT(first.Width(), 0);
  EXPECT_EQ(first.top, axis.top);
  EXPECT_EQ(first.bottom, axis.bottom);
  // Off the axis the highlight goes.
  m_flag->OnChartMouseMove(0, CPoint(band.CenterPoint().x, band.top - 30));
  // The rectangle still holds the last highlight, so the call itself has to empty it.
  m_flag->GetBreakHighlightRects(first, second);
  EXPECT_EQ(first.Width(), 0);
}

// The flag chart lays its flags out again around a break: inserting one at the menu's point is still one
// step that undo takes back and redo makes again.
TEST_F(FlagHighlight, AnInsertedBreakIsOneUndoStep) {
  // The events added in SetUp must not count as steps, or the second Undo would find one.
  RestartJournal();
  CRect band = m_flag->ChartRectToClient(Flags()->GetAxis());
  band.NormalizeRect();
  bool found = false;
  for (int x = band.left + 1; x < band.right && !found; x += 2) {
    m_flag->m_ptContext = CPoint(x, band.CenterPoint().y);
    // With true the call only asks whether a break fits at the point: after the command the axis
    // has one break, not two.
    found = m_flag->InsertBreakAt(m_flag->m_ptContext, true);
  }
  ASSERT_TRUE(found);
  // The command inserts at m_ptContext, which the loop left at the point that was accepted.
  m_flag->SendMessage(WM_COMMAND, 13289, 0);
  ASSERT_EQ(Flags()->GetAxis().GetBreaks().Length(), 1);
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(Flags()->GetAxis().GetBreaks().Length(), 0);
  EXPECT_FALSE(m_walker.Undo()) << "one step";
  ASSERT_TRUE(m_walker.Redo());
  EXPECT_EQ(Flags()->GetAxis().GetBreaks().Length(), 1);
}

}  // namespace
}  // namespace flag_view
