// The reduced document: reducing the views and events of a copy, the column-list operations, and a
// kind-1 save that leaves the host's objects as they were.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/column_list.h"
#include "core/docio/document_io.h"
#include "core/engine/chart_stack.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_chart.h"
#include "core/events/column_type_conformance.h"
#include "core/schema/kcx_data_file.h"
#include "tests/core/docio/host_document_fixture.h"
#include "tests/support/started_library.h"
#include "tests/support/scratch_folder.h"

namespace {

using docio_test::FillDocument;
using docio_test::HostDocument;

// Column number of an entry without a position. The expectations below rely on hiding an entry
// leaving exactly this value in it.
constexpr int kNone = INT32_MIN;

// Fixture for the reduction tests. Only the save test writes into the scratch folder; the others
// work on objects in memory.
class BFileTest : public testing_support::StartedLibrary {
 protected:
  void TearDown() override {
    // The conformance object is reached through a free function and not owned by the fixture, so
    // it is emptied here before the base class tears down; otherwise its contents could reach the
    // next test.
    RequestConformance()->Clear();
    StartedLibrary::TearDown();
  }
  testing_support::ScratchFolder folder_;
};

TEST_F(BFileTest, FourViewsWithAFlagChartFirstBecomeViewZeroAndATimeLineMadeFromIt) {
  EVENT_ARRAY events(100, 10);
  CChartStack& stack = *events.m_ChartStack;
  // An index of -1 puts a view behind those already there, so the flag chart stays at 0 and the
  // time lines take 1 to 3.
  ASSERT_NE(stack.Add(KcxTypes::KCX_FLAGCHART, -1), nullptr);
  for (int i = 0; i < 3; ++i) ASSERT_NE(stack.Add(KcxTypes::KCX_TIMELINE, -1), nullptr);
  // The address is kept so that the check after the reduction can tell the same view object from
  // an equal copy.
  const CChartView* first = &stack[0];
  const int slides = stack.GetSlideCount(false);
  events.ReduceToBFile();
  ASSERT_EQ(stack.Length(), 2);
  EXPECT_EQ(&stack[0], first);
  ASSERT_NE(stack[0].GetFlagChart(), nullptr);
  CGVuvaZova* made = stack[1].GetBarChart();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->GetLegend().IsVisible());
  ASSERT_EQ(stack.GetSlideCount(false), slides + 1);
  // The old slide count is also the index of the new slide, since the earlier ones ran from 0 to
  // slides - 1. It must show the view that was made.
  EXPECT_EQ(stack.GetSlide(slides)->GetChartView(), &stack[1]);
}

TEST_F(BFileTest, TwoViewsWithATimeLineFirstAreKeptWithTheSecondsLegendHiddenAndFillsPlain) {
  EVENT_ARRAY events(100, 10);
  CChartStack& stack = *events.m_ChartStack;
  ASSERT_NE(stack.Add(KcxTypes::KCX_TIMELINE, -1), nullptr);
  ASSERT_NE(stack.Add(KcxTypes::KCX_TIMELINE, -1), nullptr);
  stack[1].SetName(L"Kept");
  CGVuvaZova* second = stack[1].GetBarChart();
  CFillStyle picture;
  // A picture fill is set so that the reduction has something to replace; the fill must still
  // exist afterwards, but with the solid kind.
  picture.m_nKind = CFillStyle::FILL_PICTURE;
  picture.m_Picture.m_Path = L"/case/scan.png";
  second->GetBackground().SetFill(&picture);
  events.ReduceToBFile();
  ASSERT_EQ(stack.Length(), 2);
  // With two views and a time line in front, the second chart is changed in place: same object,
  // same name.
  EXPECT_EQ(stack[1].GetBarChart(), second);
  EXPECT_EQ(std::wstring(stack[1].GetName()), L"Kept");
  EXPECT_FALSE(second->GetLegend().IsVisible());
  const CFillStyle* fill = second->GetBackground().GetFill();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->m_nKind, CFillStyle::FILL_SOLID);
}

