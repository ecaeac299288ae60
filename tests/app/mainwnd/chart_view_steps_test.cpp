// The chart view base's arithmetic: the time scale's page steps and the box of a new picture.
#include <gtest/gtest.h>

#include "app/mainwnd/base_chart_view.h"

namespace {

TEST(ChartViewPageStep, StepsFromThePageBoundaryWithinTheLimits) {
  struct Case {
    const char* name;
    double edge, page;
    int pages;
    bool expand, fine;
    // The amount is the change in inches, not the new edge: positive when expanding, negative when
    // compressing.
    double minimum, amount;
  };
  // A step is a quarter of a page, 7.5 / 4 = 1.875, or an eighth when fine. From 8.0 with two
  // pages the steps count from the boundary at 7.5, so the next is 9.375 and the amount 1.375. The
  // limits cut a step short: 239 grows by 1 to 240.
  const Case cases[] = {
      {"one page on its boundary grows a quarter page", 7.5, 7.5, 1, true, false, 5, 1.875},
      {"an eighth with Shift", 7.5, 7.5, 1, true, true, 5, 0.9375},
      {"past a boundary the next step beyond the edge", 8.0, 7.5, 2, true, false, 5, 1.375},
      {"never past 240 inches", 239.0, 7.5, 32, true, false, 5, 1.0},
      {"at 240 inches nothing more", 240.0, 7.5, 32, true, false, 5, 0.0},
      {"compressing one page takes a quarter off", 7.5, 7.5, 1, false, false, 5, -1.875},
      {"never below 5 inches", 5.5, 7.5, 1, false, false, 5, -0.5},
      {"at 5 inches nothing less", 5.0, 7.5, 1, false, false, 5, 0.0},
      {"a vertical chart keeps half a page", 5.0, 10.0, 1, false, false, 5.0, 0.0},
      {"no page, no step", 7.5, 0.0, 1, true, false, 5, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CBaseChartView::PageStep(c.edge, c.page, c.pages, c.expand, c.fine, c.minimum), c.amount, 1e-9)
        << c.name;
}

TEST(ChartViewNewPicture, KeepsItsSizeWhenItFitsHalfTheScreenElseHalfTheScreenAcross) {
  // 1920 x 1080 pixels at 96 per inch.
  const CTSize<double> screen(20.0, 11.25);
  struct Case {
    const char* name;
    CTSize<double> own;
    double width, height;
  };
  // Half the screen is 10 by 5.625 inches. The wide picture gets the width 10, and its 4:3 shape
  // makes it 7.5 high; the tall one gets the height 5.625 and a third of that, 1.875, as its
  // width. Only one side is fitted, so the other may exceed its half.
  const Case cases[] = {
      {"100 x 50 pixels keeps its size", CTSize<double>(100 / 96.0, 50 / 96.0), 100 / 96.0, 50 / 96.0},
      {"4000 x 3000 pixels: half the screen wide", CTSize<double>(4000 / 96.0, 3000 / 96.0), 10.0, 7.5},
      {"1000 x 3000 pixels: half the screen high", CTSize<double>(1000 / 96.0, 3000 / 96.0), 1.875, 5.625},
  };
  for (const Case& c : cases) {
    // The box comes in empty at (1, 2); that corner must stay, and only the size is filled in.
    CTRect<double> box(1, 2, 1, 2);
    CBaseChartView::FitNewPicture(box, c.own, screen);
    EXPECT_DOUBLE_EQ(box.left, 1) << c.name;
    EXPECT_DOUBLE_EQ(box.top, 2) << c.name;
    EXPECT_NEAR(box.Width(), c.width, 1e-9) << c.name;
    EXPECT_NEAR(box.Height(), c.height, 1e-9) << c.name;
  }
}

}  // namespace
