// The event grid's sort by a column: the order and the stored mode, the marks that follow their events,
// recurring instances without rows, pointers into the events, and the chronology in the grid's order.
#include <map>
#include <string>

#include "app/grid/columns_collection.h"
#include "app/mainwnd/chronology_rows.h"
#include "core/engine/chart_stack.h"
#include "tests/app/grid/my_cug_fixture.h"

namespace grid_test {
namespace {

using KcxTypes::EP_NAME;
using KcxTypes::EP_START_DATE;

// The helpers look at the same events from two sides: Rows() asks the grid, Events() reads the
// document's array directly. Comparing the two shows whether a sort moved the events themselves or
// just their display.
class GridSort : public EventGridTest {
 protected:
  long AddEvent(const wchar_t* name, const wchar_t* start, Kind kind = Kind::kPlain) {
    cEVENT event;
    event.Set(EP_NAME, name);
    event.Set(EP_START_DATE, start);
    MakeKind(event, kind);
    return m_doc->m_events.Insert(event);
  }
  std::vector<std::wstring> Rows() {
    std::vector<std::wstring> names;
    // The last row is the blank one and has no event, so the loop ends before it and the pointer
    // can be used unchecked. A grid without events gives an empty list.
    for (long row = 0; row + 1 < m_grid->GetNumberRows(); ++row)
      names.push_back(m_grid->GetEventAtRow(row)->Extractor(EP_NAME));
    return names;
  }
  // Recurring instances are in this list but not in Rows(), so the two agree only in documents
  // without instances.
  std::vector<std::wstring> Events() {
    std::vector<std::wstring> names;
    for (int32_t i = 0; i < m_doc->m_events.Length(); ++i)
      names.push_back(m_doc->m_events[i].Extractor(EP_NAME));
    return names;
  }
  void Sort(KcxTypes::EVENT_PROPERTY id, bool keep) {
    // With keep false the column's stored mode is switched before sorting; with keep true the sort
    // uses the mode as it stands.
    m_grid->SortByColumn(m_doc->m_columns.PositionOfVisibleColumn(id), id, keep);
  }
  // The lookup is not checked, so the id must be that of a column the document has.
  ColumnMap& Column(KcxTypes::EVENT_PROPERTY id) { return *m_doc->m_columns.GetColumnByID(id); }
};

// The entries of keeps and orders belong together by index: orders[i] is expected after the sort
// with keeps[i]. In the modes, 1 is ascending and 2 descending.
struct OrderCase {
  const char* name;
  KcxTypes::EVENT_PROPERTY column;
  int storedMode;
  std::vector<bool> keeps;                       // one sort for each
  std::vector<std::vector<std::wstring>> orders;  // the rows after each
  int modeAfter;
};

class SortOrders : public GridSort, public testing::WithParamInterface<OrderCase> {};

TEST_P(SortOrders, EachSortUsesTheModeItLeavesInTheColumn) {
  const OrderCase& c = GetParam();
  AddEvent(L"Late", L"3/1/2020");
  // Three events share a start date and are entered among the others in the order 1, 2, 3. They
  // show whether events with equal values keep their order.
  AddEvent(L"Tie 1", L"2/1/2020");
  AddEvent(L"Early", L"1/1/2020");
  AddEvent(L"Tie 2", L"2/1/2020");
  AddEvent(L"Tie 3", L"2/1/2020");
  Column(c.column).SetSortMode(c.storedMode);
  MakeGrid(true);
  // The sorts build on each other: the second one starts from the order and the mode the first one
  // left behind.
  for (size_t i = 0; i < c.keeps.size(); ++i) {
    Sort(c.column, c.keeps[i]);
    EXPECT_EQ(Rows(), c.orders[i]) << "sort " << i;
    EXPECT_EQ(Rows(), Events()) << "the document's events are in the grid's order";
  }
  EXPECT_EQ(Column(c.column).SortMode(), c.modeAfter);
  EXPECT_EQ(m_doc->m_columns.GetSortColumnID(), c.column);
}

// The descending list is not the ascending one read backwards. Late and Early change places, but
// the ties stay 1, 2, 3 in both directions.
const std::vector<std::wstring> kAscendingNames{L"Early", L"Tie 1", L"Tie 2", L"Tie 3", L"Late"},
    kDescendingNames{L"Late", L"Tie 1", L"Tie 2", L"Tie 3", L"Early"};

// The mode after a sort follows from the stored one: 1 with keep false becomes 2, and a second
// such sort makes it 1 again. The case by name starts at 2, so its single sort is ascending, and
// since no two names are equal the order is fully fixed.
INSTANTIATE_TEST_SUITE_P(
    Sorts, SortOrders,
    testing::Values(
        OrderCase{"FirstClickOnAnAscendingColumnSortsDescending", EP_START_DATE, 1, {false}, {kDescendingNames}, 2},
        OrderCase{"SecondClickSortsAscendingAgain", EP_START_DATE, 1, {false, false}, {kDescendingNames, kAscendingNames}, 1},
        OrderCase{"KeptAscendingModeSortsAscending", EP_START_DATE, 1, {true}, {kAscendingNames}, 1},
        OrderCase{"KeptDescendingModeSortsDescending", EP_START_DATE, 2, {true}, {kDescendingNames}, 2},
        OrderCase{"ByNameTiesNone", EP_NAME, 2, {false},
                  {{L"Early", L"Late", L"Tie 1", L"Tie 2", L"Tie 3"}}, 1}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(GridSort, AColumnTheDocumentLacksSortsAscendingAndChangesNoMode) {
  AddEvent(L"B", L"2/1/2020");
  AddEvent(L"A", L"1/1/2020");
  MakeGrid(true);
  // The modes are noted by column id before the sort and compared afterwards, because a sort with
  // keep false would otherwise switch one.
  std::map<int32_t, int> modes;
  for (const auto& column : m_doc->m_columns.StoredColumns()) modes[column->GetColumnID()] = column->SortMode();
  // The position names a real column but the id does not belong to the document. The id decides:
  // the events are not sorted by column 0, and that column's mode stays too.
  m_grid->SortByColumn(0, KcxTypes::EP_USER3 + 200, false);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"B", L"A"})) << "every event is empty in that column: ties";
  for (const auto& column : m_doc->m_columns.StoredColumns())
    EXPECT_EQ(column->SortMode(), modes[column->GetColumnID()]);
}

TEST_F(GridSort, SelectedCellsCurrentCellMarkAndStoredHeightsFollowTheirEvents) {
  AddEvent(L"C", L"3/1/2020");
  AddEvent(L"A", L"1/1/2020");
  AddEvent(L"B", L"2/1/2020");
  MakeGrid(true);
  // Rows C, A, B: C has cells 2 to 3 selected and a stored height, A the current cell, B the mark.
  m_grid->GotoCell(4, 1);
  // Clears what the move to the current cell may have selected, so that the range below is the
  // whole selection.
  m_grid->ClearSelections();
  m_grid->SelectRange(2, 0, 3, 0);
  m_grid->MarkRow(2);
  // Stored heights are keyed by row and not by event. The sort takes C from row 0 to row 2, so the
  // key has to change with it.
  m_doc->m_rowHeights = {{0, 60}};
  Sort(EP_START_DATE, true);
  ASSERT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
  EXPECT_TRUE(m_grid->IsSelected(2, 2));
  EXPECT_TRUE(m_grid->IsSelected(3, 2));
  // C's old place. A selection left behind at its row number would now lie on A.
  EXPECT_FALSE(m_grid->IsSelected(2, 0));
  EXPECT_FALSE(m_grid->IsSelected(4, 1));
  EXPECT_EQ(m_grid->GetCurrentCol(), 4);
  EXPECT_EQ(m_grid->GetCurrentRow(), 0);
  EXPECT_EQ(m_grid->GetMarkedRow(), 1);
  // The whole map is compared, so an entry left over at row 0 would fail as well.
  EXPECT_EQ(m_doc->m_rowHeights, (std::map<int32_t, int32_t>{{2, 60}}));
  EXPECT_EQ(m_grid->GetRowHeight(2), 60);
}

TEST_F(GridSort, InstancesAreSortedWithTheEventsButShowNoRowsAndPointersKeepTheirEvents) {
  AddEvent(L"Series", L"5/1/2020", Kind::kMaster);
  AddEvent(L"Plain late", L"9/1/2020");
  // The instance has the earliest date on purpose. It sorts to index 0, ahead of every event with
  // a row, so event indexes and row numbers differ from the start.
  AddEvent(L"Instance", L"1/1/2020", Kind::kInstance);
  AddEvent(L"Plain early", L"2/1/2020");
  MakeGrid(true);
  // Keyed by the address of each event. After the sort each address must still be in the array and
  // hold the same name, which fails if the sort copies contents from one object to another.
  std::map<const cEVENT*, std::wstring> before;
  for (int32_t i = 0; i < m_doc->m_events.Length(); ++i)
    before[&m_doc->m_events[i]] = m_doc->m_events[i].Extractor(EP_NAME);
  Sort(EP_START_DATE, true);
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"Instance", L"Plain early", L"Series", L"Plain late"}));
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Plain early", L"Series", L"Plain late"}));
  EXPECT_EQ(m_grid->EventIndexToRow(0), -1);
  for (const auto& [event, name] : before) {
    EXPECT_GE(m_doc->m_events.Offset(event), 0) << "the object is still one of the events";
    EXPECT_EQ(event->Extractor(EP_NAME), name) << "and still the same event";
  }
}

