// The event grid through the main window's Undo and Redo: the grid's rows follow the events of every
// kind of change, the current cell returns to the committed one, and hand-set row heights come and go
// as single steps.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/grid/columns_collection.h"
#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/resources/resource_ids.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/events/event_extras.h"
#include "tests/app/mainwnd/main_frame_fixture.h"

namespace frametest {
namespace {

// Changes a copy of the sample document in several ways, sends Undo and Redo to the main window as
// commands, and compares the grid with the document after each one. Event names are read both from
// the event list and from the grid's cells, so a row that drifts from its event shows as a
// mismatch. Each change in the first test opens its own transaction, so that a single Undo takes
// back exactly that change.
constexpr int32_t kEventsCode = 3;
constexpr UINT kAllRowHeightsCommand = 12912;

class GridUndo : public MainFrameTest {
 protected:
  void Undo() { Frame().SendMessage(WM_COMMAND, ID_UNDO); }
  void Redo() { Frame().SendMessage(WM_COMMAND, ID_REDO); }
  MyCug& Grid() { return *Frame().GetEntryView()->GetGrid(); }
  static std::wstring NameOf(const cEVENT& event) {
    std::wstring name;
    event.Get(KcxTypes::EP_NAME, name);
    return name;
  }
  // Unlike the grid's rows, this list includes recurring instances, so a change to an instance
  // shows up here although no row shows it.
  std::vector<std::wstring> Names() {
    std::vector<std::wstring> names;
    const EVENT_ARRAY& events = Doc()->m_events;
    for (int32_t i = 0; i < events.Length(); ++i) names.push_back(NameOf(events[i]));
    return names;
  }
  // The grid shows each event that is not an instance, in list order, then the blank row.
  void ExpectRowsShowTheEvents() {
    std::vector<std::wstring> shown;
    const EVENT_ARRAY& events = Doc()->m_events;
    for (int32_t i = 0; i < events.Length(); ++i)
      if (events[i].IsNotRecurringInstance()) shown.push_back(NameOf(events[i]));
    // An assertion, because the loop below reads a cell for each expected row; three shown events
    // need four rows.
    ASSERT_EQ(Grid().GetNumberRows(), static_cast<long>(shown.size()) + 1);
    const int col = Doc()->m_columns.PositionOfVisibleColumn(KcxTypes::EP_NAME);
    for (size_t row = 0; row < shown.size(); ++row)
      EXPECT_EQ(std::wstring(Grid().QuickGetText(col, static_cast<long>(row))), shown[row]) << row;
  }
  // Drags the bottom border of the top row by dy in the first column.
  void DragTopRow(int dy) {
    CWnd* area = Grid().GetGridWnd();
    // The y equal to the top row's height lies on its bottom border, and half the column's width
    // keeps x clear of the column borders.
    const int x = Grid().GetColWidth(Grid().GetLeftCol()) / 2, y = Grid().GetRowHeight(Grid().GetTopRow());
    area->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    area->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    area->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + dy));
    area->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y + dy));
  }
};

