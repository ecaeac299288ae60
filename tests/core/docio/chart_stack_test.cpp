// A document's chart stack: its views and slides with their records, the charts paired with their views
// again, and the stacks of old files.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/time_line_chart.h"
#include "core/schema/memo_field.h"
#include "tests/core/docio/chart_document_fixture.h"

namespace {

using docio_test::ExpectNumber;
using docio_test::Set;
using docio_test::StoredChain;
using namespace KcxTypes;

// The tests save a chart stack and read it into another EVENT_ARRAY, or build old files from
// chains of records and check what the reader makes of them. Views, slides, time lines, flag
// charts and chronologies lie in separate chains, each with its head in a header field, and the
// reader pairs charts and chronologies with views by their order. Entry 0 of a stack is the
// working view, which gets no record, so stored view k is entry k + 1, while a slide names its
// view by stack index. The chain helpers write records first and set the header field last,
// because the head is known only after the first write.
constexpr int kViewTemplate = 23, kSlideTemplate = 34, kColumnTemplate = 64, kChronologyTemplate = 17,
              kColumnListTemplate = 16;

// A plain copy of one pop-up column, so that stored records and live collections can be compared
// with ==. Compared as vectors, the order of the columns counts too.
struct PopupColumn {
  EVENT_PROPERTY property;
  bool shown;
  bool operator==(const PopupColumn&) const = default;
};

std::vector<PopupColumn> ColumnsOf(const CInfoPopupColumnsCollection& columns) {
  std::vector<PopupColumn> listed;
  for (size_t i = 0; i < columns.GetCount(); ++i) listed.push_back({columns.GetAt(i).GetProperty(), columns.GetAt(i).IsShown()});
  return listed;
}

// Asks the collection for its own defaults instead of listing them here, so the expectations
// follow a change to SetDefaultColumns.
std::vector<PopupColumn> DefaultColumns() {
  CInfoPopupColumnsCollection defaults;
  defaults.SetDefaultColumns();
  return ColumnsOf(defaults);
}

// What tells one view's charts from another's.
std::wstring TitleOf(const CReportEngine* chart) { return chart ? chart->GetTitle().GetText().GetText().GetString() : L"-"; }

class ChartStackTest : public docio_test::ChartDocumentTest {
 protected:
  // A view of the type named name, its active chart titled name and its chronology showing the column.
  CChartView& AddView(EVENT_ARRAY& events, KCX_REPORT_TYPES type, const wchar_t* name, EVENT_PROPERTY column) {
    CChartView* view = events.m_ChartStack->Add(type, -1);
    EXPECT_NE(view, nullptr);
    view->SetName(name);
    view->GetActiveChart()->GetTitle().GetText().SetText(name);
    // One column, different for each view in a test, tells afterwards which chronology a view was
    // given.
    view->GetChron()->ColumnsToShow() = {column};
    return *view;
  }
  // An old file whose chronology chain holds one record per column list given.
  static void WriteChronologies(CKCXDataFile& file, const std::vector<std::vector<LONG>>& lists) {
    // The column lists are written first, since each chronology record must carry the head of its
    // list in field 136. An empty list writes nothing and leaves its head at 0.
    std::vector<uint32_t> heads;
    for (const std::vector<LONG>& list : lists) {
      // A new StoredChain for each list resets the record's links and starts with head 0, so each
      // list becomes a chain of its own instead of continuing the one before.
      StoredChain columns(file, kColumnListTemplate);
      for (const LONG column : list) {
        Set(columns.Record(), 123, CNumberField<LONG>(column));
        columns.Write();
      }
      heads.push_back(columns.Head());
    }
    StoredChain chronologies(file, kChronologyTemplate);
    for (const uint32_t head : heads) {
      for (uint32_t field : {132u, 133u, 134u}) Set(chronologies.Record(), field, CNumberField<ULONG>(0));
      Set(chronologies.Record(), 136, CNumberField<ULONG>(head));
      chronologies.Write();
    }
    SetHeader(file, 135, chronologies.Head());
  }
  // View records of the types and names; the chain's head goes to header field 218.
  static void WriteViews(CKCXDataFile& file, const std::vector<std::pair<KCX_REPORT_TYPES, const wchar_t*>>& views) {
    StoredChain chain(file, kViewTemplate);
    for (const auto& [type, name] : views) {
      Set(chain.Record(), 219, CNumberField<KCX_REPORT_TYPES>(type));
      Set(chain.Record(), 220, CMemoField(CString(name)));
      // Field 586 holds the view's unique id. With -1 the view has none stored, and the reader
      // must give it a new one.
      Set(chain.Record(), 586, CNumberField<LONG>(-1));
      chain.Write();
    }
    SetHeader(file, 218, chain.Head());
  }
  // The view is an index into the stack, with 0 for the working view. The columns field is the
  // head of a column chain, where 0 stands for the default columns and kNoRecord for an empty
  // list.
  struct StoredSlide {
    LONG view;
    int highlight;
    uint32_t columns;  // field 689
  };
  static void WriteSlides(CKCXDataFile& file, const std::vector<StoredSlide>& slides) {
    StoredChain chain(file, kSlideTemplate);
    for (const StoredSlide& slide : slides) {
      CDataRecord& record = chain.Record();
      Set(record, 244, CNumberField<LONG>(slide.view));
      Set(record, 245, CNumberField<bool>(true));
      Set(record, 246, CNumberField<int>(slide.highlight));
      Set(record, 247, CNumberField<int>(0));
      Set(record, 577, CNumberField<bool>(true));
      // False here and 1 in field 608 differ from what a slide gets when its version is too old
      // for these fields (true and 0), so the tests can tell whether the stored values were taken.
      Set(record, 607, CNumberField<bool>(false));
      Set(record, 608, CNumberField<int>(1));
      Set(record, 689, CNumberField<ULONG>(slide.columns));
      chain.Write();
    }
    SetHeader(file, 248, chain.Head());
  }
  // The names and active types of the stack's views, in order.
  static std::vector<std::pair<std::wstring, KCX_REPORT_TYPES>> Views(CChartStack& stack) {
    std::vector<std::pair<std::wstring, KCX_REPORT_TYPES>> views;
    for (int i = 0; i < stack.Length(); ++i) views.emplace_back(stack[i].GetName(), stack[i].GetActive());
    return views;
  }
};

// The full round trip: the stack is filled, the stored records are checked field by field, and the
// document is read into a stack that already holds other views.
TEST_F(ChartStackTest, FourViewsAndThreeSlidesRoundTripFieldByField) {
  EVENT_ARRAY events;
  CChartStack& stack = *events.m_ChartStack;
  // This becomes the working view at index 0, so the four named views stand at 1 to 4. Their types
  // alternate, which makes pairing by type matter: "Detail" is stack entry 3 but the second time
  // line.
  ASSERT_NE(stack.Add(KCX_TIMELINE, -1), nullptr);
  AddView(events, KCX_TIMELINE, L"Overview", EP_NAME);
  AddView(events, KCX_FLAGCHART, L"Witnesses", EP_PLACE);
  AddView(events, KCX_TIMELINE, L"Detail", EP_NOTES);
  AddView(events, KCX_FLAGCHART, L"Claims", EP_SOURCES);
  // Settings that travel with a chart to its view: its rectangle, margins, border and queued options.
  CGVuvaZovaOptions pages;
  pages.SetNumPagesWide(2, true);
  stack[1].GetBarChart()->QueueOptions(pages);
  stack[1].GetBarChart()->ApplyOptions();
  stack[1].GetBarChart()->SetChartRect(CTRect<double>(1, 1, 9, 9));
  stack[2].GetFlagChart()->SetOuterMargin(CTRect<double>(0.25, 0, 0, 0));
  const bool border = true;
  stack[2].GetFlagChart()->ShowBorder(&border);
  // The slides name views 1, 4 and 2, an order unlike the views' own, so a slide's position cannot
  // pass for its view index. Each slide is filled in before the next is inserted, so no reference
  // is used across an insertion.
  CChartSlide& first = *stack.InsertSlide(&stack[1], -1);
  first.m_nHighlight = CChartSlide::kFade;
  first.m_nJustify = CChartSlide::kCenterPageStep;
  first.m_bFitHeight = true;
  first.m_bInfoPopups = false;
  first.m_nStepOrder = CChartSlide::kByCategory;
  // A new slide starts with the default columns, as the second slide below shows, so the list is
  // emptied before columns of its own are added.
  first.m_InfoPopupColumns.Clear();
  first.m_InfoPopupColumns.AddColumn(EP_PLACE, true);
  first.m_InfoPopupColumns.AddColumn(EP_NOTES, false);
  CChartSlide& hidden = *stack.InsertSlide(&stack[4], -1);
  hidden.m_bInPresentation = false;
  hidden.m_nJustify = CChartSlide::kNoJustify;
  CChartSlide& third = *stack.InsertSlide(&stack[2], -1);
  third.m_nHighlight = CChartSlide::kNoHighlight;
  third.m_InfoPopupColumns.Clear();
  std::vector<long> ids;
  // The working view is left out, so ids[0] belongs to stack[1]. The later checks rely on this
  // shift by one.
  for (int i = 1; i < 5; ++i) ids.push_back(stack[i].GetUniqueId());

  SaveStack(stack);

  const struct {
    KCX_REPORT_TYPES type;
    const wchar_t* name;
  } views[] = {{KCX_TIMELINE, L"Overview"}, {KCX_FLAGCHART, L"Witnesses"}, {KCX_TIMELINE, L"Detail"}, {KCX_FLAGCHART, L"Claims"}};
  EXPECT_EQ(ForEachStored(218, kViewTemplate, [&](CDataRecord& r, size_t k) {
              ExpectNumber<KCX_REPORT_TYPES>(r, 219, views[k].type);
              docio_test::ExpectField<CMemoField>(r, 220, CString(views[k].name));
              ExpectNumber<LONG>(r, 586, static_cast<LONG>(ids[k]));
            }),
            4u);
  // What each slide record must hold, and later each slide read back. Settings the test did not
  // touch appear with a new slide's values: highlight 1 in the second row and justify 2 in the
  // third. In the first row kFade and kCenterPageStep are 0 and kByCategory is 1.
  const struct {
    LONG view;
    bool shown;
    int highlight, justify;
    bool fit, popups;
    int order;
    std::vector<PopupColumn> columns;
  } slides[] = {{1, true, 0, 0, true, false, 1, {{EP_PLACE, true}, {EP_NOTES, false}}},
                {4, false, 1, 3, false, true, 0, DefaultColumns()},
                {2, true, 2, 2, false, true, 0, {}}};
  EXPECT_EQ(ForEachStored(248, kSlideTemplate, [&](CDataRecord& r, size_t k) {
              ExpectNumber<LONG>(r, 244, slides[k].view);
              ExpectNumber<bool>(r, 245, slides[k].shown);
              ExpectNumber<int>(r, 246, slides[k].highlight);
              ExpectNumber<int>(r, 247, slides[k].justify);
              ExpectNumber<bool>(r, 577, slides[k].fit);
              ExpectNumber<bool>(r, 607, slides[k].popups);
              ExpectNumber<int>(r, 608, slides[k].order);
              std::vector<PopupColumn> stored;
              const uint32_t head = record_chain::ChainHead(r, 689);
              // An emptied list is no chain, not the chain of the defaults that 0 stands for.
              if (slides[k].columns.empty()) EXPECT_EQ(head, CDataPool::kNoRecord);
              // The columns are collected and compared as a whole, so a missing, extra or
              // misplaced one fails. For the emptied list the walk adds nothing and the vector
              // stays empty.
              ForEachInChain(head, kColumnTemplate, [&](CDataRecord& c, size_t) {
                stored.push_back({record_chain::Number<EVENT_PROPERTY>(c, 690), record_chain::Number<bool>(c, 691)});
              });
              EXPECT_EQ(stored, slides[k].columns) << "slide " << k;
            }),
            3u);

  // Reading replaces what the stack held.
  EVENT_ARRAY read;
  CChartStack& back = *read.m_ChartStack;
  // Three flag views are there before the read. If the read appended its five views, the length
  // would be 8 and not 5.
  for (int i = 0; i < 3; ++i) back.Add(KCX_FLAGCHART, -1);
  ASSERT_EQ(LoadStack(read), 0);
  ASSERT_EQ(back.Length(), 5);
  EXPECT_EQ(Views(back), (std::vector<std::pair<std::wstring, KCX_REPORT_TYPES>>{{L"", KCX_TIMELINE},
                                                                                 {L"Overview", KCX_TIMELINE},
                                                                                 {L"Witnesses", KCX_FLAGCHART},
                                                                                 {L"Detail", KCX_TIMELINE},
                                                                                 {L"Claims", KCX_FLAGCHART}}));
  const EVENT_PROPERTY chronologyColumns[] = {EP_NAME, EP_PLACE, EP_NOTES, EP_SOURCES};
  for (int i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    CChartView& view = back[i];
    EXPECT_EQ(view.GetUniqueId(), ids[static_cast<size_t>(i - 1)]);
    // Each chart was titled with its view's name, so a chart attached to the wrong view shows
    // here.
    EXPECT_EQ(TitleOf(view.GetActiveChart()), views[i - 1].name);
    // The links from the chart back to its view and to the event array are not data of the file.
    // The read must set them to the new objects.
    EXPECT_EQ(view.GetActiveChart()->GetChartView(), &view);
    EXPECT_EQ(view.GetActiveChart()->GetEventArray(), &read);
    EXPECT_EQ(view.GetChron()->ColumnsToShow(), std::vector<EVENT_PROPERTY>{chronologyColumns[i - 1]});
    EXPECT_EQ(view.GetChron()->GetChartView(), &view);
  }
  CGVuvaZova& overview = *back[1].GetBarChart();
  EXPECT_EQ(overview.GetChartRect(), CTRect<double>(1, 1, 9, 9));
  // As on the writing side, options take effect through ApplyOptions, so it is called before the
  // page count is looked at.
  overview.ApplyOptions();
  EXPECT_EQ(overview.GetOptions().GetNumPagesWide(), 2);
  const CGFlagChart& witnesses = *back[2].GetFlagChart();
  EXPECT_EQ(witnesses.GetOuterMargin(), CTRect<double>(0.25, 0, 0, 0));
  // GetBorder gives a pointer, so the setting may be absent. It is checked before the value is
  // used.
  ASSERT_NE(witnesses.GetBorder(), nullptr);
  EXPECT_TRUE(*witnesses.GetBorder());
  ASSERT_EQ(back.GetSlideCount(false), 3);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const CChartSlide& slide = *back.GetSlide(k);
    // The stored index has become a view pointer, and IndexOf turns it back into 1, 4 and 2,
    // counting the working view as 0.
    EXPECT_EQ(back.IndexOf(slide.GetChartView()), slides[k].view);
    EXPECT_EQ(slide.m_bInPresentation, slides[k].shown);
    EXPECT_EQ(slide.m_nHighlight, static_cast<uint32_t>(slides[k].highlight));
    EXPECT_EQ(slide.m_nJustify, static_cast<uint32_t>(slides[k].justify));
    EXPECT_EQ(slide.m_bFitHeight, slides[k].fit);
    EXPECT_EQ(slide.m_bInfoPopups, slides[k].popups);
    EXPECT_EQ(slide.m_nStepOrder, slides[k].order);
    EXPECT_EQ(ColumnsOf(slide.m_InfoPopupColumns), slides[k].columns);
  }
}

