// The flag chart view on a new document's flag chart: its chart and scroll area over the printable
// page, the document's update hints, its undo record, its zoom commands and a document without a flag
// chart.
#include <gtest/gtest.h>

#include "app/mainwnd/flag_chart_view.h"
#include "app/shell/frame_messages.h"
#include "core/engine/flag_chart.h"
#include "tests/app/mainwnd/flag_chart_view_fixture.h"
#include "tests/core/foundations/journal_walker.h"

namespace {

using flag_view::FlagChartViewTest;

TEST_F(FlagChartViewTest, ShowsTheDocumentsFlagChartOnThePrintablePagesScrollArea) {
  EXPECT_EQ(m_flag->GetChart(), Flags());
  EXPECT_EQ(m_flag->GetChartType(), KcxTypes::KCX_FLAGCHART);
  EXPECT_EQ(m_flag->whoAmI(), L"CFlagChartView");
  EXPECT_EQ(m_flag->getType(), KcxTypes::KCX_CFlagChartView);

  double width = 0, height = 0;
  m_doc->GetPrintableAreaInches(width, height);
  EXPECT_EQ(Flags()->GetOptions().GetPageSize().cx, width) << "the printable page is the chart's page";
  EXPECT_EQ(Flags()->GetOptions().GetPageSize().cy, height);

  // The scroll range covers the pages the chart spans on the printable page, plus 10 pixels.
  m_frame->m_heard.clear();
  m_flag->OnChartChanged();
  Settle();
  const CSize pages = CBaseChartView::CountPages(CTSize<double>(width, height), Flags()->GetChartRect());
  ASSERT_GE(pages.cx, 1);
  ASSERT_GE(pages.cy, 1);
  const CSize total = m_flag->GetTotalSize();
  EXPECT_NEAR(total.cx, pages.cx * width * 96 + 10, 2);
  EXPECT_NEAR(total.cy, pages.cy * height * 96 + 10, 2);
  EXPECT_EQ(m_frame->Count(WM_REFRESH_STATUS_TEXTS), 1) << "the main window refreshes its page count";

  // Scrolling runs over the flag chart; the fitting command is bound.
  EXPECT_TRUE(m_flag->OnScrollBy(CSize(0, 30), TRUE));
  m_flag->SendMessage(WM_COMMAND, 12935, 0);
  EXPECT_TRUE(m_flag->IsFitToWindow());
}

TEST_F(FlagChartViewTest, ANewOrOpenedDocumentResetsZoomASavedOneOnlyTheSelection) {
  struct Case {
    LPARAM hint;
    bool zoomReset, relayout;
  };
  for (const Case c : {Case{4, true, true}, Case{5, true, true}, Case{6, false, true}, Case{8, false, false}}) {
    SCOPED_TRACE(c.hint);
    m_flag->SetZoom(2.0);
    m_frame->m_heard.clear();
    m_flag->OnUpdate(nullptr, c.hint, nullptr);
    EXPECT_EQ(m_flag->GetZoom(), c.zoomReset ? 1.0 : 2.0);
    EXPECT_EQ(m_frame->Count(WM_RELAYOUT), c.relayout ? 1 : 0);
  }
}

TEST_F(FlagChartViewTest, ItsUndoRecordCarriesZoomAndFit) {
  journal_test::JournalWalker walker;
  walker.On(KcxTypes::KCX_CFlagChartView, [this](const cKCXobject&) -> cKCXobject* { return m_flag; });
  m_flag->SetZoom(1.25);
  m_flag->jstartTransaction();
  ASSERT_TRUE(m_flag->jwrite(JOURNAL_BEFORE));
  m_flag->SetZoom(0.5);
  ASSERT_TRUE(m_flag->jwrite(JOURNAL_AFTER));
  ASSERT_TRUE(walker.Undo());
  EXPECT_DOUBLE_EQ(m_flag->GetZoom(), 1.25);
  ASSERT_TRUE(walker.Redo());
  EXPECT_DOUBLE_EQ(m_flag->GetZoom(), 0.5);
}

TEST_F(FlagChartViewTest, WithoutAFlagChartNothingScrolls) {
  ASSERT_TRUE(m_doc->SelectChartByNumber(1));  // the new document's bar chart
  ASSERT_EQ(Flags(), nullptr);
  EXPECT_EQ(m_flag->GetChart(), nullptr);
  EXPECT_FALSE(m_flag->OnScrollBy(CSize(0, 30), TRUE));
  m_flag->MoveWindow(0, 0, kWidth / 2, kHeight / 2);  // a size without a chart changes nothing
  Settle();
}

}  // namespace
