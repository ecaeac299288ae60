// The chronology report's rows and columns: the rows' order, recurring series, the date range, the
// columns' percentages and where a newly shown column goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/grid/columns_collection.h"
#include "app/grid/event_row_source.h"
#include "app/mainwnd/chronology_rows.h"
#include "core/engine/chart_stack.h"
#include "core/events/column_map.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/foundations/fuzzy_date_time.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;

// Rows in an order of the test's choosing, null for a blank row.
class ListedRows : public EventRowSource {
 public:
  explicit ListedRows(std::vector<cEVENT*> rows) : m_rows(std::move(rows)) {}
  // Rows are the vector's indices, so row 0 is the first pointer the test listed. GetEventAtRow
  // checks no bounds, and a caller must stay below this count.
  long GetNumberRows() const override { return static_cast<long>(m_rows.size()); }
  cEVENT* GetEventAtRow(long row) const override { return m_rows[static_cast<size_t>(row)]; }

 private:
  // The pointers are borrowed from the fixture's event array, so a ListedRows must not be used
  // after that array is reset.
  std::vector<cEVENT*> m_rows;
};

// Events named "A", "B", ... dated in 2020, usable in the time line, some in series.
class ReportRows : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    m_owned = std::make_unique<EVENT_ARRAY>();
    Events().m_ChartStack->Add(KCX_TIMELINE, -1);
  }
  // The events' looks go before the pools do.
  void TearDown() override {
    m_owned.reset();
    StartedLibrary::TearDown();
  }

  // The event is built locally, inserted, and then looked up again by the index Insert returns, so
  // the pointer handed out is to the array's element. Tests hold these pointers across later Add
  // calls and so rely on earlier elements staying where they are.
  cEVENT* Add(const wchar_t* name, const wchar_t* date, int32_t series = 0, int32_t occurrences = 0) {
    cEVENT event;
    event.Set(EP_NAME, name);
    event.Set(EP_START_DATE, date);
    if (series) {
      event.ChangeExtras().m_nSeries = series;
      // Only the first event of a series is given a count here. Series 7 below has 3 on "Weekly"
      // and 0 on its two followers.
      event.ChangeExtras().m_RecurrencePattern[0] = occurrences;
    }
    cEVENT& added = Events()[Events().Insert(event)];
    added.SetUseable(0, 1);
    return &added;
  }
  // Both bounds go through the same date parser as text, and the names come back in gathered
  // order, so a comparison checks order as well as membership.
  std::vector<std::wstring> Gather(const EventRowSource& rows, const wchar_t* from, const wchar_t* to) {
    CFuzzyDateTime start, end;
    start.Parse(from, nullptr, nullptr, nullptr);
    end.Parse(to, nullptr, nullptr, nullptr);
    ARRAY<cEVENT*> out;
    GatherReportEvents(rows, Events(), start, end, out);
    std::vector<std::wstring> names;
    for (int32_t i = 0; i < out.Length(); ++i) names.push_back(out[i]->Extractor(EP_NAME));
    return names;
  }

  EVENT_ARRAY& Events() { return *m_owned; }

  std::unique_ptr<EVENT_ARRAY> m_owned;
};

TEST_F(ReportRows, ListsTheRowsInTheirOrderLeavingOutBlankUnusableAndOutOfRangeRows) {
  cEVENT* a = Add(L"A", L"1/1/2020");
  cEVENT* b = Add(L"B", L"2/1/2020");
  cEVENT* c = Add(L"C", L"3/1/2020");
  cEVENT* late = Add(L"Late", L"6/1/2021");
  cEVENT* hidden = Add(L"Hidden", L"2/2/2020");
  hidden->SetUseable(0, 0);
  // C stays before A because row order wins over date order. A lies exactly on the start bound and
  // is kept, Late is past the end bound, and Hidden is in range but was made unusable.
  EXPECT_EQ(Gather(ListedRows({c, nullptr, a, late, hidden, b}), L"1/1/2020", L"12/31/2020"),
            (std::vector<std::wstring>{L"C", L"A", L"B"}));
}