TEST_F(ChartStackTest, OnlyTheWorkingViewWritesNoRecordAndReadsBackAsOneUnnamedTimeLine) {
  EVENT_ARRAY events;
  // A flag chart is chosen on purpose. The working view's type is not stored, so the read must
  // give a time line instead.
  ASSERT_NE(events.m_ChartStack->Add(KCX_FLAGCHART, -1), nullptr);
  SaveStack(*events.m_ChartStack);
  // The heads of the views, slides, time lines, chronologies and flag charts in turn. A head of 0
  // means that the chain was not written.
  EXPECT_EQ(StoredHead(218), 0u);
  EXPECT_EQ(StoredHead(248), 0u);
  EXPECT_EQ(StoredHead(113), 0u);
  EXPECT_EQ(StoredHead(135), 0u);
  EXPECT_EQ(StoredHead(294), 0u);
  EVENT_ARRAY read;
  ASSERT_EQ(LoadStack(read), 0);
  EXPECT_EQ(Views(*read.m_ChartStack), (std::vector<std::pair<std::wstring, KCX_REPORT_TYPES>>{{L"", KCX_TIMELINE}}));
  EXPECT_EQ(read.m_ChartStack->GetSlideCount(false), 0);
}

TEST_F(ChartStackTest, AVersion340ViewRecordBecomesATimeLineAndAFlagViewSharingOneChronology) {
  WriteOldFile(340, [&](CKCXDataFile& file) {
    WriteViews(file, {{KCX_CHRONOLOGY, L"Case"}});
    // The second chronology is there to be passed over. If the flag view took the next one instead
    // of sharing, it would show EP_NOTES.
    WriteChronologies(file, {{EP_PLACE, EP_NAME}, {EP_NOTES}});
  });
  EVENT_ARRAY read;
  ASSERT_EQ(LoadStack(read), 0);
  CChartStack& stack = *read.m_ChartStack;
  EXPECT_EQ(Views(stack), (std::vector<std::pair<std::wstring, KCX_REPORT_TYPES>>{
                              {L"", KCX_TIMELINE}, {L"Case - Bar", KCX_TIMELINE}, {L"Case - Flag", KCX_FLAGCHART}}));
  for (int i : {1, 2}) EXPECT_EQ(stack[i].GetChron()->ColumnsToShow(), (std::vector<EVENT_PROPERTY>{EP_PLACE, EP_NAME})) << i;
}

