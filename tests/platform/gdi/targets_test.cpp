// The same drawing on every drawing target.
#include <gtest/gtest.h>

#include "canvas.h"
#include "target_kinds.h"

namespace {

using gditest::Row;

// Runs each test on a fresh 40 x 40 target of one kind. A kind has to offer Target() to draw on
// and Pixels() to read back; the context is deleted before the kind that owns the pixels goes.
template <class Kind>
class EveryTarget : public ::testing::Test {
 protected:
  EveryTarget() : kind(40, 40) { dc.CreateOnTarget(kind.Target()); }
  ~EveryTarget() override { dc.DeleteDC(); }
  Kind kind;
  CDC dc;
};

using Kinds = ::testing::Types<gditest::ImageKind, gditest::RecordingKind, gditest::WindowKind, gditest::PrinterKind,
                               gditest::PdfKind>;
TYPED_TEST_SUITE(EveryTarget, Kinds);

TYPED_TEST(EveryTarget, RectangleCoversTenPixels) {
  this->dc.SelectStockObject(NULL_BRUSH);
  this->dc.Rectangle(10, 10, 20, 20);
  this->dc.MoveTo(2, 30);
  this->dc.LineTo(12, 30);
  // Some kinds replay their drawing at this call, so it comes after all the drawing.
  const gdi::ImageTarget& p = this->kind.Pixels();
  // Right and bottom edges are exclusive: 10 to 20 covers pixels 10..19, and the line from 2 stops
  // before 12.
  EXPECT_EQ(Row(p, 10, 8, 22), "..##########..");
  EXPECT_EQ(Row(p, 14, 8, 22), "..#........#..");
  EXPECT_EQ(Row(p, 30, 0, 14), "..##########..");
}

TYPED_TEST(EveryTarget, DifferenceRegionLeavesAHoleFillRgnDoesNotPaint) {
  CRgn outer, hole, ring;
  outer.CreateRectRgn(5, 5, 25, 25);
  hole.CreateRectRgn(10, 10, 20, 20);
  ring.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(ring.CombineRgn(&outer, &hole, RGN_DIFF), COMPLEXREGION);
  CBrush black(RGB(0, 0, 0));
  this->dc.FillRgn(&ring, &black);
  const gdi::ImageTarget& p = this->kind.Pixels();
  // Row 7 passes above the hole and is black over 5..24; row 15 is black only over 5..9 and
  // 20..24.
  EXPECT_EQ(Row(p, 7, 3, 27), "..####################..");
  EXPECT_EQ(Row(p, 15, 3, 27), "..#####..........#####..");
}

TYPED_TEST(EveryTarget, SaveAndRestoreBringBackClipObjectsAndMapping) {
  CDC& dc = this->dc;
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  dc.SelectObject(&red);
  const int saved = dc.SaveDC();
  EXPECT_EQ(saved, 1);
  dc.IntersectClipRect(0, 0, 5, 5);
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1, 1);
  dc.SetViewportExt(3, 3);
  dc.SelectStockObject(BLACK_PEN);
  ASSERT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  CRect box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(0, 0, 40, 40));
  dc.MoveTo(10, 10);
  dc.LineTo(20, 10);
  // A red pixel here needs all three restored: the small clip would hide it, the tripled scale
  // would move it and the stock pen would draw it black.
  EXPECT_EQ(this->kind.Pixels().Pixel(15, 10), RGB(255, 0, 0));
  EXPECT_FALSE(dc.RestoreDC(-1));  // nothing left to restore
}

TYPED_TEST(EveryTarget, ClipRegionLimitsDrawing) {
  CRgn clip;
  clip.CreateRectRgn(10, 0, 20, 40);
  EXPECT_EQ(this->dc.SelectClipRgn(&clip), SIMPLEREGION);
  // The fill spans the full width, so only the clip can limit it to columns 10..19.
  this->dc.FillSolidRect(0, 5, 40, 2, RGB(0, 0, 0));
  EXPECT_EQ(Row(this->kind.Pixels(), 5, 8, 22), "..##########..");
}

}  // namespace
