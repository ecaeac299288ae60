// The event grid's rows against counting the shown events, its selection hand-over to the document, its
// redraw after undo and redo, the wheel and the empty grid's prompt.
#include <random>
#include <set>

#include "app/grid/columns_collection.h"
#include "platform/mfc/message_ids.h"
#include "platform/text/encoding.h"
#include "tests/support/reference.h"
#include "tests/app/grid/my_cug_fixture.h"

namespace grid_test {
namespace {

// The definitions the index lists must agree with, by counting.
int CountedRow(const EVENT_ARRAY& events, int index) {
  // An index outside the array and a recurring instance both have no row, which is -1.
  if (index < 0 || index >= events.Length() || !events[index].IsNotRecurringInstance()) return -1;
  int row = 0;
  // The row is the number of shown events before this one. In plain, instance, plain the event at
  // index 2 is in row 1.
  for (int i = 0; i < index; ++i) row += events[i].IsNotRecurringInstance() ? 1 : 0;
  return row;
}

int CountedEvent(const EVENT_ARRAY& events, long rowCount, long row) {
  // The last row is the blank one, so it has no event, just like rows outside the grid.
  if (row < 0 || row >= rowCount - 1) return -1;
  // The counter moves only for shown events, since the right side of the && is skipped for
  // instances. In plain, master, instance, instance, plain row 2 is the event at index 4.
  for (int i = 0, seen = 0; i < events.Length(); ++i)
    if (events[i].IsNotRecurringInstance() && seen++ == row) return i;
  return -1;
}

// Both directions are checked for every valid value and for one step outside at either end, from
// -1 to the count itself. A failed ASSERT leaves only this function, so a caller that must stop as
// well has to wrap the call in ASSERT_NO_FATAL_FAILURE.
void ExpectCountedMapping(const MyCug& grid, EVENT_ARRAY& events) {
  int shown = 0;
  for (int i = -1; i <= events.Length(); ++i) {
    ASSERT_EQ(grid.EventIndexToRow(i), CountedRow(events, i)) << "event " << i;
    if (i >= 0 && i < events.Length() && events[i].IsNotRecurringInstance()) ++shown;
  }
  ASSERT_EQ(grid.CountGridEvents(), shown);
  const long rows = grid.GetNumberRows();
  for (long row = -1; row <= rows; ++row) {
    const int index = CountedEvent(events, rows, row);
    ASSERT_EQ(grid.RowToEventIndex(row), index) << "row " << row;
    // Compares addresses: the grid must hand out the document's own event and not a copy.
    ASSERT_EQ(grid.GetEventAtRow(row), index < 0 ? nullptr : &events[index]) << "row " << row;
  }
}

struct MappingCase {
  const char* name;
  std::vector<Kind> kinds;
};

class RowMapping : public EventGridTest, public testing::WithParamInterface<MappingCase> {};

TEST_P(RowMapping, AgreesWithCountingTheShownEventsAndEndsWithTheBlankRow) {
  AddKinds(GetParam().kinds);
  MakeGrid(false);
  ExpectCountedMapping(*m_grid, m_doc->m_events);
  // Without events the blank row is row 0 and the only one.
  const long blank = m_grid->GetNumberRows() - 1;
  EXPECT_EQ(m_grid->RowToEventIndex(blank), -1);
  EXPECT_EQ(m_grid->GetEventAtRow(blank), nullptr);
}

using K = Kind;
// In the second case four of the seven events are shown, which makes five rows, and the instances
// shift the rows after them. In the third the last two events have no row, so the blank row
// follows directly on an event that is not the array's last.
INSTANTIATE_TEST_SUITE_P(
    Documents, RowMapping,
    testing::Values(MappingCase{"NoEvents", {}},
                    MappingCase{"SeriesAmongPlainEvents",
                                {K::kPlain, K::kMaster, K::kInstance, K::kInstance, K::kPlain, K::kInstance, K::kPlain}},
                    MappingCase{"InstancesAtTheEnd", {K::kPlain, K::kMaster, K::kPlain, K::kInstance, K::kInstance}}),
    [](const testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

// Inserts (at the end and inside), removals and instance changes as the grid hears of them from the view.
TEST_F(EventGridTest, RowMappingFollowsInsertsRemovalsAndInstanceChanges) {
  AddKinds({K::kPlain, K::kMaster, K::kInstance, K::kPlain});
  MakeGrid(false);
  // A fixed seed gives the same steps in every run, so the step number in a failure message is
  // enough to find it again.
  std::mt19937 random(17);
  EVENT_ARRAY& events = m_doc->m_events;
  for (int step = 0; step < 300; ++step) {
    const int op = static_cast<int>(random() % 4);
    // Removal and change need an event to work on, so an empty document gets an insert whatever
    // was drawn.
    if (op <= 1 || events.Length() == 0) {  // insert, half of them at the end
      // The random position runs up to and including the length, so this branch can also insert at
      // the end.
      const long at = op == 0 ? events.Length() : static_cast<long>(random() % (events.Length() + 1));
      const long index = AddKind(static_cast<Kind>(random() % 3), at);
      m_grid->AppendRowForEvent(index, false);
      // Appending adds a row for an event of whatever kind. An instance must not have one, so the
      // count goes back by one.
      if (!events[index].IsNotRecurringInstance()) m_grid->SetNumberRows(m_grid->GetNumberRows() - 1);
    } else if (op == 2) {  // removal
      const int index = static_cast<int>(random() % events.Length());
      // The row has to be asked for before the removal; afterwards the same index means the next
      // event or none.
      const long row = m_grid->EventIndexToRow(index);
      events.Remove(index);
      // A removed instance had no row, so no row is deleted.
      if (row >= 0) m_grid->DeleteGridRows({row});
    } else {  // an event becomes an instance or stops being one; the view then sets the rows again
      cEVENT& event = events[static_cast<int32_t>(random() % events.Length())];
      MakeKind(event, event.IsNotRecurringInstance() ? K::kInstance : K::kPlain);
      // The number of shown events has changed by one without a row being added or deleted. The
      // grid is told first, so that the count on the next line comes from the events as they are
      // now.
      m_grid->EventsReordered();
      m_grid->SetNumberRows(m_grid->CountGridEvents() + 1);
    }
    // Holds after each operation: one row for every shown event and the blank one.
    ASSERT_EQ(m_grid->GetNumberRows(), m_grid->CountGridEvents() + 1) << "step " << step;
    ASSERT_NO_FATAL_FAILURE(ExpectCountedMapping(*m_grid, events)) << "step " << step;
  }
}

TEST_F(EventGridTest, ColumnIdsOutsideTheVisibleColumnsAreMaxVisible) {
  MakeGrid(false);
  // As positions start at 0, the count is the first position past the visible columns, and -1 is
  // the one just before them.
  const int count = static_cast<int>(m_doc->m_columns.VisibleColumns().size());
  EXPECT_EQ(m_grid->GetColumnIdAt(-1), 15);
  EXPECT_EQ(m_grid->GetColumnIdAt(count), 15);
  EXPECT_EQ(m_grid->GetColumnIdAt(count - 1), m_doc->m_columns.GetColumn(count - 1)->GetColumnID());
}

// --- selection hand-over ---

struct HandOverCase {
  const char* name;
  int col;
  long blockStart, blockEnd;  // the kit's current block as a click or Shift move left it
  long currentRow;
  WPARAM flags;
  std::vector<long> rows;  // selected afterwards, and so the document's selected events
};

class SelectionHandOver : public EventGridTest, public testing::WithParamInterface<HandOverCase> {};

TEST_P(SelectionHandOver, SelectsTheRowsAUserExpectsAndTellsTheDocument) {
  const HandOverCase& c = GetParam();
  AddKinds(std::vector<Kind>(8, K::kPlain));
  MakeGrid(true);
  m_grid->GotoCell(c.col, c.currentRow);
  mfctest::Pump(20);  // the move's own posted hand-over
  // Cleared only after the posted message has run. Otherwise that message could still change the
  // selection, or leave rows selected beside the case's block.
  m_grid->ClearSelections();
  m_grid->SelectRange(c.col, c.blockStart, c.col, c.blockEnd);
  // Sent and not posted, so the hand-over is complete when the call returns.
  m_grid->SendMessage(MyCug::RowSelectionMessage(), c.flags, 0);

  std::vector<long> rows;
  m_grid->GetSelectedRows(nullptr, nullptr, &rows);
  EXPECT_EQ(rows, c.rows);
  // All eight events are plain, so row numbers and event indexes are the same and c.rows serves
  // for both checks.
  ARRAY<long> selected;
  m_doc->m_events.GetSelection(selected);
  std::vector<long> events;
  for (int32_t i = 0; i < selected.Length(); ++i) events.push_back(selected[i]);
  EXPECT_EQ(events, c.rows);
  // From column 0 the rows are selected whole.
  const int last = m_grid->GetNumberCols() - 1;
  for (long row : c.rows) EXPECT_EQ(m_grid->IsSelected(last, row) != FALSE, c.col == 0) << "row " << row;
}

constexpr WPARAM kShift = MyCug::kShiftBit, kUp = MyCug::kUpBit, kDown = MyCug::kDownBit;
// With Shift and Up the current row decides. When the block already runs from 4 to 2 and the
// current row is 2, nothing is added. When the block is still just row 4 but the current row is 3,
// row 3 joins it. In column 3 only the cells of the block stay selected.
INSTANTIATE_TEST_SUITE_P(
    Keys, SelectionHandOver,
    testing::Values(HandOverCase{"ClickInColumn0", 0, 2, 2, 2, 0, {2}},
                    HandOverCase{"ShiftDownExtends", 0, 1, 3, 3, kShift | kDown, {1, 2, 3}},
                    HandOverCase{"ShiftUpToTheBlocksEnd", 0, 4, 2, 2, kShift | kUp, {2, 3, 4}},
                    HandOverCase{"ShiftUpShortOfTheEndTakesARowAbove", 0, 4, 4, 3, kShift | kUp, {3, 4}},
                    HandOverCase{"DownWithoutShift", 0, 5, 5, 5, kDown, {5}},
                    HandOverCase{"OtherColumnKeepsTheCells", 3, 1, 2, 2, kShift | kDown, {1, 2}}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

TEST_F(EventGridTest, SelectEventRowsShowsTheDocumentsSelectedEvents) {
  AddKinds({K::kPlain, K::kMaster, K::kInstance, K::kPlain, K::kPlain, K::kPlain});
  MakeGrid(true);
  ARRAY<long> chosen;
  for (long index : {0L, 2L, 3L, 4L}) chosen.Insert(index);  // 2 is an instance: it has no row
  // The instance at index 2 pushes later events up one row: events 3 and 4 are in rows 2 and 3.
  // The instance itself is passed over, leaving three selected rows from four chosen events.
  m_doc->m_events.SetSelection(chosen);
  m_grid->SelectEventRows();
  std::vector<long> rows;
  long first = 0, last = 0;
  // The return value is not the number of selected rows, which is 3 here. That number comes from
  // CountSelectedRows or from the length of the list.
  EXPECT_EQ(m_grid->GetSelectedRows(&first, &last, &rows), 5);
  EXPECT_EQ(rows, (std::vector<long>{0, 2, 3}));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 3);
  EXPECT_EQ(m_grid->CountSelectedRows(), 3);
  EXPECT_TRUE(m_grid->IsRowSelected(2));
  EXPECT_FALSE(m_grid->IsRowSelected(1));
  EXPECT_FALSE(m_grid->IsRowSelected(5));  // the blank row
}

// --- redraw control ---

class CountingGrid : public MyCug {
 public:
  void RedrawRow(long row) override {
    m_rows.insert(row);
    MyCug::RedrawRow(row);
  }
  std::set<long> m_rows;
};

TEST_F(EventGridTest, ResumingRedrawsTheChangedEventsRowsOrAllRows) {
  AddKinds({K::kPlain, K::kMaster, K::kInstance, K::kPlain, K::kPlain});
  for (bool changes : {false, true}) {
    SCOPED_TRACE(changes ? "changed events" : "no changed events");
    auto counting = std::make_unique<CountingGrid>();
    // The reference is taken before the pointer moves into m_grid, whose type does not know
    // m_rows. It stays valid because m_grid owns the object until the next pass.
    CountingGrid& grid = *counting;
    m_grid = std::move(counting);
    m_grid->SetDocument(m_doc.get());
    m_window = std::make_unique<gridtest::GridWindow>(*m_grid);
    m_grid->SetNumberRows(m_grid->CountGridEvents() + 1);
    m_grid->SuspendRedraw();
    EXPECT_TRUE(m_grid->IsRedrawSuspended());
    if (changes) {
      // These are event indexes, entered out of order. With an instance at index 2, event 3 is in
      // row 2 and event 1 in row 1, hence the expected rows 1 and 2.
      m_grid->ChangedEvents().Insert(3);
      m_grid->ChangedEvents().Insert(1);
    }
    m_grid->ResumeRedraw();
    // Without changed events the four rows with events are redrawn one by one; the blank row 4 is
    // not among them.
    const std::set<long> expected = changes ? std::set<long>{1, 2} : std::set<long>{0, 1, 2, 3};
    EXPECT_EQ(grid.m_rows, expected);
    // The list is emptied by resuming, so the next suspension starts without old entries.
    EXPECT_EQ(m_grid->ChangedEvents().Length(), 0);
    // The window was made on this grid, so it goes first; the next pass replaces the grid.
    m_window.reset();
  }
}

TEST_F(EventGridTest, TheWheelMovesThreeRowsANotchEitherWay) {
  AddKinds(std::vector<Kind>(60, K::kPlain));
  // Sixty rows in a window 200 pixels high leave plenty of room to scroll, so the end of the grid
  // does not limit the moves.
  MakeGrid(true, CSize(500, 200));
  // A notch is 120, and a negative turn scrolls down: -240 is two notches or six rows. The cast
  // keeps the sign bits within the high word.
  m_grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
  EXPECT_EQ(m_grid->GetTopRow(), 6);
  // One notch back up goes from row 6 to row 3.
  m_grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(120)), 0);
  EXPECT_EQ(m_grid->GetTopRow(), 3);
  m_grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-100)), 0);  // less than a notch
  EXPECT_EQ(m_grid->GetTopRow(), 3);
}