TEST_F(GridSort, TheChronologyListsTheRowsInTheGridsOrder) {
  for (const auto& [name, start] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
           {L"C", L"3/1/2020"}, {L"A", L"1/1/2020"}, {L"B", L"2/1/2020"}}) {
    const long index = AddEvent(name, start);
    m_doc->m_events[index].SetUseable(0, 1);
  }
  MakeGrid(true);
  // The first sort without keep turns the ascending column to descending. C, B, A differs from
  // both the entry order C, A, B and the ascending order, so only a list that follows the grid can
  // match.
  Sort(EP_START_DATE, false);  // descending
  // The range is wide enough for all three dates, so none is dropped for its date.
  CFuzzyDateTime from, to;
  from.Parse(L"1/1/2019", nullptr, nullptr, nullptr);
  to.Parse(L"12/31/2021", nullptr, nullptr, nullptr);
  ARRAY<cEVENT*> listed;
  GatherReportEvents(*m_grid, m_doc->m_events, from, to, listed);
  std::vector<std::wstring> names;
  for (int32_t i = 0; i < listed.Length(); ++i) names.push_back(listed[i]->Extractor(EP_NAME));
  EXPECT_EQ(names, (std::vector<std::wstring>{L"C", L"B", L"A"}));
}

}  // namespace
}  // namespace grid_test
