// A whole document's charts: one list of 200 events shown by a time-line view, a flag-chart view and the
// chronology of the working chart, each laid out and drawn the way a user would show it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/chart_stack.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/kcx_options.h"
#include "core/engine/time_line_chart.h"
#include "core/events/column_map.h"
#include "core/styles/pools.h"
#include "tests/core/engine/chart_stack_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/reference.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;

// Draws 200 weekly events as a packed time line and as a flag chart, compares each picture with a
// stored reference, and writes the same events as a chronology page whose text is searched for the
// names in order. SetUp builds a stack of three views, fills the options from the library's pools,
// then inserts the events and marks each one useable in all three views. The two picture tests
// pass their chart through Draw, while the chronology test hands its own event list to
// CreateReport.
constexpr int kWidth = 1200, kHeight = 700;
constexpr int kEvents = 200;

std::wstring DateText(std::chrono::sys_days day) {
  // Months and days get no leading zero, so the first event starts on 1/6/2020. The casts are
  // needed because the chrono parts convert to numbers only explicitly.
  const std::chrono::year_month_day date(day);
  return std::to_wstring(static_cast<unsigned>(date.month())) + L"/" + std::to_wstring(static_cast<unsigned>(date.day())) +
         L"/" + std::to_wstring(static_cast<int>(date.year()));
}

class ChartStackPictures : public testing_support::StartedLibrary {
 protected:
  // 200 events a week apart from January 2020, every fifth one lasting three weeks, checked in every view.
  void SetUp() override {
    StartedLibrary::SetUp();
    // With no events asked for, this gives the working time line as view 0, a time line as view 1
    // and a flag chart as view 2. The views exist before the events, so the loop below can mark
    // each event for all of them.
    document = std::make_unique<testing_support::StackWithSlides>("++", 0);
    // The program's look for charts: what a user who changed nothing sees.
    CPools* pools = GetPools();
    const LOGFONTW title = testing_support::LogFont({L"Liberation Sans", 14, 700});
    const LOGFONTW body = testing_support::LogFont({L"Liberation Sans", 7});
    const LOGFONTW tic = testing_support::LogFont({L"Liberation Sans", 8, 700});
    options->m_HeaderFont = pools->m_Fonts.Add(title);
    options->m_HeaderFontColor = pools->m_Colors.Add(RGB(20, 30, 90));
    options->m_BodyFont = pools->m_Fonts.Add(body);
    options->m_BodyFontColor = pools->m_Colors.Add(RGB(20, 20, 20));
    options->m_TicFont = pools->m_Fonts.Add(tic);
    options->m_TicFontColor = pools->m_Colors.Add(RGB(20, 20, 20));
    options->m_EventBorderColor = pools->m_Colors.Add(RGB(30, 60, 140));
    options->m_EventFillColor = pools->m_Colors.Add(RGB(190, 210, 245));
    options->m_EventBoxType = pools->m_NodeTypes.Add(NODE_TYPE(3));
    options->m_EventPen = pools->m_Pens.Add(CPenStyle(0, CPenStyle::kOnePoint));
    options->m_EventCaptionType = pools->m_Longs.Add(LONG(CP_NAME));
    options->m_ChartBackgroundColor = pools->m_Colors.Add(RGB(255, 255, 255));
    EVENT_ARRAY& events = document->events;
    using namespace std::chrono;
    for (int i = 0; i < kEvents; ++i) {
      cEVENT event;
      event.Set(EP_NAME, (L"Exhibit " + std::to_wstring(i + 1)).c_str());
      // Starts run from 1/6/2020 for i = 0 to 10/30/2023 for i = 199. A long event such as 1/6 to
      // 1/27 spans the starts of the next two events and ends on that of the third.
      const sys_days start = sys_days(2020y / January / 6) + days(7 * i);
      event.Set(EP_START_DATE, DateText(start).c_str());
      if (i % 5 == 0) event.Set(EP_END_DATE, DateText(start + days(21)).c_str());
      // The flags must go on the element held by the array, so it is looked up by the index that
      // Insert returns.
      cEVENT& added = events[events.Insert(event)];
      for (int view = 0; view < document->stack.Length(); ++view) added.SetUseable(view, 1);
    }
  }
  void TearDown() override {
    // The options hold entries of the library's pools, so they are released while the pools still
    // exist.
    document.reset();
    options.reset();
    StartedLibrary::TearDown();
  }