TEST_F(GridUndo, EveryChangeOfTheEventsOrATitleKeepsTheRowsWithTheEventsThroughUndoAndRedo) {
  Start({SampleCopy()});
  CYarnlogDoc& doc = *Doc();
  EVENT_ARRAY& events = doc.m_events;
  ASSERT_GT(events.Length(), 6);
  // A recurring instance at the end: a row of no event.
  cEVENT instance;
  instance.Set(KcxTypes::EP_NAME, std::wstring(L"Instance"));
  instance.ChangeExtras().m_nSeries = 7;
  instance.ChangeExtras().m_RecurrencePattern[0] = 0;
  // This goes straight into the array, past the document, so the grid is then told by hand to
  // rebuild its order and its row count.
  events.Insert(instance);
  Grid().EventsReordered();
  Grid().SetNumberRows(Grid().CountGridEvents() + 1);

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const auto replaced = [&](int32_t index, const wchar_t* name) {
    cEVENT changed(events[index]);
    changed.Set(KcxTypes::EP_NAME, std::wstring(name));
    events.jstartTransaction();
    doc.ReplaceEvent(index, changed, true);
  };
  // The cases share one document and each ends redone, so the indexes refer to the list that the
  // earlier cases left.
  const std::vector<Case> cases{
      {"insert",
       [&] {
         cEVENT added;
         added.Set(KcxTypes::EP_NAME, std::wstring(L"Inserted"));
         events.jstartTransaction();
         doc.InsertEvent(added, true, -1);
       }},
      {"replace", [&] { replaced(1, L"Replaced"); }},
      {"remove one",
       [&] {
         events.jstartTransaction();
         doc.RemoveEvent(2, true);
       }},
      {"remove several",
       [&] {
         ARRAY<int32_t> indexes(1);
         for (int32_t index : {1, 3, 5}) indexes.Insert(index);
         events.jstartTransaction();
         doc.RemoveEvents(indexes, true);
       }},
      {"instance",
       [&] {
         int32_t at = 0;
         while (events[at].IsNotRecurringInstance()) ++at;
         replaced(at, L"Instance changed");
       }},
      {"column title",
       [&] {
         Grid().jstartTransaction();
         // The state must be journaled on both sides of the title change: Undo needs the old title
         // and Redo the new one.
         Grid().JournalGridState(JOURNAL_BEFORE, kEventsCode);
         doc.m_columns.GetColumnByID(KcxTypes::EP_NAME)->SetTitle(L"What happened");
         Grid().JournalGridState(JOURNAL_AFTER, kEventsCode);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::wstring> before = Names();
    const std::wstring title = doc.m_columns.GetColumnByID(KcxTypes::EP_NAME)->GetTitle();
    // The commit cell is set only around the change; column 2, row 0 is where both Undo and Redo
    // must return.
    Grid().SetCommitCell(2, 0);
    c.change();
    Grid().SetCommitCell(-1, -1);
    const std::vector<std::wstring> after = Names();
    const std::wstring changedTitle = doc.m_columns.GetColumnByID(KcxTypes::EP_NAME)->GetTitle();
    ExpectRowsShowTheEvents();

    for (bool undo : {true, false}) {
      SCOPED_TRACE(undo ? "undo" : "redo");
      // Moves the current cell away first, otherwise the position checks below would pass even if
      // nothing restored it.
      Grid().GotoCell(4, 1);
      undo ? Undo() : Redo();
      EXPECT_EQ(Names(), undo ? before : after);
      EXPECT_EQ(doc.m_columns.GetColumnByID(KcxTypes::EP_NAME)->GetTitle(), undo ? title : changedTitle);
      ExpectRowsShowTheEvents();
      EXPECT_EQ(Grid().GetCurrentCol(), 2) << "the commit cell";
      EXPECT_EQ(Grid().GetCurrentRow(), 0);
    }
  }
}

TEST_F(GridUndo, HandSetRowHeightsAreUndoneAndRedoneAsOneStepEach) {
  Start({SampleCopy()});
  CYarnlogDoc& doc = *Doc();
  MyCug& grid = Grid();
  ASSERT_TRUE(doc.m_rowHeights.empty());
  // Measured before the drag, while no height is set by hand, as the value that undoing must bring
  // back.
  const int automatic = grid.GetRowHeight(0);

  DragTopRow(30);
  // The grid limits heights, so the expected value is clamped too: an automatic height of 20 would
  // give 50 before the limits apply.
  const int dragged = grid.ClampRowHeight(automatic + 30);
  EXPECT_EQ(grid.GetManualRowHeight(0), dragged);
  Undo();
  EXPECT_TRUE(doc.m_rowHeights.empty());
  EXPECT_EQ(grid.GetRowHeight(0), automatic) << "the rows are measured again";
  Redo();
  EXPECT_EQ(grid.GetManualRowHeight(0), dragged);
  EXPECT_EQ(grid.GetRowHeight(0), dragged);

  grid.AutoAdjustRowHeight(0);
  // A manual height of -1 means that the row has none.
  EXPECT_EQ(grid.GetManualRowHeight(0), -1);
  EXPECT_EQ(grid.GetRowHeight(0), automatic);
  Undo();
  EXPECT_EQ(grid.GetManualRowHeight(0), dragged);
  EXPECT_EQ(grid.GetRowHeight(0), dragged);

  // Written directly into the map, with no undo step of its own. With the dragged row 0 there are
  // now two entries, so a single Undo has to restore more than one row.
  doc.m_rowHeights[1] = 60;
  const std::map<int32_t, int32_t> stored = doc.m_rowHeights;
  Frame().SendMessage(WM_COMMAND, kAllRowHeightsCommand);
  EXPECT_TRUE(doc.m_rowHeights.empty());
  Undo();
  EXPECT_EQ(doc.m_rowHeights, stored) << "all of them in one step";
}

}  // namespace
}  // namespace frametest
