// Raster operations: how pens and shape interiors combine with the pixels under them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "canvas.h"
#include "platform/gdi/pdf_target.h"

namespace {

using gditest::Canvas;

constexpr COLORREF kPaper = RGB(0x30, 0xC0, 0x5A);

// One horizontal line from (2, 5) to (12, 5) with a one-pixel pen of that colour.
void Line(CDC& dc, COLORREF color) {
  CPen pen(PS_SOLID, 1, color);
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(2, 5);
  dc.LineTo(12, 5);
  dc.SelectObject(old);
}

TEST(RasterOps, EachOperationCombinesPenAndPaperBitwise) {
  const COLORREF pen = RGB(0xF0, 0x0F, 0x33);
  struct Case {
    int rop;
    COLORREF expected;
  } cases[] = {
      {R2_COPYPEN, pen},
      {R2_NOT, RGB(0xCF, 0x3F, 0xA5)},                          // the paper inverted, the pen unused
      {R2_XORPEN, RGB(0x30 ^ 0xF0, 0xC0 ^ 0x0F, 0x5A ^ 0x33)},  // 0xC0, 0xCF, 0x69
      {R2_NOTXORPEN, RGB(0x3F, 0x30, 0x96)},
  };
  for (const Case& k : cases) {
    Canvas c(20, 10, kPaper);
    EXPECT_EQ(c.dc.SetROP2(k.rop), R2_COPYPEN);
    EXPECT_EQ(c.dc.GetROP2(), k.rop);
    Line(c.dc, pen);
    EXPECT_EQ(c.target->Pixel(2, 5), k.expected) << k.rop;
    EXPECT_EQ(c.target->Pixel(11, 5), k.expected) << k.rop;
    EXPECT_EQ(c.target->Pixel(12, 5), kPaper) << k.rop;  // the end point stays undrawn
    EXPECT_EQ(c.target->Pixel(2, 4), kPaper) << k.rop;
  }
}

TEST(RasterOps, ExclusiveOrFormsDrawnTwiceLeaveThePictureAsItWas) {
  for (int rop : {R2_NOT, R2_XORPEN, R2_NOTXORPEN}) {
    Canvas c(30, 30, kPaper);
    c.dc.FillSolidRect(10, 0, 20, 30, RGB(0x12, 0x34, 0x56));  // two colours under the shape
    c.dc.SetROP2(rop);
    CPen dotted(PS_DOT, 1, RGB(128, 128, 128));
    CBrush brush(RGB(0x80, 0x10, 0xFF));
    c.dc.SelectObject(&dotted);
    c.dc.SelectObject(&brush);
    c.dc.SetBkMode(TRANSPARENT);
    for (int pass = 0; pass < 2; ++pass) {
      c.dc.Rectangle(3, 3, 25, 20);
      c.dc.Ellipse(5, 15, 28, 29);
      if (pass == 0) {
        EXPECT_NE(c.target->Pixel(12, 10), RGB(0x12, 0x34, 0x56)) << rop;
        c.target->WritePng(gditest::OutputPath("raster_op_" + std::to_string(rop) + ".png"));
      }
    }
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        ASSERT_EQ(c.target->Pixel(x, y), x < 10 ? kPaper : RGB(0x12, 0x34, 0x56)) << rop << " at " << x << "," << y;
      }
    }
  }
}