// The file does contain slides and chronologies, so it is the version that makes the reader pass
// over them, not their absence. Version 340 does take its chronologies, so the rule is not simply
// that older files have none.
TEST_F(ChartStackTest, AVersion349FileReadsNoSlidesAndLeavesTheChronologiesAsCreated) {
  WriteOldFile(349, [&](CKCXDataFile& file) {
    WriteViews(file, {{KCX_TIMELINE, L"A"}, {KCX_FLAGCHART, L"B"}});
    WriteChronologies(file, {{EP_PLACE}, {EP_NOTES}});
    WriteSlides(file, {{1, 0, 0}, {2, 0, 0}});
  });
  EVENT_ARRAY read;
  ASSERT_EQ(LoadStack(read), 0);
  CChartStack& stack = *read.m_ChartStack;
  ASSERT_EQ(stack.Length(), 3);
  EXPECT_EQ(stack.GetSlideCount(false), 0);
  const CChronology created;
  for (int i : {1, 2}) EXPECT_EQ(stack[i].GetChron()->ColumnsToShow(), created.ColumnsToShow()) << i;
}

TEST_F(ChartStackTest, AVersion290FileReadsTheWorkingViewAndOneUntitledView) {
  // Nothing is written besides the header, so the view named "Untitled" comes from the reader
  // itself.
  WriteOldFile(290, [](CKCXDataFile&) {});
  EVENT_ARRAY read;
  ASSERT_EQ(LoadStack(read), 0);
  EXPECT_EQ(Views(*read.m_ChartStack), (std::vector<std::pair<std::wstring, KCX_REPORT_TYPES>>{
                                           {L"", KCX_TIMELINE}, {L"Untitled", KCX_TIMELINE}}));
}