TEST_F(ReportRows, ARecurringRowBringsItsWholeSeriesInTheListsOrder) {
  cEVENT* first = Add(L"Weekly", L"1/6/2020", 7, 3);
  Add(L"Other", L"1/7/2020");
  Add(L"Weekly 2", L"1/13/2020", 7, 0);
  cEVENT* plain = Add(L"Plain", L"1/2/2020");
  Add(L"Weekly 3", L"1/20/2020", 7, 0);
  // Only "Weekly" is a row. Its two followers come from the event array by series number 7, while
  // "Other", which sits between them there without a series, stays out.
  EXPECT_EQ(Gather(ListedRows({plain, first}), L"1/1/2020", L"12/31/2020"),
            (std::vector<std::wstring>{L"Plain", L"Weekly", L"Weekly 2", L"Weekly 3"}));
}

std::shared_ptr<ColumnMap> ColumnOf(const ColumnsCollection& columns, EVENT_PROPERTY id) {
  return columns.GetColumnByID(id);
}

TEST(ReportColumns, WidthsBecomePercentagesWithTheLastTakingWhatIsLeft) {
  ColumnsCollection columns;
  ColumnOf(columns, EP_NAME)->SetWidth(10);
  ColumnOf(columns, EP_START_DATE)->SetWidth(20);
  // A width of zero lets the last case below check a total of zero with a single column.
  ColumnOf(columns, EP_PLACE)->SetWidth(0);
  struct Case {
    std::vector<EVENT_PROPERTY> shown;
    std::vector<float> widths;
  };
  // Start date and name total 30, so the first gets 20 / 30 of 100, or 33.33. The last gets 67,
  // which is 100 less the whole part 33, not 66.67.
  const Case cases[] = {
      {{EP_NAME}, {100}},
      {{EP_START_DATE, EP_NAME}, {100.0f / 3, 67}},
      {{}, {}},
      {{EP_PLACE}, {100}},
  };
  for (const Case& c : cases) {
    const auto copies = ReportColumns(columns, c.shown);
    // This has to stop the test on a mismatch, because the loop below indexes the expected widths
    // by the copies' positions.
    ASSERT_EQ(copies.size(), c.widths.size());
    for (size_t i = 0; i < copies.size(); ++i) EXPECT_FLOAT_EQ(copies[i]->Width(), c.widths[i]) << i;
  }
  EXPECT_EQ(ColumnOf(columns, EP_NAME)->Width(), 10) << "the document's columns stay as they were";
}

TEST(ReportColumns, ColumnsWhoseWidthsAddUpToNothingShareThePage) {
  ColumnsCollection columns;
  ColumnOf(columns, EP_NAME)->SetWidth(0);
  ColumnOf(columns, EP_START_DATE)->SetWidth(0);
  ColumnOf(columns, EP_PLACE)->SetWidth(0);
  const auto copies = ReportColumns(columns, {EP_NAME, EP_START_DATE, EP_PLACE});
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_FLOAT_EQ(copies[0]->Width(), 100.0f / 3);
  // With no total to divide by, each column but the last gets a third, and the last gets 100 - 33
  // - 33 = 34.
  EXPECT_FLOAT_EQ(copies[2]->Width(), 34);
}

TEST(ReportColumns, ANewlyShownColumnGoesAfterTheShownColumnsBeforeItInTheMenu) {
  const std::vector<EVENT_PROPERTY> menu = {EP_START_DATE, EP_END_DATE, EP_NAME, EP_PLACE};
  struct Case {
    std::vector<EVENT_PROPERTY> shown;
    EVENT_PROPERTY column;
    size_t position;
  };
  // Showing the name between start date and place gives 1, since only the start date precedes it
  // in the menu. With the end date alone shown, the start date goes to 0.
  const Case cases[] = {
      {{}, EP_NAME, 0},
      {{EP_START_DATE, EP_PLACE}, EP_NAME, 1},
      {{EP_START_DATE, EP_END_DATE, EP_PLACE}, EP_NAME, 2},
      {{EP_END_DATE}, EP_START_DATE, 0},
      {{EP_START_DATE, EP_NAME}, EP_PLACE, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(FindColumnInsertPosition(menu, c.shown, c.column), c.position);
}

}  // namespace
