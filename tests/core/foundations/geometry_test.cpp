// The geometry types: emptiness, intersection, union, arithmetic and linear plots.
#include "core/foundations/geometry.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Rect = CTRect<double>;
using Point = CTPoint<double>;
using Size = CTSize<double>;

::testing::AssertionResult Same(const TRECT<double>& actual, const TRECT<double>& expected) {
  // Equality goes through the comparison of Rect, so callers may pass a plain TRECT as well as a
  // Rect. A mismatch prints the four edges of both sides.
  if (Rect(actual) == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                       << actual.bottom << ") instead of (" << expected.left << ", " << expected.top
                                       << ", " << expected.right << ", " << expected.bottom << ")";
}

// A rectangle counts as empty when neither extent is positive: (6, 6, 5, 5) has width and height
// -1 and is empty, while (6, 0, 5, 5) has width -1 but height 5 and is not. Null is stricter and
// wants zero edges, so (5, 5, 5, 5) is empty without being null.
TEST(Geometry, EmptinessNeedsBothExtentsToVanish) {
  struct Case {
    Rect rect;
    bool empty;
    bool null;
  };
  const Case cases[] = {
      {Rect(0, 0, 5, 0), false, false},  // only the height is zero
      {Rect(0, 0, 0, 5), false, false},
      {Rect(5, 5, 5, 5), true, false},
      {Rect(6, 6, 5, 5), true, false},
      {Rect(6, 0, 5, 5), false, false},
      {Rect(), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom);
    EXPECT_EQ(c.rect.IsRectEmpty(), c.empty);
    EXPECT_EQ(c.rect.IsRectNull(), c.null);
  }
}

// The BOOL results tell whether the computed rectangle is empty, so TRUE is the answer for two
// rectangles without overlap. Code that reads it as success takes the wrong branch.
TEST(Geometry, IntersectionAndUnionAnswerEmptinessNotSuccess) {
  struct Case {
    const char* name;
    Rect a, b;
    Rect intersection;
    BOOL intersectResult;
    Rect unionRect;
  };
  // Rectangles apart give zeros, not the inverted (3, 3, 1, 1) that the larger left and top and
  // the smaller right and bottom would form. A shared edge leaves (2, 0, 2, 2), width 0 but height
  // 2, hence not empty; a shared corner leaves (2, 2, 2, 2), which is empty but keeps its
  // position. Union does not skip a null operand, so its zeros pull left and top to the origin.
  const Case cases[] = {
      {"apart", Rect(0, 0, 1, 1), Rect(3, 3, 4, 4), Rect(0, 0, 0, 0), TRUE, Rect(0, 0, 4, 4)},
      {"overlapping", Rect(0, 0, 4, 4), Rect(2, 1, 6, 3), Rect(2, 1, 4, 3), FALSE, Rect(0, 0, 6, 4)},
      {"sharing an edge", Rect(0, 0, 2, 2), Rect(2, 0, 4, 2), Rect(2, 0, 2, 2), FALSE, Rect(0, 0, 4, 2)},
      {"touching at a corner", Rect(0, 0, 2, 2), Rect(2, 2, 4, 4), Rect(2, 2, 2, 2), TRUE, Rect(0, 0, 4, 4)},
      {"inside", Rect(0, 0, 10, 10), Rect(2, 3, 4, 5), Rect(2, 3, 4, 5), FALSE, Rect(0, 0, 10, 10)},
      {"union with the null rectangle reaches the origin", Rect(2, 3, 4, 5), Rect(), Rect(0, 0, 0, 0), TRUE,
       Rect(0, 0, 4, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Same(c.a.Intersect(c.b), c.intersection));
    EXPECT_TRUE(Same(c.b.Intersect(c.a), c.intersection));
    // The nines match no expected rectangle, so an output left unwritten fails the comparison.
    Rect result(9, 9, 9, 9);
    EXPECT_EQ(result.IntersectRect(&c.a, &c.b), c.intersectResult);
    EXPECT_TRUE(Same(result, c.intersection));
    EXPECT_TRUE(Same(c.a & c.b, c.intersection));
    Rect compound = c.a;
    compound &= c.b;
    EXPECT_TRUE(Same(compound, c.intersection));

    EXPECT_TRUE(Same(c.a.Union(c.b), c.unionRect));
    // FALSE holds for each row because the unions in the table have positive width and height.
    EXPECT_EQ(result.UnionRect(&c.a, &c.b), FALSE);
    EXPECT_TRUE(Same(result, c.unionRect));
    EXPECT_TRUE(Same(c.a | c.b, c.unionRect));
    compound = c.a;
    compound |= c.b;
    EXPECT_TRUE(Same(compound, c.unionRect));
  }
  Rect empty;
  // Two null operands give an empty union, hence TRUE. The same object serves as output and as
  // both inputs.
  EXPECT_EQ(empty.UnionRect(&empty, &empty), TRUE);
  EXPECT_EQ(empty.SubtractRect(&empty, &empty), 0);
}

TEST(Geometry, PointInRectIncludesOnlyTheLeftAndTopEdges) {
  const Rect r(1, 1, 3, 3);
  struct Case {
    Point p;
    bool inside;
  };
  // The range is half-open: x and y may equal 1 but must stay below 3, so (1, 1) is inside while
  // (3, 2) and (2, 3) are not.
  const Case cases[] = {{Point(1, 1), true},  {Point(2, 1), true},  {Point(1, 2.5), true}, {Point(3, 2), false},
                        {Point(2, 3), false}, {Point(0.99, 2), false}, {Point(2, 2), true}};
  for (const Case& c : cases) EXPECT_EQ(r.PtInRect(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Geometry, RectangleArithmetic) {
  const Rect r(1, 2, 5, 8);
  const TRECT<double> edges{1, 2, 3, 4};
  struct Case {
    const char* name;
    std::function<Rect()> make;
    Rect expected;
  };
  // The lambdas may hold r and edges by reference because they run while both are in scope; the
  // ones that modify a rectangle do so on a copy, so the checks on r below see its original edges.
  // Inflating lowers left and top and raises right and bottom: edges 1, 2, 3, 4 turn (1, 2, 5, 8)
  // into (0, 0, 8, 12). A point plus a rectangle pointer shifts right and bottom alone: (2, 3)
  // with (1, 1, 5, 5) gives (1, 1, 7, 8). That pointer refers to a temporary living until the
  // return expression ends.
  const std::vector<Case> cases = {
      {"from a point and a size", [] { return Rect(Point(1, 2), Size(3, 4)); }, Rect(1, 2, 4, 6)},
      {"from two points", [] { return Rect(Point(1, 2), Point(3, 4)); }, Rect(1, 2, 3, 4)},
      {"inflate by one amount", [&] { Rect x = r; x.InflateRect(1, 2); return x; }, Rect(0, 0, 6, 10)},
      {"inflate by edges", [&] { Rect x = r; x.InflateRect(&edges); return x; }, Rect(0, 0, 8, 12)},
      {"inflate by a size", [&] { Rect x = r; x.InflateRect(Size(1, 1)); return x; }, Rect(0, 1, 6, 9)},
      {"deflate by four", [&] { Rect x = r; x.DeflateRect(1, 2, 3, 4); return x; }, Rect(2, 4, 2, 4)},
      {"deflate by a size", [&] { Rect x = r; x.DeflateRect(Size(1, 1)); return x; }, Rect(2, 3, 4, 7)},
      {"plus a rectangle inflates", [&] { return r + &edges; }, Rect(0, 0, 8, 12)},
      {"minus a rectangle deflates", [&] { return r - &edges; }, Rect(2, 4, 2, 4)},
      {"plus-assign a rectangle", [&] { Rect x = r; x += &edges; return x; }, Rect(0, 0, 8, 12)},
      {"minus-assign a rectangle", [&] { Rect x = r; x -= &edges; return x; }, Rect(2, 4, 2, 4)},
      {"plus a point offsets", [&] { return r + Point(1, -1); }, Rect(2, 1, 6, 7)},
      {"minus a size offsets", [&] { return r - Size(1, 2); }, Rect(0, 0, 4, 6)},
      {"plus-assign a size", [&] { Rect x = r; x += Size(1, 1); return x; }, Rect(2, 3, 6, 9)},
      {"minus-assign a point", [&] { Rect x = r; x -= Point(1, 1); return x; }, Rect(0, 1, 4, 7)},
      {"offset", [&] { Rect x = r; x.OffsetRect(-1, -2); return x; }, Rect(0, 0, 4, 6)},
      {"normalize", [] { Rect x(5, 8, 1, 2); x.NormalizeRect(); return x; }, Rect(1, 2, 5, 8)},
      {"swap left and right", [&] { Rect x = r; x.SwapLeftRight(); return x; }, Rect(5, 2, 1, 8)},
      {"flip horizontally", [&] { return r.FlipHorizontally(); }, Rect(5, 2, 1, 8)},
      {"flip vertically", [&] { return r.FlipVertically(); }, Rect(1, 8, 5, 2)},
      {"point plus rectangle", [] { return Point(2, 3) + static_cast<const TRECT<double>*>(Rect(1, 1, 5, 5)); },
       Rect(1, 1, 7, 8)},
      {"point minus rectangle", [] { return Point(2, 3) - static_cast<const TRECT<double>*>(Rect(1, 1, 5, 5)); },
       Rect(-1, -1, -3, -2)},
      {"set empty", [&] { Rect x = r; x.SetRectEmpty(); return x; }, Rect()},
      {"copy", [&] { Rect x; x.CopyRect(&edges); return x; }, Rect(1, 2, 3, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Same(c.make(), c.expected));
  }
  EXPECT_EQ(r.Width(), 4);
  EXPECT_EQ(r.Height(), 6);
  EXPECT_EQ(r.Area(), 24);
  EXPECT_EQ(r.Size().cx, 4);
  EXPECT_EQ(r.Size().cy, 6);
  EXPECT_EQ(r.CenterPoint(), Point(3, 5));
  EXPECT_EQ(r.TopLeft(), Point(1, 2));
  EXPECT_EQ(r.BottomRight(), Point(5, 8));
  EXPECT_TRUE(r.EqualRect(Rect(1, 2, 5, 8)));
}

TEST(Geometry, PointArithmeticAndNaN) {
  Point p(1, 2);
  EXPECT_EQ(p + Point(1, 1), Point(2, 3));
  EXPECT_EQ(p + Size(2, 2), Point(3, 4));
  EXPECT_EQ(p - Size(1, 1), Point(0, 1));
  // Point minus point yields a size, whereas point minus size, as above, yields a point.
  const Size difference = Point(5, 5) - p;
  EXPECT_EQ(difference.cx, 4);
  EXPECT_EQ(difference.cy, 3);
  EXPECT_EQ(-p, Point(-1, -2));
  // The three changes build on each other: (1, 2) becomes (2, 3), then (2, 2), then (4, 5).
  p += Size(1, 1);
  p -= Point(0, 1);
  p.Offset(SIZE{2, 3});
  EXPECT_EQ(p, Point(4, 5));
  EXPECT_EQ(Point(Size(7, 8)), Point(7, 8));

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN differs from itself, so equality has to compare the coordinates as numbers; a bytewise
  // comparison would call these pairs equal.
  EXPECT_NE(Point(nan, 0), Point(nan, 0));
  EXPECT_NE(Rect(0, 0, nan, 1), Rect(0, 0, nan, 1));
}

TEST(Geometry, LinearPlotAppendsTheStepsEndingOnTheTarget) {
  struct Case {
    Point from, to;
    int count;
    std::vector<Point> expected;
  };
  // The start is not appended: (0, 0) to (4, 2) in 2 steps gives (2, 1) and (4, 2). A count of
  // zero or below appends nothing.
  const Case cases[] = {
      {Point(0, 0), Point(0, 4), 2, {Point(0, 2), Point(0, 4)}},
      {Point(0, 0), Point(4, 2), 2, {Point(2, 1), Point(4, 2)}},
      {Point(1, 1), Point(0.3, 0.7), 3, {}},  // checked for the end point below
      {Point(0, 0), Point(4, 2), 0, {}},
      {Point(0, 0), Point(4, 2), -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y << " in " << c.count);
    ARRAY<Point> points;
    points.Insert(Point(-9, -9));  // appended after what is there
    c.from.LinearPlot(c.to, c.count, points);
    // This check is fatal because the lines below index up to the count.
    ASSERT_EQ(points.Length(), 1 + (c.count > 0 ? c.count : 0));
    EXPECT_EQ(points[0], Point(-9, -9));
    if (c.count > 0) {
      // Index 0 holds the point inserted beforehand, so the last step sits at index count, not
      // count - 1.
      EXPECT_EQ(points[c.count], c.to);
    }
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(points[static_cast<int32_t>(i + 1)], c.expected[i]);
  }
}

}  // namespace