// An operation combines the shape over its own pixels only: a wide pen reaches every pixel the same
// shape copies, however far its edge lies from the figure's points.
TEST(RasterOps, WidePensCombineOverEveryPixelTheShapeCovers) {
  const std::vector<POINT> zigzag{{6, 30}, {20, 6}, {34, 30}};
  struct Case {
    const char* shape;
    std::function<void(CDC&)> draw;
  } cases[] = {
      {"rectangle", [](CDC& dc) { dc.Rectangle(8, 8, 30, 28); }},
      {"ellipse", [](CDC& dc) { dc.Ellipse(6, 6, 34, 34); }},
      {"diagonal line", [](CDC& dc) { dc.MoveTo(5, 5); dc.LineTo(35, 33); }},
      {"polyline", [&](CDC& dc) { dc.Polyline(zigzag.data(), 3); }},
      {"polygon", [&](CDC& dc) { dc.Polygon(zigzag.data(), 3); }},
  };
  const COLORREF ink = RGB(0xFF, 0xFF, 0xFF);
  for (const Case& k : cases) {
    Canvas copied(40, 40, kPaper), combined(40, 40, kPaper);
    for (Canvas* c : {&copied, &combined}) {
      CPen pen(PS_SOLID, 9, ink);
      CBrush brush(ink);
      c->dc.SelectObject(&pen);
      c->dc.SelectObject(&brush);
      c->dc.SetROP2(c == &copied ? R2_COPYPEN : R2_XORPEN);
      k.draw(c->dc);
    }
    int covered = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool drawn = copied.target->Pixel(x, y) != kPaper;
        covered += drawn;
        ASSERT_EQ(combined.target->Pixel(x, y), drawn ? (kPaper ^ ink) : kPaper) << k.shape << " at " << x << "," << y;
      }
    }
    EXPECT_GT(covered, 0) << k.shape;
  }
}

TEST(RasterOps, DottedPensCombineTheirGapsOnlyWhenOpaque) {
  // A black dotted pen under exclusive-or: black leaves a pixel as it is; the gaps of an opaque line are
  // drawn in the white background colour and so invert, which is what makes such an outline visible.
  struct Case {
    int bkMode;
    const char* row;  // '#' where the white picture was inverted, clipped at x = 8
  } cases[] = {{TRANSPARENT, ".........."}, {OPAQUE, "...###...."}};
  for (const Case& k : cases) {
    Canvas c(20, 20);
    c.dc.SetROP2(R2_XORPEN);
    c.dc.IntersectClipRect(0, 0, 8, 20);
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    c.dc.SelectObject(&dotted);
    c.dc.SetBkMode(k.bkMode);
    c.dc.MoveTo(0, 5);
    c.dc.LineTo(20, 5);
    EXPECT_EQ(gditest::Row(*c.target, 5, 0, 10), std::string(k.row)) << k.bkMode;
  }
}

TEST(RasterOps, UncoveredPixelsAreLeftAlone) {
  Canvas c(20, 20, kPaper);
  c.dc.SetROP2(R2_NOT);
  c.dc.SelectStockObject(NULL_BRUSH);
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  c.dc.SelectObject(&pen);
  c.dc.Rectangle(2, 2, 18, 18);  // the frame is inverted, the hollow inside is not
  EXPECT_EQ(c.target->Pixel(2, 2), RGB(0xCF, 0x3F, 0xA5));
  EXPECT_EQ(c.target->Pixel(10, 10), kPaper);
  EXPECT_EQ(c.target->Pixel(18, 18), kPaper);
}

TEST(RasterOps, RectangleFillsIgnoreTheOperation) {
  Canvas c(20, 20, kPaper);
  c.dc.SetROP2(R2_XORPEN);
  c.dc.FillSolidRect(0, 0, 5, 5, RGB(0, 0, 255));
  EXPECT_EQ(c.target->Pixel(2, 2), RGB(0, 0, 255));
}

TEST(RasterOps, UnknownOperationsAreRefused) {
  Canvas c;
  for (int rop : {0, 1, 17, -1}) EXPECT_EQ(c.dc.SetROP2(rop), 0) << rop;
  EXPECT_EQ(c.dc.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(SetROP2(nullptr, R2_NOT), 0);
  c.dc.SetROP2(R2_XORPEN);
  const int saved = c.dc.SaveDC();
  c.dc.SetROP2(R2_NOT);
  c.dc.RestoreDC(saved);
  EXPECT_EQ(c.dc.GetROP2(), R2_XORPEN);
}

TEST(RasterOps, WithoutPixelsToCombineWithThePenIsCopied) {
  const std::string path = gditest::OutputPath("raster_op.pdf");
  auto pdf = std::make_shared<gdi::PdfTarget>(path, 2, 2, 96);
  CDC dc;
  ASSERT_TRUE(dc.CreateOnTarget(pdf));
  dc.SetROP2(R2_XORPEN);
  Line(dc, RGB(255, 0, 0));  // must neither fail nor touch memory it does not own
  EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
}

}  // namespace
