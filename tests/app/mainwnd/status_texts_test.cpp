// The status toolbar's texts from a document's events and its active chart: the usable events of all,
// the charted date range with " at " only before a time of two or more characters, and the pages the
// chart spans on the printable page.
#include "app/mainwnd/status_texts.h"

#include <gtest/gtest.h>

#include "app/mainwnd/base_chart_view.h"
#include "core/engine/report_engine.h"
#include "tests/app/shell/document_fixture.h"

namespace {

std::wstring Text(const CString& text) { return text.GetString(); }

class StatusTexts : public doc_test::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    m_oldDate = cEVENT::SetDateFormat(L"d( )mmm( )yyyy");
    m_oldTime = cEVENT::SetTimeFormat(L"HH(:)mm");
  }
  void TearDown() override {
    cEVENT::SetDateFormat(m_oldDate);
    cEVENT::SetTimeFormat(m_oldTime);
    DocumentTest::TearDown();
  }
  // Shown on the time line, as an entered event is once checked.
  long MarkUsable(long index) {
    m_doc->m_events[index].SetUseable(0, 1);
    return index;
  }
  CReportEngine& Chart() {
    m_doc->RelayoutChart(m_doc->GetCurrentChartIndex());
    CReportEngine* chart = m_doc->GetActiveChart();
    EXPECT_NE(chart, nullptr);
    return *chart;
  }

  CString m_oldDate, m_oldTime;
};

TEST_F(StatusTexts, TheEventCountLeavesOutHiddenEvents) {
  EXPECT_EQ(Text(EventCountText(m_doc->m_events)), L"0 of 0 events in file");
  for (const wchar_t* date : {L"3/1/2020", L"4/1/2020", L"5/10/2020"}) MarkUsable(AddEvent(L"Event", date, L""));
  m_doc->m_events[1].SetUseable(0, 0);
  EXPECT_EQ(Text(EventCountText(m_doc->m_events)), L"2 of 3 events in file");
}

TEST_F(StatusTexts, TheDateRangeIsTheUsersWhereSetElseTheEvents) {
  struct Case {
    bool userStart, userEnd;
    const wchar_t* endTime;  // of the last event
    const wchar_t* expected;
  };
  const Case cases[] = {
      {false, false, nullptr, L"From 1 Mar 2020 to 10 May 2020"},
      {true, false, nullptr, L"From 2 Jan 2019 to 10 May 2020"},
      {true, true, nullptr, L"From 2 Jan 2019 to 31 Dec 2021 at 23:15"},
      {false, false, L"10:30", L"From 1 Mar 2020 to 10 May 2020 at 10:30"},
  };
  MarkUsable(AddEvent(L"Hired", L"3/1/2020", L""));
  const long last = MarkUsable(AddEvent(L"Dismissed", L"5/10/2020", L""));
  for (const Case& c : cases) {
    if (c.endTime) m_doc->m_events[last].Set(KcxTypes::EP_START_TIME, c.endTime);
    CReportEngine& chart = Chart();
    chart.SetReqStartDate(tagBIGDATETIME(BIGDATE(2019, 1, 2)));
    chart.SetReqEndDate(tagBIGDATETIME(BIGDATE(2021, 12, 31), BIGTIME(24, 16, 1)));  // 23:15:00, stored + 1
    chart.SetUserStartDate(c.userStart);
    chart.SetUserEndDate(c.userEnd);
    EXPECT_EQ(Text(DateRangeText(&chart)), c.expected);
  }
}

TEST_F(StatusTexts, WithoutAChartOrDatesTheRangeIsEmpty) {
  EXPECT_EQ(DateRangeText(nullptr), CString());
  EXPECT_EQ(DateRangeText(&Chart()), CString());  // no events, no user dates
  EXPECT_EQ(PageCountText(CTSize<double>(7.5, 10), nullptr), CString());
}

TEST_F(StatusTexts, ThePageCountIsThePagesAcrossThenDown) {
  AddEvent(L"Hired", L"3/1/2020", L"");
  CReportEngine& chart = Chart();
  const CTRect<double> rect = chart.GetChartRect();
  const CSize pages = CBaseChartView::CountPages(CTSize<double>(rect.Width() / 2.5, rect.Height()), rect);
  ASSERT_EQ(pages, CSize(3, 1));
  EXPECT_EQ(PageCountText(CTSize<double>(rect.Width() / 2.5, rect.Height()), &chart), CString(L"3 x 1 pages"));
}

}  // namespace
