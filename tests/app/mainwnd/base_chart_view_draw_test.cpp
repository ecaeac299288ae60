// The chart view's paint: the chart drawn into the back buffer and the clip box copied, an empty clip
// box drawing nothing, the copied area at zooms above 100 %, the scroll range following a chart that
// grows while it draws, and the sample's chart at 100 % and 50 % against references.
#include <functional>

#include <gtest/gtest.h>

#include "core/docio/document_io.h"
#include "core/docio/document_objects.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/chart_view_fixture.h"
#include "tests/support/reference.h"

namespace chartview {
namespace {

constexpr COLORREF kUntouched = RGB(10, 200, 10);

// A paint context on a picture of the view's client size, filled with a colour the chart never uses.
struct PaintPicture {
  explicit PaintPicture(CBaseChartView& view) {
    CRect client;
    view.GetClientRect(&client);
    picture = std::make_shared<gdi::ImageTarget>(client.Width(), client.Height());
    dc.CreateOnTarget(picture);
    dc.FillSolidRect(&client, kUntouched);
  }
  std::shared_ptr<gdi::ImageTarget> picture;
  CDC dc;
};

TEST_F(ChartViewTest, APaintDrawsTheChartOnWhiteAndCopiesItWhole) {
  PaintPicture paint(*m_view);
  m_chart->m_nDrawn = 0;
  m_view->OnDraw(&paint.dc);
  EXPECT_EQ(m_chart->m_nDrawn, 1);
  EXPECT_EQ(paint.picture->Pixel(100, 30), RGB(255, 0, 0));        // the square
  EXPECT_EQ(paint.picture->Pixel(10, 10), RGB(200, 220, 255));     // the page
  EXPECT_EQ(paint.picture->Pixel(4 * 96 + 20, 10), RGB(255, 255, 255));  // beyond the chart: white
}

TEST_F(ChartViewTest, AnEmptyClipBoxDrawsAndCopiesNothing) {
  PaintPicture paint(*m_view);
  CRgn empty;
  empty.CreateRectRgn(0, 0, 0, 0);
  paint.dc.SelectClipRgn(&empty);
  m_chart->m_nDrawn = 0;
  m_view->OnDraw(&paint.dc);
  EXPECT_EQ(m_chart->m_nDrawn, 0);
  paint.dc.SelectClipRgn(nullptr);
  EXPECT_EQ(paint.picture->Pixel(100, 30), kUntouched);
  EXPECT_EQ(paint.picture->Pixel(10, 10), kUntouched);
}

TEST_F(ChartViewTest, AViewWithoutAChartPaintsNothing) {
  m_view->m_pChart = nullptr;
  m_chart->m_nDrawn = 0;
  PaintPicture paint(*m_view);
  m_view->OnDraw(&paint.dc);
  EXPECT_EQ(paint.picture->Pixel(10, 10), kUntouched);
  EXPECT_EQ(m_chart->m_nDrawn, 0);
}

TEST(ChartViewCopy, AboveOneHundredPercentTheClipBoxGrowsByTheZoomsWholePixels) {
  const CRect clip(20, 30, 120, 80);
  struct Case {
    double zoom;
    CRect copied;
  } cases[] = {
      {2.0, CRect(18, 28, 122, 82)}, {1.0, clip}, {0.5, clip}, {3.7, CRect(17, 27, 123, 83)}, {1.25, CRect(19, 29, 121, 81)},
  };
  for (const Case& c : cases) EXPECT_EQ(CBaseChartView::CopiedArea(clip, c.zoom), c.copied) << c.zoom;
}

TEST_F(ChartViewTest, AZoomedScrolledPaintShowsTheChartFromTheOrigin) {
  m_chart->SetRect(CTRect<double>(0, 0, 30, 20));
  m_view->SetZoom(2.0);
  m_view->RecalcScrollSizes();
  // Half an inch right and down at 200 %: the square's corner (1, 0.25) inch moves to (96, 0) pixels.
  m_view->ScrollChart(m_chart->GetChartRect(), CSize(96, 48), TRUE);
  ASSERT_NEAR(m_view->GetOrigin()->x, 0.5, 1e-9);
  PaintPicture paint(*m_view);
  m_view->OnDraw(&paint.dc);
  EXPECT_EQ(paint.picture->Pixel(97, 1), RGB(255, 0, 0));
  EXPECT_EQ(paint.picture->Pixel(94, 1), RGB(200, 220, 255));
  EXPECT_EQ(paint.picture->Pixel(96 + 95, 94), RGB(255, 0, 0));  // 48 pixels wide, doubled
  EXPECT_EQ(paint.picture->Pixel(96 + 97, 1), RGB(200, 220, 255));
}

// The window's paint prepares its context with the scroll first; it must show what a paint without that
// preparation shows, over the whole client area, wherever the wheel or the bars left the view.
TEST_F(ChartViewTest, AScrolledWindowPaintShowsTheWholeClientAreaAsAFreshPaintDoes) {
  m_chart->SetRect(CTRect<double>(0, 0, 30, 20));
  m_view->RecalcScrollSizes();
  const auto wheelDown = [this] { m_view->OnMouseWheel(0, -120, CPoint(0, 0)); };
  const auto lineRight = [this] { m_view->SendMessage(WM_HSCROLL, SB_LINEDOWN, 0); };
  const auto pageDown = [this] { m_view->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0); };
  struct Case {
    const char* name;
    std::function<void()> scroll;
  } cases[] = {{"wheel", wheelDown}, {"bar right", lineRight}, {"page down", pageDown}};
  for (const Case& c : cases) {
    m_view->ResetZoomAndScroll();
    m_view->RecalcScrollSizes();
    for (int step = 0; step < 3; ++step) c.scroll();
    ASSERT_NE(m_view->GetDeviceScrollPosition(), CPoint(0, 0)) << c.name;
    PaintPicture fresh(*m_view);
    m_view->OnDraw(&fresh.dc);
    PaintPicture window(*m_view);
    m_view->OnPrepareDC(&window.dc);
    m_view->OnDraw(&window.dc);
    int differing = 0;
    for (int y = 0; y < fresh.picture->Caps().height; ++y)
      for (int x = 0; x < fresh.picture->Caps().width; ++x) differing += fresh.picture->Pixel(x, y) != window.picture->Pixel(x, y);
    EXPECT_EQ(differing, 0) << c.name;
  }
}

TEST_F(ChartViewTest, AChartThatGrowsWhileItDrawsGetsItsScrollRangeInTheSamePaint) {
  m_view->m_Page = CTSize<double>(4, 3);
  m_view->RecalcScrollSizes();
  EXPECT_EQ(m_view->GetTotalSize(), CSize(4 * 96 + 10, 3 * 96 + 10));
  m_chart->m_bGrowWhileDrawing = true;
  const int sized = m_view->m_nSized;
  PaintPicture paint(*m_view);
  m_view->OnDraw(&paint.dc);
  EXPECT_EQ(m_view->m_nSized, sized + 1);
  EXPECT_EQ(m_view->GetTotalSize(), CSize(2 * 4 * 96 + 10, 2 * 3 * 96 + 10));
  // A chart that keeps its size leaves the range alone.
  m_chart->m_bGrowWhileDrawing = false;
  m_view->OnDraw(&paint.dc);
  EXPECT_EQ(m_view->m_nSized, sized + 1);
}

// The sample document's first chart, laid out for a letter page, as the views show it.
TEST_F(ChartViewTest, TheSampleChartAt100And50Percent) {
  DocumentObjects host;
  DocumentIoBlock block = host.Block();
  const std::string sample = std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp";
  ASSERT_EQ(ReadKCXFile(text::FromUtf8(sample).c_str(), 2, &block, nullptr, 0), 0);
  CReportEngine* chart = (*host.events.m_ChartStack)[1].GetActiveChart();
  ASSERT_NE(chart, nullptr);
  {
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    screen.SelectStockObject(DEFAULT_GUI_FONT);
    chart->Create(&screen);
  }
  m_view->m_pChart = chart;
  ResizeClient(320, 240);
  struct Case {
    double zoom;
    const char* reference;
  } cases[] = {{1.0, "sample_chart_100.png"}, {0.5, "sample_chart_50.png"}};
  for (const Case& c : cases) {
    m_view->SetZoom(c.zoom);
    PaintPicture paint(*m_view);
    m_view->OnDraw(&paint.dc);
    EXPECT_LT(testing_support::DifferenceFromReference(*paint.picture, c.reference, "mainwnd"), 0.01) << c.reference;
  }
  m_view->m_pChart = nullptr;
}

}  // namespace
}  // namespace chartview