  // Lays the chart out over a page of the picture's size and draws it.
  void Draw(CReportEngine& chart, gditest::Canvas& canvas) {
    // The events were marked useable on the array itself, so the chart gathers its visible ones
    // before it is laid out.
    chart.RefreshVisibleEvents();
    // Dividing by 96 makes the page 12.5 by about 7.29, the same shape as the canvas.
    CTSize<double> page(kWidth / 96.0, kHeight / 96.0);
    chart.Init(options.get(), page);
    chart.Create(&canvas.dc);
    CRect view(0, 0, kWidth, kHeight);
    chart.DrawAll(&canvas.dc, &view, &view);
  }

  std::unique_ptr<testing_support::StackWithSlides> document;
  std::unique_ptr<CKcxOptions> options = std::make_unique<CKcxOptions>();
};

TEST_F(ChartStackPictures, TheTimeLineViewShowsEveryEvent) {
  CGVuvaZova* chart = document->stack[0].GetBarChart();
  ASSERT_NE(chart, nullptr);
  // Rows packed as tight as the captions allow, so that the whole case fits one page.
  CGVuvaZovaOptions packed;
  packed.SetPositioning(POSITION_COMPACT, true);
  // Queued ahead of Draw, because the picture is finished once Draw returns.
  chart->QueueOptions(packed);
  gditest::Canvas canvas(kWidth, kHeight);
  Draw(*chart, canvas);
  // A single missing caption could change the picture by less than the tolerance below, so the
  // number of rows is checked on its own.
  EXPECT_EQ(chart->BrosLength(), kEvents);
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "time_line_view.png", "engine/chart_stack"), 0.01);
}

TEST_F(ChartStackPictures, TheFlagChartViewShowsEveryEvent) {
  CGFlagChart* chart = document->stack[2].GetFlagChart();
  ASSERT_NE(chart, nullptr);
  gditest::Canvas canvas(kWidth, kHeight);
  Draw(*chart, canvas);
  EXPECT_EQ(chart->BrosLength(), kEvents);
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "flag_chart_view.png", "engine/chart_stack"), 0.01);
}

TEST_F(ChartStackPictures, TheChronologyOfTheWorkingChartListsEveryEventInOrder) {
  CChronology* chronology = document->stack[0].GetChron();
  ASSERT_NE(chronology, nullptr);
  ARRAY<cEVENT*> listed;
  // The list holds pointers into the document's array, so no event may be inserted while it is in
  // use.
  for (int32_t i = 0; i < document->events.Length(); ++i) listed.Insert(&document->events[i]);
  auto column = [](const wchar_t* title, EVENT_PROPERTY id) {
    auto map = std::make_shared<ColumnMap>();
    map->SetTitle(title);
    map->SetColumnID(id);
    map->SetColumnType(VKEP_EventProperty::ST_TEXT);
    map->SetWidth(50);
    return map;
  };
  const std::vector<std::shared_ptr<ColumnMap>> columns = {column(L"Event", EP_NAME), column(L"Start", EP_START_DATE)};
  testing_support::ScratchFolder folder;
  ASSERT_TRUE(chronology->CreateReport(options.get(), listed, columns, folder.path().wstring().c_str()));
  const std::string page = folder.Get("report.htm");
  EXPECT_NE(page.find("Untitled"), std::string::npos);
  size_t at = 0;
  for (int i = 1; i <= kEvents; ++i) {
    // The closing "<" keeps "Exhibit 1" from matching inside "Exhibit 10". Each search starts
    // where the last name was found, so a name that appears only earlier in the page fails the
    // test.
    const size_t next = page.find("Exhibit " + std::to_string(i) + "<", at);
    ASSERT_NE(next, std::string::npos) << i;
    at = next;
  }
}

}  // namespace
