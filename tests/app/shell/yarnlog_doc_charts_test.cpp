// The document's charts: a full stack refuses new ones, chart 0 is never taken, duplicates, deletes,
// a chronology's layout and the checked events.
#include <memory>

#include <gtest/gtest.h>

#include "core/engine/chart_slide.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "app/shell/data_files.h"
#include "platform/io/private_profile.h"
#include "tests/app/shell/document_fixture.h"

namespace {

using doc_test::DocumentTest;

class DocumentCharts : public DocumentTest {
 protected:
  CChartStack& Stack() { return *m_doc->m_events.m_ChartStack; }
};

TEST_F(DocumentCharts, AFullStackRefusesNewAndDuplicatedChartsWithTheMessageAndChangesNothing) {
  while (Stack().Length() < 99) Stack().Add(KcxTypes::KCX_TIMELINE, -1);
  m_doc->SetModifiedFlag(FALSE);
  EXPECT_EQ(m_doc->NewChart(0), -1);
  EXPECT_EQ(m_doc->DuplicateChart(1), -1);
  EXPECT_EQ(Stack().Length(), 99);
  EXPECT_FALSE(m_doc->IsModified());
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  for (const auto& box : m_boxes.Shown()) EXPECT_EQ(box.text, L"Maximum number of Bookmarks has been reached.");
}

TEST_F(DocumentCharts, ChartZeroIsNeverSelectedDuplicatedOrDeletedButCanBeLaidOut) {
  const int length = Stack().Length();
  EXPECT_FALSE(m_doc->SelectChartByNumber(0));
  EXPECT_EQ(m_doc->DuplicateChart(0), -1);
  EXPECT_FALSE(m_doc->DeleteChart(0));
  EXPECT_FALSE(m_doc->SelectChartByNumber(length));
  EXPECT_FALSE(m_doc->DeleteChart(length));
  EXPECT_TRUE(m_doc->RelayoutChart(0));
  EXPECT_FALSE(m_doc->RelayoutChart(-1));
  EXPECT_FALSE(m_doc->RelayoutChart(length));
  EXPECT_EQ(Stack().Length(), length);
  EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(DocumentCharts, ADuplicateIsNamedCopyOfAndTakesFourSlideSettingsRightAfterItsSource) {
  const int second = m_doc->NewChart(0);
  ASSERT_GT(second, 1);
  // Chart 1 is current: its working copy is what goes back to it before the copy is made.
  Stack()[0].SetName(L"Smith");
  CChartSlide* source = Stack().GetSlide(Stack().GetSlideIndex(&Stack()[1]));
  ASSERT_NE(source, nullptr);
  source->m_bInPresentation = !source->m_bInPresentation;
  source->m_nHighlight = 7;
  source->m_nJustify = 5;
  source->m_bFitHeight = !source->m_bFitHeight;
  source->m_nStepOrder = 9;

  const int copy = m_doc->DuplicateChart(1);
  ASSERT_EQ(copy, Stack().Length() - 1);
  EXPECT_STREQ(Stack()[copy].GetName(), L"Copy of Smith");
  const int sourceIndex = Stack().GetSlideIndex(&Stack()[1]);
  const int copyIndex = Stack().GetSlideIndex(&Stack()[copy]);
  EXPECT_EQ(copyIndex, sourceIndex + 1);
  source = Stack().GetSlide(sourceIndex);
  const CChartSlide* made = Stack().GetSlide(copyIndex);
  EXPECT_EQ(made->m_bInPresentation, source->m_bInPresentation);
  EXPECT_EQ(made->m_nHighlight, 7u);
  EXPECT_EQ(made->m_nJustify, 5u);
  EXPECT_EQ(made->m_bFitHeight, source->m_bFitHeight);
  EXPECT_NE(made->m_nStepOrder, 9);  // the other settings are the new slide's own
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(DocumentCharts, AfterADeleteNoChartIsCurrent) {
  const int second = m_doc->NewChart(0);
  ASSERT_TRUE(m_doc->SelectChartByNumber(second));
  EXPECT_EQ(m_doc->GetCurrentChartIndex(), second);
  ASSERT_TRUE(m_doc->DeleteChart(second));
  EXPECT_EQ(m_doc->GetCurrentChartIndex(), -1);
  EXPECT_EQ(Stack().Length(), second);
  // Position 0 still holds a copy named so; the chart meant is the one at its own position.
  EXPECT_TRUE(m_doc->SelectChartByName(L"untitled"));
  EXPECT_EQ(m_doc->GetCurrentChartIndex(), 1);
}

TEST_F(DocumentCharts, ANewChartTakesTheHiddenEventsOfTheCurrentOneWhenTheOptionSaysSo) {
  AddEvent(L"Filed", L"1/2/2020", L"1/3/2020");
  AddEvent(L"Heard", L"2/2/2020", L"2/3/2020");
  ASSERT_TRUE(m_doc->SelectChartByNumber(1));
  CReportEngine* current = Stack()[0].GetActiveChart();
  ASSERT_NE(current, nullptr);
  current->SetUseable(m_doc->m_events[0], 1);
  current->SetUseable(m_doc->m_events[1], 0);

  const struct {
    const wchar_t* createWith;
    EV_USEABLE second;
  } cases[] = {{L"0", 1}, {L"1", 0}};
  // The stored choice alone decides: the new-chart question is switched off.
  WritePrivateProfileStringW(L"APP", L"SHOW_CREATE_CHART_WITH", L"0", GetAppIniFilePath());
  for (const auto& c : cases) {
    WritePrivateProfileStringW(L"APP", L"CREATE_CHART_WITH", c.createWith, GetAppIniFilePath());
    const int made = m_doc->NewChart(0);
    ASSERT_GT(made, 0);
    CReportEngine* chart = Stack()[made].GetActiveChart();
    EXPECT_EQ(chart->GetUseable(m_doc->m_events[0]), 1u) << c.createWith;
    EXPECT_EQ(chart->GetUseable(m_doc->m_events[1]), c.second) << c.createWith;
  }
  // No question is asked: the which-events dialog is not shown.
  EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(DocumentCharts, CheckingSelectedEventsIsOneTransactionAndSendsHint12) {
  AddEvent(L"Filed", L"1/2/2020", L"1/3/2020");
  AddEvent(L"Heard", L"2/2/2020", L"2/3/2020");
  m_doc->m_events[1].SetSelected(true);
  m_doc->SetModifiedFlag(FALSE);
  m_view.m_hints.clear();
  m_doc->CheckSelectedEvents(0);
  ASSERT_EQ(m_view.m_hints.size(), 1u);
  EXPECT_EQ(m_view.m_hints[0].hint, 12);
  EXPECT_FALSE(m_view.m_hints[0].hasRecord);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_FALSE(m_doc->m_events[1].IsDirty());
}

}  // namespace