// A view of the chronology alone is not made, so the chronologies after it go to the views after it.
TEST_F(ChartStackTest, AChronologyViewRecordAddsNoViewAndTheLaterChronologiesMoveUp) {
  WriteOldFile(768, [&](CKCXDataFile& file) {
    WriteViews(file, {{KCX_TIMELINE, L"A"}, {KCX_CHRONOLOGY, L"Table"}, {KCX_FLAGCHART, L"B"}});
    // Three chronologies meet two views: A takes EP_PLACE, B takes EP_NOTES although its record
    // was the third, and EP_SOURCES goes to no view. At version 340 a record of the same type
    // gives two views instead.
    WriteChronologies(file, {{EP_PLACE}, {EP_NOTES}, {EP_SOURCES}});
  });
  EVENT_ARRAY read;
  ASSERT_EQ(LoadStack(read), 0);
  CChartStack& stack = *read.m_ChartStack;
  EXPECT_EQ(Views(stack), (std::vector<std::pair<std::wstring, KCX_REPORT_TYPES>>{
                              {L"", KCX_TIMELINE}, {L"A", KCX_TIMELINE}, {L"B", KCX_FLAGCHART}}));
  EXPECT_EQ(stack[1].GetChron()->ColumnsToShow(), std::vector<EVENT_PROPERTY>{EP_PLACE});
  EXPECT_EQ(stack[2].GetChron()->ColumnsToShow(), std::vector<EVENT_PROPERTY>{EP_NOTES});
  // Views without a stored id get new ones.
  EXPECT_NE(stack[1].GetUniqueId(), -1);
  EXPECT_NE(stack[2].GetUniqueId(), stack[1].GetUniqueId());
}

