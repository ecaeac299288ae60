// CRect: edges, intersection, union, moves and inflation.
#include "platform/win/rect.h"

#include <gtest/gtest.h>

namespace {

// Pins the half-open edge arithmetic of CRect: right and bottom lie outside, so width is right
// minus left, and empty rectangles drop out of intersections and unions.
TEST(CRect, EdgesExcludeRightAndBottom) {
  const CRect r(10, 20, 30, 50);
  EXPECT_EQ(r.Width(), 20);
  EXPECT_EQ(r.Height(), 30);
  EXPECT_TRUE(r.PtInRect({10, 20}));
  EXPECT_FALSE(r.PtInRect({30, 20}));
  EXPECT_FALSE(r.PtInRect({10, 50}));
  EXPECT_EQ(r.CenterPoint(), CPoint(20, 35));
}

TEST(CRect, IntersectAndUnion) {
  struct Case {
    CRect a, b, intersection, unionRect;
    bool meets;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}, true},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}, false},  // touching is not meeting
      {{0, 0, 0, 0}, {5, 5, 15, 15}, {0, 0, 0, 0}, {5, 5, 15, 15}, false},     // an empty side is ignored
  };
  for (const Case& k : cases) {
    CRect i, u;
    EXPECT_EQ(i.IntersectRect(&k.a, &k.b), k.meets);
    EXPECT_EQ(i, k.intersection);
    u.UnionRect(&k.a, &k.b);
    EXPECT_EQ(u, k.unionRect);
  }
}

TEST(CRect, MovesAndInflates) {
  CRect r(0, 0, 10, 10);
  r.OffsetRect(5, -5);
  EXPECT_EQ(r, CRect(5, -5, 15, 5));
  r.InflateRect(1, 2);
  EXPECT_EQ(r, CRect(4, -7, 16, 7));
  // The four-argument form moves each edge inward by its own amount, in the order left, top,
  // right, bottom: (4, -7, 16, 7) becomes (4+1, -7+2, 16-3, 7-4).
  r.DeflateRect(1, 2, 3, 4);
  EXPECT_EQ(r, CRect(5, -5, 13, 3));
  // With left greater than right the rectangle counts as empty, until NormalizeRect swaps the
  // edges into order.
  CRect inverted(10, 10, 0, 0);
  EXPECT_TRUE(inverted.IsRectEmpty());
  inverted.NormalizeRect();
  EXPECT_EQ(inverted, CRect(0, 0, 10, 10));
  EXPECT_EQ(CPoint(3, 4) - CPoint(1, 1), CSize(2, 3));
}

}  // namespace
