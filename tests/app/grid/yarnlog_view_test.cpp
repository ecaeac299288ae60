// The event entry view: the grid's set-up for a document, the document's update hints, and the delete,
// select-all and category commands with the focus inside and outside the cells and while editing.
#include <functional>
#include <set>
#include <string>

#include "app/grid/columns_collection.h"
#include "app/resources/resource_ids.h"
#include "core/engine/chart_view.h"
#include "core/foundations/kcx_object.h"
#include "platform/mfc/control_notify.h"
#include "tests/app/grid/yarnlog_view_fixture.h"
#include "tests/support/scratch_folder.h"

namespace grid_test {
namespace {

// A row without an event, such as the blank last row, gives "(none)", so a wrong row shows up as a
// failed comparison and not as a null dereference.
std::wstring NameAt(MyCug& grid, long row) {
  const cEVENT* event = grid.GetEventAtRow(row);
  return event ? event->Extractor(KcxTypes::EP_NAME) : L"(none)";
}

int NameColumn(CYarnlogDoc& doc) { return doc.m_columns.GetColumnByID(KcxTypes::EP_NAME)->GetColNum(); }

// Compares the hint number alone; who sent it and with which record does not matter.
int CountHints(const std::vector<doc_test::HintRecorder::Hint>& hints, LPARAM hint) {
  int count = 0;
  for (const auto& seen : hints) count += seen.hint == hint ? 1 : 0;
  return count;
}

// --- set-up ---

struct SetUpCase {
  const char* name;
  std::vector<std::pair<const wchar_t*, const wchar_t*>> events;  // name, start date
  // 1 sorts ascending and 2 descending, as the cases below show.
  int storedMode;                                                 // of the sort column, Start Date
  std::vector<std::wstring> rows;                                  // the names down the grid
};

class EntrySetUp : public EntryViewTest, public testing::WithParamInterface<SetUpCase> {};

// The events go in as C, A, B, an order that neither sort direction gives, so the rows can only
// match if the set-up sorted them. The mode is stored before MakeView because the sort happens
// during the set-up.
TEST_P(EntrySetUp, ShowsTheEventsInTheSortColumnsOrderThenTheBlankRowWithTheNameCellCurrent) {
  const SetUpCase& c = GetParam();
  for (const auto& [name, start] : c.events) Add(name, start);
  m_doc->m_columns.GetColumnByID(KcxTypes::EP_START_DATE)->SetSortMode(c.storedMode);
  MakeView();
  // Stops the test on a wrong count, since the row checks below rely on it: three events need four
  // rows, no events need one.
  ASSERT_EQ(Grid().GetNumberRows(), static_cast<long>(c.rows.size()) + 1) << "one row per event and the blank row";
  for (size_t row = 0; row < c.rows.size(); ++row) EXPECT_EQ(NameAt(Grid(), static_cast<long>(row)), c.rows[row]);
  EXPECT_EQ(Grid().GetEventAtRow(Grid().GetNumberRows() - 1), nullptr);
  EXPECT_EQ(Grid().GetCurrentCol(), NameColumn(*m_doc));
  EXPECT_EQ(Grid().GetCurrentRow(), 0);
  EXPECT_TRUE(Grid().IsSelected(NameColumn(*m_doc), 0));
  EXPECT_EQ(m_doc->m_columns.GetColumnByID(KcxTypes::EP_START_DATE)->SortMode(), c.storedMode)
      << "the set-up keeps the mode the heading shows";
  // The set-up tells the other views its current row only after a sort, which needs events.
  EXPECT_EQ(CountHints(m_view.m_hints, 2), c.events.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, EntrySetUp,
    testing::Values(
        SetUpCase{"ThreeEventsAscending",
                  {{L"C", L"3/1/2020"}, {L"A", L"1/1/2020"}, {L"B", L"2/1/2020"}}, 1, {L"A", L"B", L"C"}},
        SetUpCase{"ThreeEventsDescending",
                  {{L"C", L"3/1/2020"}, {L"A", L"1/1/2020"}, {L"B", L"2/1/2020"}}, 2, {L"C", L"B", L"A"}},
        SetUpCase{"NoEvents", {}, 1, {}}),
    [](const testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

// --- hints ---

enum class Record { kNone, kInserted, kInsertedQuietly, kOneRow, kRows };

// The four flags are the effects expected of the hint, each compared with what the grid or the
// frame shows after the update. rowsAdded is negative when rows go away.
struct HintCase {
  const char* name;
  LPARAM hint;
  Record record;
  long rowsAdded;
  bool clearsSelection, rebuildsCategories, refreshesRows, postsStatus;
};

class EntryHints : public EntryViewTest, public testing::WithParamInterface<HintCase> {};

// Each effect is made visible by planting something for it to change first: a selected range, a
// charted state of 5, and a category the grid has not heard of. The status count starts at zero
// because MakeView resets it last.
TEST_P(EntryHints, ChangeRowsSelectionCategoriesAndStatusAsEachHintAsks) {
  const HintCase& c = GetParam();
  for (const wchar_t* name : {L"A", L"B", L"C", L"D"}) Add(name);
  MakeView();
  ASSERT_NE(m_doc->GetActiveChart(), nullptr) << "the IsVisible cells are refreshed against a chart";
  Grid().SelectRange(1, 1, 2, 2);
  // What the refresh leaves behind: every charted state is 1 or 0.
  m_doc->m_events[0].SetUseable(0, 5);
  // Goes into the document's list without a hint, so the grid's own list has it only if the update
  // rebuilds that list.
  m_doc->m_events.m_Categories.Add(CCategory(L"Added later"));
  // Five here: four events and the blank row. Removing two events must leave three, a difference
  // of -2.
  const long rowsBefore = Grid().GetNumberRows();

  // Declared outside the switch because record points at one of them until UpdateAllViews has
  // returned. It stays null for the cases that carry no record.
  EventInsertedHint inserted;
  EventIndexHint removed;
  EventIndexListHint removedRows;
  CObject* record = nullptr;
  switch (c.record) {
    case Record::kInserted:
    case Record::kInsertedQuietly:
      // The document changes first and the hint follows, carrying the index Insert returned; the
      // grid gains its row from the hint.
      inserted.m_nIndex = static_cast<int32_t>(Add(L"E"));
      inserted.m_bRefreshCharts = c.record == Record::kInserted;
      record = &inserted;
      break;
    case Record::kOneRow:
      m_doc->m_events.Remove(3);
      removed.m_nIndex = 3;
      record = &removed;
      break;
    case Record::kRows:
      // The higher index goes first: taking out 1 first would move the event at 3 down to 2, and
      // the second removal would miss it.
      m_doc->m_events.Remove(3);
      m_doc->m_events.Remove(1);
      removedRows.m_indexes.Insert(3);
      removedRows.m_indexes.Insert(1);
      record = &removedRows;
      break;
    case Record::kNone: break;
  }
  // With no sender named, no view is left out of the update.
  m_doc->UpdateAllViews(nullptr, c.hint, record);
  // The status refresh is posted, not sent, so the frame counts it only once the messages are
  // pumped.
  mfctest::Pump(30);

  EXPECT_EQ(Grid().GetNumberRows() - rowsBefore, c.rowsAdded);
  EXPECT_EQ(Grid().GetSelection().IsEmpty(), c.clearsSelection);
  EXPECT_EQ(Grid().GetCategoryList().items.Find(L"Added later") >= 0, c.rebuildsCategories);
  // A refresh turns the planted 5 into 0; without one the 5 stays and the comparison is false.
  // Event 0 is never among the removed ones, so it can be read in every case.
  EXPECT_EQ(m_doc->m_events[0].GetUseable(0) == 0, c.refreshesRows);
  EXPECT_EQ(m_frame->m_nStatusRefreshes > 0, c.postsStatus);
}

// Hints 8 and 10 appear twice. An insertion marked as not refreshing the charts adds its row but
// posts no status, and a removal without a record keeps the row count yet still clears the
// selection and refreshes the rest.
INSTANTIATE_TEST_SUITE_P(
    Hints, EntryHints,
    testing::Values(HintCase{"General", 0, Record::kNone, 0, false, false, true, true},
                    HintCase{"CheckToggledInTheGrid", 1, Record::kNone, 0, false, false, false, true},
                    HintCase{"EntryViewSetUp", 2, Record::kNone, 0, false, false, false, true},
                    HintCase{"PageSwitch", 3, Record::kNone, 0, false, false, true, true},
                    HintCase{"NewDocument", 4, Record::kNone, 0, true, true, true, true},
                    HintCase{"Opened", 5, Record::kNone, 0, true, true, true, true},
                    HintCase{"Saved", 6, Record::kNone, 0, false, false, true, true},
                    HintCase{"Imported", 7, Record::kNone, 0, true, true, true, true},
                    HintCase{"Inserted", 8, Record::kInserted, 1, false, false, false, true},
                    HintCase{"InsertedWithoutStatus", 8, Record::kInsertedQuietly, 1, false, false, false, false},
                    HintCase{"Replaced", 9, Record::kNone, 0, false, false, false, true},
                    HintCase{"OneRemoved", 10, Record::kOneRow, -1, true, true, true, true},
                    HintCase{"OneRemovedWithoutRow", 10, Record::kNone, 0, true, true, true, true},
                    HintCase{"SeveralRemoved", 11, Record::kRows, -2, true, true, true, true},
                    HintCase{"ChartedStateChanged", 12, Record::kNone, 0, false, false, true, true},
                    HintCase{"AboveTwelve", 13, Record::kNone, 0, false, false, true, true}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// --- commands ---

// The transactions of the journal records written since the position; the position is kept.
std::set<uint32_t> TransactionsSince(int64_t start) {
  Journaling::Journal& journal = *cKCXobject::journal();
  // The walk back moves the journal's one shared position, so the end is noted here and sought
  // again before returning; otherwise later records would be written from the wrong place.
  const int64_t end = journal.rawTell();
  // A set, because one transaction can write several records, and they must count once.
  std::set<uint32_t> numbers;
  cKCXobject walker;
  uint32_t number = 0;
  uint16_t type = 0;
  while (journal.rawTell() > start && walker.rewind(&number, &type)) numbers.insert(number);
  journal.rawSeek(end, SEEK_SET);
  return numbers;
}

// Where the focus stands when the command arrives: on the grid's cell window, on the holder around
// the view, or in an editor open on the name cell of row 0.
enum class Focus { kCells, kOutside, kEditing };

struct CommandCase {
  const char* name;
  UINT command;                          // 0: select the category "Trial"
  Focus focus;
  std::vector<std::wstring> rowsAfter;   // the names down the grid
  std::set<std::wstring> selectedAfter;  // the document's selected events, and their rows in the grid
};

class EntryCommands : public EntryViewTest, public testing::WithParamInterface<CommandCase> {
 protected:
  // The journal has to be open before the test runs, since the undo step check reads the records a
  // deletion writes to it.
  void SetUp() override {
    EntryViewTest::SetUp();
    ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str()));
  }
  void TearDown() override {
    EntryViewTest::TearDown();
    cKCXobject::jclose();
  }
  // gtest destroys the fixture after TearDown, so the folder outlives the open journal file.
  testing_support::ScratchFolder m_folder;
};

// A and B start out selected, and A and C share the category "Trial". Each command therefore has
// its own result: deleting leaves C, selecting all gives A, B and C, and the category gives A and
// C, dropping B.
TEST_P(EntryCommands, ActOnTheEventsOnlyWhereTheFocusAllows) {
  const CommandCase& c = GetParam();
  Add(L"A", L"1/1/2020");
  Add(L"B", L"2/1/2020");
  Add(L"C", L"3/1/2020");
  EVENT_ARRAY& events = m_doc->m_events;
  events.SetCategory(events[0], L"Trial");
  events.SetCategory(events[1], L"Hearing");
  events.SetCategory(events[2], L"Trial");
  MakeView();
  events[0].SetSelected(true);
  events[1].SetSelected(true);
  Grid().GotoCell(NameColumn(*m_doc), 0);
  switch (c.focus) {
    case Focus::kCells: Grid().GetGridWnd()->SetFocus(); break;
    case Focus::kOutside: m_holder.SetFocus(); break;
    // StartEdit returns 0 when the editor opens; without an open editor the case would only repeat
    // the one in the cells.
    case Focus::kEditing: ASSERT_EQ(Grid().StartEdit(NameColumn(*m_doc), 0, 0), 0); break;
  }
  mfctest::Pump(30);
  UINT command = c.command;
  // Category commands are numbered from 13207 in the order of the document's category list, so the
  // category at index 1 has the command 13208. The index is looked up, so the test does not depend
  // on where "Trial" stands in the list.
  if (command == 0) {
    for (int32_t i = 0; i < events.m_Categories.Length(); ++i)
      if (events.m_Categories[i].m_szDescription == L"Trial") command = 13207 + static_cast<UINT>(i);
  }
  // The answer must be ready beforehand: SendMessage returns only when the handler is done,
  // including any message box it shows.
  m_boxes.Answer(IDOK);
  // Taken after the set-up, so records written by adding and categorising the events are not
  // counted.
  const int64_t start = cKCXobject::journal()->rawTell();
  m_entry->SendMessage(WM_COMMAND, command, 0);
  mfctest::Pump(30);

  std::vector<std::wstring> rows;
  // The bound row + 1 leaves out the blank last row.
  for (long row = 0; row + 1 < Grid().GetNumberRows(); ++row) rows.push_back(NameAt(Grid(), row));
  EXPECT_EQ(rows, c.rowsAfter);
  std::set<std::wstring> selected, selectedRows;
  for (int32_t i = 0; i < events.Length(); ++i)
    if (events[i].IsSelected()) selected.insert(events[i].Extractor(KcxTypes::EP_NAME));
  EXPECT_EQ(selected, c.selectedAfter);
  // Fewer than three rows means the deletion went through, and both events must then share one
  // transaction. A refused deletion matches neither branch. The grid's rows are compared only for
  // the selecting commands, and not while a cell is being edited.
  if (c.command == ID_DELETE_EVENT && rows.size() < 3) {
    EXPECT_EQ(TransactionsSince(start).size(), 1u) << "the deletion is one undo step";
  } else if (c.command != ID_DELETE_EVENT && c.focus != Focus::kEditing) {
    for (long row = 0; row + 1 < Grid().GetNumberRows(); ++row)
      if (Grid().IsRowSelected(row)) selectedRows.insert(NameAt(Grid(), row));
    EXPECT_EQ(selectedRows, c.selectedAfter) << "the grid selects the rows of the selected events";
  }
}

// Deleting works only with the focus in the cells, and afterwards the remaining row C is selected.
// Selecting all also works from outside but not during an edit, where A and B stay selected. The
// category command changes the document's selection in all three places.
INSTANTIATE_TEST_SUITE_P(
    Commands, EntryCommands,
    testing::Values(
        CommandCase{"DeleteInTheCells", ID_DELETE_EVENT, Focus::kCells, {L"C"}, {L"C"}},
        CommandCase{"DeleteOutsideTheCells", ID_DELETE_EVENT, Focus::kOutside, {L"A", L"B", L"C"}, {L"A", L"B"}},
        CommandCase{"DeleteWhileEditing", ID_DELETE_EVENT, Focus::kEditing, {L"A", L"B", L"C"}, {L"A", L"B"}},
        CommandCase{"SelectAllInTheCells", ID_SELECT_ALL, Focus::kCells, {L"A", L"B", L"C"}, {L"A", L"B", L"C"}},
        CommandCase{"SelectAllOutsideTheCells", ID_SELECT_ALL, Focus::kOutside, {L"A", L"B", L"C"}, {L"A", L"B", L"C"}},
        CommandCase{"SelectAllWhileEditing", ID_SELECT_ALL, Focus::kEditing, {L"A", L"B", L"C"}, {L"A", L"B"}},
        CommandCase{"CategoryInTheCells", 0, Focus::kCells, {L"A", L"B", L"C"}, {L"A", L"C"}},
        CommandCase{"CategoryOutsideTheCells", 0, Focus::kOutside, {L"A", L"B", L"C"}, {L"A", L"C"}},
        CommandCase{"CategoryWhileEditing", 0, Focus::kEditing, {L"A", L"B", L"C"}, {L"A", L"C"}}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// FALSE from OnCmdMsg lets the routing go on to the next target. The second call shows that a
// category command just like it in form is taken by the view, so the refusal concerns 12926
// itself.
TEST_F(EntryViewTest, TheExtendedCategoryCommandIsLeftToTheOtherTargets) {
  Add(L"A");
  MakeView();
  EXPECT_FALSE(m_entry->OnCmdMsg(12926, CN_COMMAND, nullptr)) << "not handled: the Edit menu's own handler follows";
  EXPECT_TRUE(m_entry->OnCmdMsg(13207, CN_COMMAND, nullptr));
}

}  // namespace
}  // namespace grid_test