TEST_F(ChartStackTest, SlidesOfViewsOutsideTheStackAreSkippedAndPopupHeadsChooseTheirColumns) {
  uint32_t columns = 0;
  WriteOldFile(768, [&](CKCXDataFile& file) {
    WriteViews(file, {{KCX_TIMELINE, L"A"}});
    // The column chain is written before the slides because two of them carry its head.
    StoredChain chain(file, kColumnTemplate);
    Set(chain.Record(), 690, CNumberField<EVENT_PROPERTY>(EP_CATEGORY));
    Set(chain.Record(), 691, CNumberField<bool>(true));
    chain.Write();
    columns = chain.Head();
    // The view index 2 equals the number of views.
    WriteSlides(file, {{1, 0, columns}, {2, 1, columns}, {0, 2, 0}, {1, 1, CDataPool::kNoRecord}});
  });
  EVENT_ARRAY read;
  ASSERT_EQ(LoadStack(read), 0);
  CChartStack& stack = *read.m_ChartStack;
  // Four slides were written and one is dropped without failing the read. The stack holds the
  // working view and A, so the valid indexes are 0 and 1, and 2 is the first one outside.
  ASSERT_EQ(stack.GetSlideCount(false), 3);
  // The three heads give three results: a chain gives its own column, 0 gives the defaults, and
  // kNoRecord gives an empty list.
  const struct {
    long view;
    uint32_t highlight;
    std::vector<PopupColumn> columns;
  } expected[] = {{1, 0, {{EP_CATEGORY, true}}}, {0, 2, DefaultColumns()}, {1, 1, {}}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const CChartSlide& slide = *stack.GetSlide(k);
    EXPECT_EQ(stack.IndexOf(slide.GetChartView()), expected[k].view);
    EXPECT_EQ(slide.m_nHighlight, expected[k].highlight);
    EXPECT_TRUE(slide.m_bFitHeight);
    EXPECT_FALSE(slide.m_bInfoPopups);
    EXPECT_EQ(slide.m_nStepOrder, 1);
    EXPECT_EQ(ColumnsOf(slide.m_InfoPopupColumns), expected[k].columns);
  }
}