// Each visible number drops by how many hidden numbers lay below it. In the first case 1, 3, 5 and
// 9 go, so entry 4 falls from 4 to 2, and entry 12 from 11 to 7. In the second only position 1
// exists, and 2 becomes 1.
TEST_F(BFileTest, HidingTheReducedColumnsRenumbersTheVisibleOnesWithoutGaps) {
  const struct {
    const char* name;
    std::vector<int> numbers;  // visible entries' numbers; kNone: a hidden entry without a position
    std::vector<int> expected;
  } cases[] = {
      {"twelve visible, the four at 1, 3, 5 and 13 numbered 1, 3, 5 and 9",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, kNone, 10, kNone, 11, 9},
       {0, kNone, 1, kNone, 2, kNone, 3, 4, 5, kNone, 6, kNone, 7, kNone}},
      {"fewer than 14 entries", {0, 1, 2}, {0, kNone, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ARRAY<ColumnMap> columns;
    for (int number : c.numbers) {
      ColumnMap column;
      column.SetColNum(number);
      column.SetVisible(number != kNone);
      columns.Insert(column);
    }
    HideBFileColumns(columns);
    std::vector<int> numbers;
    for (int32_t i = 0; i < columns.Length(); ++i) numbers.push_back(columns[i].GetColNum());
    EXPECT_EQ(numbers, c.expected);
    for (int position : {1, 3, 5, 13}) {
      // The three-entry case has no positions 3, 5 and 13, so indexing must be guarded here.
      if (position < columns.Length()) EXPECT_FALSE(columns[position].Visible()) << position;
    }
  }
}

TEST_F(BFileTest, HidingAHiddenEntryOnlyTakesItsNumber) {
  ARRAY<ColumnMap> columns;
  for (int number : {0, 4, 1}) {
    ColumnMap column;
    column.SetColNum(number);
    columns.Insert(column);
  }
  // The entry is now hidden but still holds number 4, which is what HideColumnMap has to take
  // away.
  columns[1].SetVisible(false);
  HideColumnMap(columns, 1);
  // Indices 7 and -1 lie outside the three entries and must change nothing.
  HideColumnMap(columns, 7);
  HideColumnMap(columns, -1);
  EXPECT_EQ(columns[0].GetColNum(), 0);
  EXPECT_EQ(columns[1].GetColNum(), kNone);
  EXPECT_EQ(columns[2].GetColNum(), 1);
  // A shift for -1 must move nothing, so the last entry keeps its 1.
  ShiftColumnNumbers(columns, -1);
  EXPECT_EQ(columns[2].GetColNum(), 1);
}

TEST_F(BFileTest, AReducedSaveLeavesTheHostsObjectsAndReadsBackReduced) {
  HostDocument host;
  FillDocument(host);
  // Snapshot of the host by value, filled in the same event and property order as the one after
  // the save, so that the two vectors compare element by element.
  std::vector<std::wstring> before;
  for (long i = 0; i < host.events.Length(); ++i) {
    for (auto p : {KcxTypes::EP_START_TIME, KcxTypes::EP_PLACE, KcxTypes::EP_ATTACHMENT, KcxTypes::EP_NAME})
      before.push_back(host.events[i].Extractor(p));
  }
  std::vector<int> numbers;
  for (int32_t i = 0; i < host.columns.Length(); ++i) numbers.push_back(host.columns[i].GetColNum());
  const CChartView* views[] = {&(*host.events.m_ChartStack)[0], &(*host.events.m_ChartStack)[1],
                               &(*host.events.m_ChartStack)[2]};
  const bool legendShown = (*host.events.m_ChartStack)[1].GetBarChart()->GetLegend().IsVisible();
  DocumentIoBlock block = host.Block();
  const std::wstring path = folder_.Wide("reduced.kcx");
  ASSERT_EQ(WriteKCXFile(path.c_str(), 1, &block, nullptr, 0), 0);
  // The block must point at the host's own arrays again once the call returns, not at the reduced
  // ones that went into the file.
  EXPECT_EQ(block.m_pEvents, &host.events);
  EXPECT_EQ(block.m_pColumnMaps, &host.columns);
  std::vector<std::wstring> after;
  for (long i = 0; i < host.events.Length(); ++i) {
    for (auto p : {KcxTypes::EP_START_TIME, KcxTypes::EP_PLACE, KcxTypes::EP_ATTACHMENT, KcxTypes::EP_NAME})
      after.push_back(host.events[i].Extractor(p));
  }
  EXPECT_EQ(after, before);
  std::vector<int> numbersAfter;
  for (int32_t i = 0; i < host.columns.Length(); ++i) numbersAfter.push_back(host.columns[i].GetColNum());
  EXPECT_EQ(numbersAfter, numbers);
  ASSERT_EQ(host.events.m_ChartStack->Length(), 3);
  for (int v = 0; v < 3; ++v) EXPECT_EQ(&(*host.events.m_ChartStack)[v], views[v]);
  EXPECT_EQ((*host.events.m_ChartStack)[1].GetBarChart()->GetLegend().IsVisible(), legendShown);

  CKCXDataFile checks(1);
  EXPECT_TRUE(checks.IsValidBFile(path.c_str()));
  EXPECT_TRUE(checks.IsValidPFile(path.c_str()));
  // A fresh document takes the file, so what is checked below comes from the file and not from the
  // host.
  HostDocument read;
  DocumentIoBlock readBlock = read.Block();
  ASSERT_EQ(ReadKCXFile(path.c_str(), 1, &readBlock, nullptr, 0), 0);
  // The host keeps its three views while the file holds two.
  EXPECT_EQ(read.events.m_ChartStack->Length(), 2);
  ASSERT_EQ(read.events.Length(), host.events.Length());
  for (long i = 0; i < read.events.Length(); ++i) {
    EXPECT_EQ(read.events[i].Extractor(KcxTypes::EP_START_TIME), L"");
    EXPECT_EQ(read.events[i].Extractor(KcxTypes::EP_PLACE), L"");
    EXPECT_EQ(read.events[i].Attachments().Length(), 0);
    // Names survive the reduction and events keep their order, so both documents can be compared
    // by index.
    EXPECT_EQ(read.events[i].Extractor(KcxTypes::EP_NAME), host.events[i].Extractor(KcxTypes::EP_NAME));
  }
  for (int position : {1, 3, 5, 13}) EXPECT_FALSE(read.columns[position].Visible()) << position;
}

}  // namespace
