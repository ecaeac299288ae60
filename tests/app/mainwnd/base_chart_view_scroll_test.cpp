// The chart view's scrolling: whole pages counted, the scroll range over them, the origin a scroll
// moves to at different zooms, and the conversions between client pixels and chart inches.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/app/mainwnd/chart_view_fixture.h"
#include "tests/support/pixels.h"

namespace chartview {
namespace {

using testing_support::kPixel;

// CountPages divides the chart's extent by the page in both directions on its own, so a chart can
// need four pages across and one down: a width of 24 inches and one and a half pixels is three
// pages of 8 and a remainder, while a height of 10 fits one page of 10.5.
TEST(ChartPageCount, ARemainderOfOneScreenPixelOrMoreTakesAnotherPage) {
  const CTSize<double> page(8, 10.5);
  struct Case {
    double width, height;
    LONG across, down;
  } cases[] = {
      {8, 10.5, 1, 1},                                   // exactly one page
      {8 + kPixel * 0.99, 10.5 + kPixel * 0.99, 1, 1},   // less than a pixel over
      {8 + kPixel, 10.5 + kPixel, 2, 2},                 // a pixel over
      {16, 10.5 * 3, 2, 3},
      {7.9, 0.5, 1, 1},                                  // smaller than a page
      {0, 0, 0, 0},                                      // nothing
      {24 + kPixel * 1.5, 10, 4, 1},
  };
  for (const Case& c : cases) {
    const CSize pages = CBaseChartView::CountPages(page, CTRect<double>(0, 0, c.width, c.height));
    EXPECT_EQ(pages, CSize(c.across, c.down)) << c.width << " x " << c.height;
  }
  // Only the rectangle's extent counts, not where it lies.
  EXPECT_EQ(CBaseChartView::CountPages(page, CTRect<double>(3, 2, 11, 12.5)), CSize(1, 1));
}

// The range is pages times page size at 96 pixels an inch, plus ten, and then times the zoom. Two
// pages across give 2 * 8 * 96 + 10 = 1546, one down gives 10.5 * 96 + 10 = 1018, and half zoom
// halves both to 773 and 509. Twenty pages at zoom 4 would be 61480, so the width is held at 32767
// while the height keeps its 4072.
TEST_F(ChartViewTest, TheScrollRangeCoversWholePagesPlusTenPixelsZoomed) {
  m_view->m_Page = CTSize<double>(8, 10.5);
  struct Case {
    double zoom;
    CSize pages, total;
  } cases[] = {
      {1.0, CSize(2, 1), CSize(1546, 1018)},
      {0.5, CSize(2, 1), CSize(773, 509)},
      {2.0, CSize(1, 1), CSize(2 * 778, 2 * 1018)},
      {4.0, CSize(20, 1), CSize(0x7FFF, 4 * 1018)},  // at most 32767
  };
  for (const Case& c : cases) {
    // The zoom has to be set before the sizes are updated, because the total is worked out from
    // the zoom in force. The page counts are passed in, so the chart's own rectangle plays no part
    // here.
    m_view->SetZoom(c.zoom);
    m_view->UpdateScrollSizes(c.pages);
    EXPECT_EQ(m_view->GetTotalSize(), c.total) << c.zoom;
  }
}

TEST_F(ChartViewTest, TheSizeHandlerCountsTheChartsPagesForTheRange) {
  m_view->m_Page = CTSize<double>(8, 10.5);
  // One pixel beyond two pages makes a third, so the width is 3 * 768 + 10 = 2314. The height of
  // 10 inches stays within one page.
  m_chart->SetRect(CTRect<double>(0, 0, 16 + kPixel, 10));
  m_view->RecalcScrollSizes();
  EXPECT_EQ(m_view->GetTotalSize(), CSize(3 * 768 + 10, 1018));
}

TEST_F(ChartViewTest, AScrollAtTwiceTheZoomMovesTheOriginHalfAsFar) {
  m_chart->SetRect(CTRect<double>(0, 0, 60, 60));
  // Starts each run from zoom 1 and no scroll, so the second origin is not added to the first. The
  // range is recalculated after the zoom, since ScrollChart holds the position within it; the 60
  // inch chart leaves room for the whole offset.
  auto originAfter = [&](double zoom) {
    m_view->ResetZoomAndScroll();
    m_view->SetZoom(zoom);
    m_view->RecalcScrollSizes();
    EXPECT_TRUE(m_view->ScrollChart(m_chart->GetChartRect(), CSize(300, 200), TRUE));
    EXPECT_EQ(m_view->GetDeviceScrollPosition(), CPoint(300, 200)) << zoom;
    // Returns a copy of the origin, not the view's pointer, so the result for the first zoom
    // survives the second run.
    return *m_view->GetOrigin();
  };
  const CTPoint<double> at1 = originAfter(1.0), at2 = originAfter(2.0);
  // At zoom 1 a scroll of 300 pixels is 300 / 96 = 3.125 inches. At zoom 2 the same 300 device
  // pixels cover 1.5625 inches.
  EXPECT_NEAR(at1.x, 300.0 / 96, kPixel);
  EXPECT_NEAR(at1.y, 200.0 / 96, kPixel);
  EXPECT_NEAR(at2.x, at1.x / 2, kPixel);
  EXPECT_NEAR(at2.y, at1.y / 2, kPixel);
  // Held at the ends of the range; no offset moves nothing.
  const CTPoint<double> before = *m_view->GetOrigin();
  EXPECT_TRUE(m_view->ScrollChart(m_chart->GetChartRect(), CSize(0, 0), TRUE));
  EXPECT_EQ(m_view->GetOrigin()->x, before.x);
  m_view->ScrollChart(m_chart->GetChartRect(), CSize(-100000, -100000), TRUE);
  EXPECT_EQ(m_view->GetDeviceScrollPosition(), CPoint(0, 0));
  EXPECT_DOUBLE_EQ(m_view->GetOrigin()->x, 0);
}

TEST_F(ChartViewTest, EveryConversionPairRoundTripsWithinAPixel) {
  m_chart->SetRect(CTRect<double>(0, 0, 60, 60));
  for (double zoom : {0.25, 1.0, 4.0}) {
    m_view->ResetZoomAndScroll();
    m_view->SetZoom(zoom);
    m_view->RecalcScrollSizes();
    // A scroll away from the corner makes the origin count in the conversions; at no scroll, a
    // conversion that left it out would still pass.
    m_view->ScrollChart(m_chart->GetChartRect(), CSize(130, 70), TRUE);
    for (CPoint client : {CPoint(0, 0), CPoint(17, 333), CPoint(400, 5)}) {
      const CPoint back = m_view->ChartPointToClient(m_view->ClientToChartPoint(client));
      EXPECT_LE(std::abs(back.x - client.x), 1) << zoom;
      EXPECT_LE(std::abs(back.y - client.y), 1) << zoom;
      const CRect rect(client, CSize(50, 20));
      const CRect backRect = m_view->ChartRectToClient(m_view->ClientRectToChartRect(rect));
      // The two edges may be off by one pixel apiece from rounding, hence 2 for their sum.
      EXPECT_LE(std::abs(backRect.left - rect.left) + std::abs(backRect.bottom - rect.bottom), 2) << zoom;
      // A logical pixel is a zoomed client pixel counted from the chart's origin.
      const CPoint logical = m_view->ClientToLogical(client);
      const CPoint document = m_view->ClientToDocPixels(client);
      // Rounding to a whole logical pixel can cost one of them, which is zoom document pixels, and
      // the document pixel is rounded too. At zoom 4 that allows a difference of 5.
      EXPECT_LE(std::abs(logical.x * zoom - document.x), zoom + 1) << zoom;
    }
    CRect client;
    m_view->GetClientRect(&client);
    // One scroll position stands for the chart's width over the scroll limit.
    const double step = 60.0 / (m_view->GetTotalSize().cx - client.Width());
    for (CTPoint<double> chart : {CTPoint<double>(0, 0), CTPoint<double>(12.5, 30), CTPoint<double>(60, 0.4)}) {
      // The scroll position is a whole number, so the way back can miss the chart point by up to
      // one step of the scroll bar.
      const CTPoint<double> back = m_view->ScrollPosToChartPoint(m_view->ChartPointToScrollPos(chart));
      EXPECT_NEAR(back.x, chart.x, step) << zoom;
    }
  }
  // The loop leaves the view at zoom 4 and scrolled, so the visible rectangle's left edge is
  // compared with an origin that is not zero.
  const CTRect<double> visible = m_view->GetVisibleChartRect();
  EXPECT_NEAR(visible.left, m_view->GetOrigin()->x, 1.0 / 96);
}

TEST_F(ChartViewTest, TheDocumentsOriginOnTheScreenIsTheClientCornerLessTheScroll) {
  m_chart->SetRect(CTRect<double>(0, 0, 60, 60));
  m_view->RecalcScrollSizes();
  CPoint corner(0, 0);
  m_view->ClientToScreen(&corner);
  m_view->ScrollChart(m_chart->GetChartRect(), CSize(40, 25), TRUE);
  // Scrolling right and down moves the document left and up, so its corner lies 40 pixels left of
  // the client's corner and 25 above it.
  EXPECT_EQ(m_view->GetDocumentOriginOnScreen(), CPoint(corner.x - 40, corner.y - 25));
}

}  // namespace
}  // namespace chartview