TEST_F(ChartStackTest, OlderSlidesTakeTheDefaultPopupColumnsAndTheSettingsOfTheirTime) {
  WriteOldFile(364, [&](CKCXDataFile& file) {
    WriteViews(file, {{KCX_TIMELINE, L"A"}});
    // The head 12345 leads to no column chain. That the read still succeeds shows that field 689
    // is not followed at version 364.
    WriteSlides(file, {{1, 0, 12345}});
  });
  EVENT_ARRAY read;
  ASSERT_EQ(LoadStack(read), 0);
  ASSERT_EQ(read.m_ChartStack->GetSlideCount(false), 1);
  const CChartSlide& slide = *read.m_ChartStack->GetSlide(0);
  EXPECT_TRUE(slide.m_bInfoPopups);
  EXPECT_EQ(slide.m_nStepOrder, 0);
  EXPECT_TRUE(slide.m_bFitHeight);
  EXPECT_EQ(ColumnsOf(slide.m_InfoPopupColumns), DefaultColumns());
}

// A head that leads to no record is a cut or damaged file, in every chain of the stack.
TEST_F(ChartStackTest, AHeadLeadingToNoRecordFailsTheRead) {
  // Far beyond the end of these files of a few records, and different from the two heads that mean
  // no chain, 0 and kNoRecord, which must not fail.
  const uint32_t nowhere = 0x7FFFFF00;
  const struct {
    const char* name;
    std::function<void(CKCXDataFile&)> write;
  } cases[] = {
      {"views", [&](CKCXDataFile& file) { SetHeader(file, 218, nowhere); }},
      {"slides",
       [&](CKCXDataFile& file) {
         WriteViews(file, {{KCX_TIMELINE, L"A"}});
         SetHeader(file, 248, nowhere);
       }},
      {"pop-up columns",
       [&](CKCXDataFile& file) {
         WriteViews(file, {{KCX_TIMELINE, L"A"}});
         // The slide names view 1, which exists. A slide of a view outside the stack would be
         // skipped, and the test is after its columns.
         WriteSlides(file, {{1, 0, nowhere}});
       }},
      {"time lines", [&](CKCXDataFile& file) { SetHeader(file, 113, nowhere); }},
      {"chronologies", [&](CKCXDataFile& file) { SetHeader(file, 135, nowhere); }},
      {"flag charts", [&](CKCXDataFile& file) { SetHeader(file, 294, nowhere); }},
      {"a chronology's columns", [&](CKCXDataFile& file) {
         // Built by hand because WriteChronologies would write a real column chain. The chronology
         // record itself is sound, and only its field 136 leads nowhere.
         StoredChain chronologies(file, kChronologyTemplate);
         for (uint32_t field : {132u, 133u, 134u}) Set(chronologies.Record(), field, CNumberField<ULONG>(0));
         Set(chronologies.Record(), 136, CNumberField<ULONG>(nowhere));
         chronologies.Write();
         SetHeader(file, 135, chronologies.Head());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteOldFile(768, c.write);
    EVENT_ARRAY read;
    // Several cases have no view records, yet the chart chains must still be followed and fail.
    // Only the result is checked, so nothing is promised here about what the stack holds after a
    // failed read.
    EXPECT_NE(LoadStack(read), 0);
  }
}

}  // namespace