// --- the empty grid ---

TEST_F(EventGridTest, AnEmptyGridPromptsInBoldInTheNameColumnUntilItsRowIsEdited) {
  // No events are added, so row 0 is the blank row.
  MakeGrid(true);
  const int name = m_doc->m_columns.PositionOfVisibleColumn(KcxTypes::EP_NAME);
  CUGCell cell;
  m_grid->GetCell(name, 0, &cell);
  EXPECT_EQ(cell.GetText(), CString(L"Enter first event here..."));
  EXPECT_EQ(cell.GetFont(), m_grid->GetBoldFont());
  CUGCell other;
  m_grid->GetCell(name + 1, 0, &other);
  EXPECT_TRUE(other.GetText().IsEmpty());

  // StartEdit returns 0 when the edit begins. From then on the prompt must be gone, or the user
  // would be typing over it.
  ASSERT_EQ(m_grid->StartEdit(name, 0, 0), 0);
  CUGCell edited;
  m_grid->GetCell(name, 0, &edited);
  EXPECT_TRUE(edited.GetText().IsEmpty());
  m_grid->EndEditNoNotify();

  AddKind(K::kPlain);
  // The event just added is the document's first, so its index is 0 and it takes the row that
  // showed the prompt.
  m_grid->AppendRowForEvent(0, false);
  CUGCell filled;
  m_grid->GetCell(name, 0, &filled);
  EXPECT_EQ(filled.GetText(), CString(L"event"));
}

// The sample document as the page shows it: headings, the first events, the check boxes' column.
TEST_F(EventGridTest, TheSampleDocumentsGridLooksAsItsReference) {
  const std::string sample = std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp";
  ASSERT_TRUE(m_doc->OnOpenDocument(text::FromUtf8(sample).c_str()));
  ASSERT_TRUE(m_doc->SelectChartByNumber(1));
  MakeGrid(true, CSize(640, 220));
  // Column -1 is the side heading, hidden here by a width of 0. The other columns all get the same
  // width, so the picture does not depend on the widths the document brings along.
  m_grid->SetColWidth(-1, 0);
  for (int col = 0; col < m_grid->GetNumberCols(); ++col) m_grid->SetColWidth(col, 84);
  m_grid->GotoCell(2, 1);
  // Lets the posted selection message and the painting finish before the picture is taken.
  mfctest::Pump(200);
  EXPECT_LT(testing_support::DifferenceFromReference(*gridtest::ScreenPicture(*m_grid), "event_grid_sample.png", "grid"),
            0.01);
}

}  // namespace
}  // namespace grid_test
