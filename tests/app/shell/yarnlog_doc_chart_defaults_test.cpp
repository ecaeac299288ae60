// A new document's bar chart drawn with the chart style defaults the document reset, against a stored
// reference picture.
#include <gtest/gtest.h>

#include "core/engine/chart_stack.h"
#include "core/engine/time_line_chart.h"
#include "core/foundations/local_clock.h"
#include "tests/app/shell/document_fixture.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/reference.h"

namespace doc_test {
namespace {

constexpr int kDefaultsPictureWidth = 480, kDefaultsPictureHeight = 320;

// The footer names today's date, which the document reads when it is made.
class ChartDefaultsPicture : public DocumentTest {
  const ScopedLocalClock m_clock{{2024, 3, 9, 10, 0, 0, 0}};
};

TEST_F(ChartDefaultsPicture, ANewChartDrawsWithTheResetLook) {
  AddEvent(L"Hired", L"3/1/2020", L"");
  AddEvent(L"Promoted", L"6/15/2020", L"9/1/2020");
  AddEvent(L"Resigned", L"1/10/2021", L"");
  EVENT_ARRAY& events = m_doc->m_events;
  for (int32_t i = 0; i < events.Length(); ++i)
    for (int view = 0; view < events.m_ChartStack->Length(); ++view) events[i].SetUseable(view, 1);
  CGVuvaZova* chart = m_doc->GetBarChart();
  ASSERT_NE(chart, nullptr);
  chart->RefreshVisibleEvents();
  CTSize<double> page(kDefaultsPictureWidth / 96.0, kDefaultsPictureHeight / 96.0);
  chart->Init(&m_doc->m_chartOptions, page);
  gditest::Canvas measuring;
  chart->Create(&measuring.dc);
  // The whole chart as it laid itself out, at the screen's 96 pixels per inch.
  const CTRect<double> laidOut = chart->GetChartRect();
  const int width = static_cast<int>(laidOut.right * 96) + 2, height = static_cast<int>(laidOut.bottom * 96) + 2;
  gditest::Canvas canvas(width, height);
  CRect area(0, 0, width, height);
  chart->DrawAll(&canvas.dc, &area, &area);
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "new_chart_defaults.png", "shell"), 0.01);
}

}  // namespace
}  // namespace doc_test
