// The connector: the shapes its three-point build lays out, arrows that belong to one build only, its
// rectangle, style, pen widths and drawing.
#include "core/devices/connector.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/styles/connector_style.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/core/devices/connector_samples.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"
#include "tests/support/style_checks.h"

namespace {

using connector_samples::Dress;
using connector_samples::kPoint;
using Point = CTPoint<double>;
using Maybe = std::optional<Point>;

// Expected coordinates are recomputed here with roundings of their own, such as 2.588 for the
// bracket height, so geometry is compared within this margin and not bit for bit.
constexpr double kNear = 1e-9;

// One straight piece of the expected line, from a to b. The order counts: a piece with its ends
// swapped fails, because ExpectSegments compares point 0 with a and point 1 with b.
struct Segment {
  Point a, b;
};

// Two absent points agree. If just one is present, the assertion leaves this helper before either
// optional is read, but the calling test goes on to its next check.
void ExpectNear(const Maybe& actual, const Maybe& expected, const char* what) {
  ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
  if (!expected) return;
  EXPECT_NEAR(actual->x, expected->x, kNear) << what;
  EXPECT_NEAR(actual->y, expected->y, kNear) << what;
}

// The count is asserted before indexing, so a connector with too few pieces fails without reading
// past the end of the list. Each piece must have exactly two points: a corner is the shared end of
// two pieces, never a third point in one.
void ExpectSegments(const CConnector& connector, const std::vector<Segment>& expected) {
  const auto& segments = connector.GetSegments();
  ASSERT_EQ(segments.Length(), static_cast<int32_t>(expected.size()));
  for (int32_t i = 0; i < segments.Length(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(segments[i].Length(), 2);
    EXPECT_NEAR(segments[i][0].x, expected[i].a.x, kNear);
    EXPECT_NEAR(segments[i][0].y, expected[i].a.y, kNear);
    EXPECT_NEAR(segments[i][1].x, expected[i].b.x, kNear);
    EXPECT_NEAR(segments[i][1].y, expected[i].b.y, kNear);
  }
}

using ConnectorTest = testing_support::StartedLibrary;

// Bracket heights: yq = y1 + 0.9 * ((yS - y1) - 2 * (head length + notch)), head length 0.09.
struct BuildCase {
  const char* name;
  CConnectorShape::STD_SHAPE shape;
  bool above;
  int32_t orientation;
  Point from, startTip, endTip;
  // Upper end of the axis range given to Build; the lower end is 0 for each case. Tips are held to
  // this range along the axis, which is x for orientation 0 and y for orientation 1.
  double high;
  // In drawing order: the stem from the flag, then the arm from the centre to the end tip with its
  // drop, then the arm back from the centre to the start tip with its drop. Pieces that a case
  // does not need are left out, so later ones move up.
  std::vector<Segment> segments;
  // An empty value means the build must report no such point, which is checked as strictly as a
  // position.
  Maybe endArrow, startArrow, centre;
  bool clippedLow, clippedHigh;
};

TEST_F(ConnectorTest, BuildLaysOutStemBracketAndDrops) {
  constexpr double yq = 0.5 + 0.9 * (2.5 - 0.18);  // 2.588
  const CConnectorShape::STD_SHAPE plain = CConnectorShape::STD_SHAPE_FILLED;
  // Notch 0.03 with an outer pen of 2 points: the tips stand back by the miter length.
  constexpr double miter = 0.057197945412501464, yN = 3 - miter, yqN = 0.5 + 0.9 * ((yN - 0.5) - 0.24);
  // The centre is the middle of the clipped span: an end at 12 is cut to 10, giving (1 + 10) / 2 =
  // 5.5, and a start at -1 is cut to 0, giving (0 + 3) / 2 = 1.5. A cut side loses its drop and
  // its arrow moves to the end of the arm at bracket height. A span of 0.05, less than the head,
  // folds into one line at (2 + 2.05) / 2 = 2.025 and keeps just the end arrow. For a flag below
  // the axis the height formula runs downwards: 5 - 0.9 * (2 - 0.18) = 3.362.
  const BuildCase cases[] = {
      {"wide span above a horizontal axis", plain, true, 0, {1.5, 0.5}, {1, 3}, {3, 3}, 10,
       {{{1.5, 0.5}, {2, 0.5}}, {{2, 0.5}, {2, yq}}, {{2, yq}, {3, yq}}, {{3, yq}, {3, 3}},
        {{2, yq}, {1, yq}}, {{1, yq}, {1, 3}}},
       Point(3, 3), Point(1, 3), Point(2, yq), false, false},
      {"end past the axis's right end", plain, true, 0, {1.5, 0.5}, {1, 3}, {12, 3}, 10,
       {{{1.5, 0.5}, {5.5, 0.5}}, {{5.5, 0.5}, {5.5, yq}}, {{5.5, yq}, {10, yq}}, {{5.5, yq}, {1, yq}},
        {{1, yq}, {1, 3}}},
       Point(10, yq), Point(1, 3), Point(5.5, yq), false, true},
      {"start before the axis's left end", plain, true, 0, {1.5, 0.5}, {-1, 3}, {3, 3}, 10,
       {{{1.5, 0.5}, {1.5, 0.5}}, {{1.5, 0.5}, {1.5, yq}}, {{1.5, yq}, {3, yq}}, {{3, yq}, {3, 3}},
        {{1.5, yq}, {0, yq}}},
       Point(3, 3), Point(0, yq), Point(1.5, yq), true, false},
      {"span narrower than the arrowhead", plain, true, 0, {1.5, 0.5}, {2, 3}, {2.05, 3}, 10,
       {{{1.5, 0.5}, {2.025, 0.5}}, {{2.025, 0.5}, {2.025, yq}}, {{2.025, yq}, {2.025, 3}}},
       Point(2.025, 3), std::nullopt, std::nullopt, false, false},
      {"narrow span past the axis end", plain, true, 0, {1.5, 0.5}, {10.02, 3}, {10.05, 3}, 10,
       {{{1.5, 0.5}, {10, 0.5}}}, std::nullopt, std::nullopt, std::nullopt, false, true},
      {"flag end within the gap of the tips", plain, true, 0, {1.5, 2.8}, {1, 3}, {3, 3}, 10,
       {{{1.5, 2.8}, {1.5, 2.5}}, {{1.5, 2.5}, {2, 2.5}}, {{2, 2.5}, {2, 2.788}}, {{2, 2.788}, {3, 2.788}},
        {{3, 2.788}, {3, 3}}, {{2, 2.788}, {1, 2.788}}, {{1, 2.788}, {1, 3}}},
       Point(3, 3), Point(1, 3), Point(2, 2.788), false, false},
      {"flag below the axis", plain, false, 0, {1.5, 5}, {1, 3}, {3, 3}, 10,
       {{{1.5, 5}, {2, 5}}, {{2, 5}, {2, 3.362}}, {{2, 3.362}, {3, 3.362}}, {{3, 3.362}, {3, 3}},
        {{2, 3.362}, {1, 3.362}}, {{1, 3.362}, {1, 3}}},
       Point(3, 3), Point(1, 3), Point(2, 3.362), false, false},
      {"flag left of a vertical axis", plain, true, 1, {0.5, 1.5}, {3, 1}, {3, 3}, 10,
       {{{0.5, 1.5}, {0.5, 2}}, {{0.5, 2}, {yq, 2}}, {{yq, 2}, {yq, 3}}, {{yq, 3}, {3, 3}},
        {{yq, 2}, {yq, 1}}, {{yq, 1}, {3, 1}}},
       Point(3, 3), Point(3, 1), Point(yq, 2), false, false},
      {"notched arrowhead", CConnectorShape::STD_SHAPE_FILLED_NOTCHED, true, 0, {1.5, 0.5}, {1, 3}, {3, 3}, 10,
       {{{1.5, 0.5}, {2, 0.5}}, {{2, 0.5}, {2, yqN}}, {{2, yqN}, {3, yqN}}, {{3, yqN}, {3, yN}},
        {{2, yqN}, {1, yqN}}, {{1, yqN}, {1, yN}}},
       Point(3, yN), Point(1, yN), Point(2, yqN), false, false},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new connector for each case, so that no arrow or clip flag of the previous case can
    // satisfy this one.
    CConnector connector;
    // The outer pen is two points wide in each case, yet just the notched head has its tips set
    // back. With the plain head the drops still end exactly at 3.
    Dress(connector, c.shape, 2 * kPoint, kPoint);
    connector.SetAbove(c.above);
    connector.SetOrientation(c.orientation);
    // Properties, side and orientation are set first because Build computes the geometry from
    // them. The getters below report the outcome of this call.
    connector.Build(c.from, c.startTip, c.endTip, 0, c.high, 0.5, true);
    ExpectSegments(connector, c.segments);
    ExpectNear(connector.GetEndArrow(), c.endArrow, "end arrow");
    ExpectNear(connector.GetStartArrow(), c.startArrow, "start arrow");
    ExpectNear(connector.GetBracketCentre(), c.centre, "bracket centre");
    EXPECT_EQ(connector.IsClippedLow(), c.clippedLow);
    EXPECT_EQ(connector.IsClippedHigh(), c.clippedHigh);
  }
}

// On a vertical axis the dates run along y, here from 1 to 3. Tips 0.0005 outside that range count
// as inside, while tips 0.002 outside are clipped, so the tolerance lies between the two.
TEST_F(ConnectorTest, AVerticalDateWithinATolerancePastItsRangeStays) {
  CConnector connector;
  Dress(connector);
  connector.SetAbove(true);
  connector.SetOrientation(1);
  connector.Build({0.5, 1.5}, {3, 0.9995}, {3, 3.0005}, 1, 3, 0.5, true);
  EXPECT_FALSE(connector.IsClippedLow());
  EXPECT_FALSE(connector.IsClippedHigh());
  // A tolerated tip keeps its own place at 3.0005 and is not pulled back to the range's end at 3.
  ExpectNear(connector.GetEndArrow(), Point(3, 3.0005), "end arrow");
  // The same connector is built again, so the clip flags have to be worked out anew by each build.
  connector.Build({0.5, 1.5}, {3, 0.998}, {3, 3.002}, 1, 3, 0.5, true);
  EXPECT_TRUE(connector.IsClippedLow());
  EXPECT_TRUE(connector.IsClippedHigh());
}

TEST_F(ConnectorTest, TheRectangleHoldsEveryPointGrownByBothPens) {
  CConnector connector;
  Dress(connector, CConnectorShape::STD_SHAPE_FILLED, 2 * kPoint, kPoint);
  connector_samples::BuildWide(connector);
  // The margin is the full width of both pens, 2 + 1 points or about 0.042 inch, added on each
  // side. The points span x 1 to 3 and y 0.5 to 3, so the left edge comes to about 0.958.
  const double grow = 3 * kPoint;
  const CTRect<double> expected(1 - grow, 0.5 - grow, 3 + grow, 3 + grow);
  EXPECT_EQ(connector.AsRect(), expected);
  EXPECT_EQ(CTRect<double>(connector), expected);

  // Offset has to move the stored rectangle and the points together. If one of them lagged behind,
  // the rectangle would no longer enclose the line until the next build.
  connector.Offset(0.25, -0.5);
  const CTRect<double>& moved = connector.AsRect();
  EXPECT_DOUBLE_EQ(moved.left, 1.25 - grow);
  // 0.5 - grow - 0.5 cancels almost completely and can leave a rounding remainder, so this edge is
  // compared with a margin where the others are compared as doubles.
  EXPECT_NEAR(moved.top, -grow, kNear);
  EXPECT_DOUBLE_EQ(moved.right, 3.25 + grow);
  EXPECT_DOUBLE_EQ(moved.bottom, 2.5 + grow);
  EXPECT_DOUBLE_EQ(connector.GetSegments()[0][0].x, 1.75);
  EXPECT_DOUBLE_EQ(connector.GetSegments()[0][0].y, 0.0);
}

// Each property the build needs, taken away in turn: no geometry, and the last rectangle stays.
TEST_F(ConnectorTest, WithoutShapeOrEitherPenNothingIsBuilt) {
  for (int missing = 0; missing < 3; ++missing) {
    SCOPED_TRACE(missing);
    CConnector connector;
    Dress(connector);
    // A good build comes first, so there are pieces and arrows for the failing build to remove and
    // a rectangle for it to leave alone.
    connector_samples::BuildWide(connector);
    const CTRect<double> before = connector.AsRect();
    if (missing == 0) connector.SetShape(nullptr);
    if (missing == 1) connector.SetInnerPenStyle(nullptr);
    if (missing == 2) connector.SetOuterPenStyle(nullptr);
    // With one property gone, this build empties the pieces and the three points but does not
    // reset the rectangle. An empty list therefore does not imply an empty rectangle; Clear is
    // what sets that to zero.
    connector_samples::BuildWide(connector);
    EXPECT_EQ(connector.GetSegments().Length(), 0);
    EXPECT_EQ(connector.AsRect(), before);
    EXPECT_FALSE(connector.GetEndArrow() || connector.GetStartArrow() || connector.GetBracketCentre());
  }
}

// A build that lays out fewer arrows than the one before must not draw the older ones.
TEST_F(ConnectorTest, ArrowsOfAnEarlierBuildDoNotSurviveALaterOne) {
  CConnector connector;
  Dress(connector);
  connector_samples::BuildWide(connector);
  ASSERT_TRUE(connector.GetStartArrow() && connector.GetBracketCentre());

  // The span from 2 to 2.05 needs one arrow, so the start arrow and the centre must be reset and
  // not merely left unwritten.
  connector_samples::BuildNarrow(connector);
  ExpectNear(connector.GetEndArrow(), Point(2.025, 3), "narrow end arrow");
  EXPECT_FALSE(connector.GetStartArrow());
  EXPECT_FALSE(connector.GetBracketCentre());

  // Building wide again puts points back for the clipped build to remove. That build lays out just
  // a stub, so even the end arrow has to go.
  connector_samples::BuildWide(connector);
  connector_samples::BuildClippedNarrow(connector);
  EXPECT_FALSE(connector.GetEndArrow() || connector.GetStartArrow() || connector.GetBracketCentre());
}

TEST_F(ConnectorTest, ClearDropsGeometryAndPropertiesAndCopiesKeepThem) {
  CConnector connector;
  Dress(connector);
  // A value other than the default, so that the 0 expected of the copy shows that orientation is
  // not copied, and the 0 after Clear shows that it is reset.
  connector.SetOrientation(1);
  connector_samples::BuildWide(connector);
  EXPECT_EQ(connector.GetType(), CO_CONNECTOR);
  EXPECT_EQ(connector.whoAmI(), CString(L"CConnector"));

  const CConnector copy(connector);
  EXPECT_EQ(copy.getId(), 0xFFFFFFFFu);
  EXPECT_EQ(copy.GetOrientation(), 0);
  EXPECT_FALSE(copy.GetBracketCentre());
  EXPECT_EQ(copy.GetSegments().Length(), connector.GetSegments().Length());
  EXPECT_EQ(copy.AsRect(), connector.AsRect());
  ExpectNear(copy.GetStartArrow(), connector.GetStartArrow(), "copied start arrow");
  EXPECT_TRUE(static_cast<const CConnectorProperties&>(copy) == connector);

  // Kept as a number because Clear empties the source, while the copy is checked against the old
  // count afterwards.
  const int32_t built = connector.GetSegments().Length();
  connector.Clear();
  EXPECT_EQ(connector.GetSegments().Length(), 0);
  EXPECT_EQ(connector.AsRect(), CTRect<double>(0, 0, 0, 0));
  EXPECT_FALSE(connector.GetShape() || connector.GetOuterPenStyle() || connector.GetInnerPenColor());
  EXPECT_FALSE(connector.GetEndArrow() || connector.IsAbove() || connector.IsClippedHigh());
  EXPECT_EQ(connector.GetOrientation(), 0);
  EXPECT_EQ(copy.GetSegments().Length(), built);  // a deep copy
}

TEST_F(ConnectorTest, StylesCarryTheFivePropertiesOnly) {
  CConnector connector;
  Dress(connector, CConnectorShape::STD_SHAPE_OPEN_ROUND);
  // The caller owns the style that GetStyle returns. The pointer from FromStyle below refers to
  // the same object and must not be deleted or outlive it.
  std::unique_ptr<CGBaseObjectStyle> style(connector.GetStyle());
  const CConnectorStyle* own = CConnectorStyle::FromStyle(style.get());
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->IsComplete());
  EXPECT_TRUE(own->Get() == CConnectorPropertySet(connector));
  CConnectorPropertySet assigned;
  assigned = connector;
  EXPECT_TRUE(assigned == own->Get());

  CConnector other;
  // The connector takes over the property values while the test keeps ownership of the style.
  other.SetStyle(style.get());
  EXPECT_TRUE(static_cast<const CConnectorProperties&>(other) == connector);

  // A style of another kind, or none, changes nothing.
  const CConnectorProperties before = other;
  // The styles are applied one after another to the same connector and compared once after the
  // null style, so a change left behind by one of them shows up at the end.
  for (const auto& foreign : testing_support::EveryStyleKind()) {
    if (foreign->Type() == 9) continue;
    other.SetStyle(foreign.get());
  }
  other.SetStyle(nullptr);
  EXPECT_TRUE(static_cast<const CConnectorProperties&>(other) == before);
}

// The colours Dress gives the outer and inner pens. They must stay equal to those, since the pixel
// counts look for exact matches.
constexpr COLORREF kBlue = RGB(0, 0, 255), kYellow = RGB(255, 200, 0);

// The pixels of one colour in a row of the picture.
int Count(const gdi::ImageTarget& picture, int y, COLORREF color) {
  int n = 0;
  for (int x = 0; x < picture.Caps().width; ++x) n += picture.Pixel(x, y) == color;
  return n;
}

// A straight upright line: one-point pens give an outer pen of trunc(2 * 4/3 + 4/3 + 0.5) = 4 pixels and an
// inner one of 1; an inner pen of 3.75 points is 5 pixels wide and 6 when zoomed out, so that at a quarter
// it still covers two device pixels where 5 would cover one.
TEST_F(ConnectorTest, OuterAndInnerPenWidths) {
  struct Zoom {
    double innerPoints;
    int window, viewport;
    int outerInk, innerInk;  // device pixels across the line
  };
  // Three and three quarter points are 5 pixels, so the outer pen is trunc(2 * 4/3 + 5 + 0.5) = 8.
  // At a quarter that leaves 2 device pixels, and an inner pen of 6 covers both of them, hence
  // equal counts in the last row.
  const Zoom zooms[] = {{1, 1, 1, 4, 1}, {1, 2, 1, 2, 1}, {3.75, 1, 1, 8, 5}, {3.75, 4, 1, 2, 2}};
  for (const Zoom& zoom : zooms) {
    SCOPED_TRACE(testing::Message() << zoom.innerPoints << " points at 1/" << zoom.window);
    gditest::Canvas canvas(96, 96);
    // The mode comes before the extents, because GDI ignores extents set while a fixed mapping
    // mode such as MM_TEXT is in force.
    canvas.dc.SetMapMode(MM_ANISOTROPIC);
    canvas.dc.SetWindowExt(zoom.window, zoom.window);
    canvas.dc.SetViewportExt(zoom.viewport, zoom.viewport);
    CConnector connector;
    Dress(connector, CConnectorShape::STD_SHAPE_FILLED, kPoint, zoom.innerPoints * kPoint);
    connector.SetAbove(true);
    // Both tips are the same point directly below the flag's end, so the result is one upright
    // line at logical x 48.
    connector.Build({0.5, 0.05}, {0.5, 0.95}, {0.5, 0.95}, 0, 1, 0, false);
    CRect visible(0, 0, 96, 96);
    connector.Draw(&canvas.dc, &visible, &visible);
    // The same logical height of 20 in each zoom, turned into a device row: 20, 10 or 5. The
    // arrowhead near logical y 91 is far below it, so the row crosses the stem alone.
    const int row = 20 / zoom.window;
    // The inner pen is drawn over the middle of the outer one, so the outer width is the blue and
    // yellow pixels taken together.
    EXPECT_EQ(Count(*canvas.target, row, kBlue) + Count(*canvas.target, row, kYellow), zoom.outerInk);
    EXPECT_EQ(Count(*canvas.target, row, kYellow), zoom.innerInk);
  }
}

// A straight line with a notched arrowhead, a rounded bracket with two filled arrows above its axis, and
// a square bracket with open arrows below it.
TEST_F(ConnectorTest, DrawAsTheReferenceShows) {
  gditest::Canvas canvas(192, 120);
  CRect visible(0, 0, 192, 120);
  struct Sample {
    CConnectorShape::STD_SHAPE shape;
    bool above;
    Point from, startTip, endTip;
  };
  const Sample samples[] = {
      {CConnectorShape::STD_SHAPE_FILLED_NOTCHED, true, {0.3, 0.1}, {0.3, 1.0}, {0.3, 1.0}},
      {CConnectorShape::STD_SHAPE_FILLED_NOTCHED_ROUND, true, {1.0, 0.1}, {0.6, 1.0}, {1.4, 1.0}},
      {CConnectorShape::STD_SHAPE_OPEN, false, {1.75, 1.15}, {1.55, 0.3}, {1.9, 0.3}},
  };
  for (const Sample& s : samples) {
    CConnector connector;
    Dress(connector, s.shape);
    connector.SetAbove(s.above);
    connector.Build(s.from, s.startTip, s.endTip, 0, 2, 0, false);
    connector.Draw(&canvas.dc, &visible, &visible);
  }
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "connector.png"), 0.01);
  // Where the geometry puts ink, and where it leaves paper: the stem, the bracket arms (y 0.668 and
  // 0.609 inch) and drops, the filled arrowhead's core, and the gaps beside and between them.
  struct Probe {
    int x, y;
    bool ink;
  };
  // Inches times 96 give the pixels. The straight stem at x 0.3 is column 29, the bracket arm at y
  // 0.668 is row 64, and the left drop at x 0.6 is column 58. Column 96 in row 80 lies under the
  // middle of that bracket, where nothing is drawn.
  const Probe probes[] = {{29, 40, true},  {24, 40, false}, {77, 64, true},  {58, 80, true}, {96, 80, false},
                          {165, 58, true}, {149, 45, true}, {165, 45, false}, {120, 72, false}};
  for (const Probe& p : probes)
    EXPECT_EQ(canvas.target->Pixel(p.x, p.y) != RGB(255, 255, 255), p.ink) << p.x << ", " << p.y;
  // This point lies inside the first sample's filled head, just behind the tip, and must show the
  // inner pen's colour and not the blue edge.
  EXPECT_EQ(canvas.target->Pixel(29, 88), kYellow);
}

// The style's preview in a style list's cell: a connector of the style from an eighth of an inch inside
// the cell's top-left corner down to one arrow an eighth of an inch inside its bottom-right corner.
TEST_F(ConnectorTest, TheStylePreviewIsASampleConnectorAcrossTheCell) {
  CConnector dressed;
  Dress(dressed, CConnectorShape::STD_SHAPE_FILLED_NOTCHED_ROUND, 2 * kPoint);
  const std::unique_ptr<CGBaseObjectStyle> style(dressed.GetStyle());
  gditest::Canvas canvas(160, 60);
  const CRect cell(0, 0, 160, 60);
  style->Draw(&canvas.dc, cell, cell);
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "preview_connector.png"), 0.01);
  // True if the 7 by 7 square around the point holds a pixel that is not paper white. The slack
  // allows for pen width and rounding of the inch positions.
  const auto inkNear = [&](int cx, int cy) {
    for (int y = cy - 3; y <= cy + 3; ++y)
      for (int x = cx - 3; x <= cx + 3; ++x)
        if (canvas.target->Pixel(x, y) != RGB(255, 255, 255)) return true;
    return false;
  };
  EXPECT_TRUE(inkNear(12, 12));    // the flag's end
  // An eighth of an inch is 12 pixels, so the inset corner is near (148, 48). The square around
  // this point reaches from 144 to 150 and from 43 to 49.
  EXPECT_TRUE(inkNear(147, 46));   // the arrow's tip
  EXPECT_FALSE(inkNear(40, 50));   // below the stem, left of the drop
  // Without an arrowhead there is no connector to show.
  CConnector plain;
  // Dressed first and then stripped of its shape, so the pens and colours are present and the
  // missing arrowhead alone accounts for the empty picture.
  Dress(plain);
  plain.SetShape(nullptr);
  const std::unique_ptr<CGBaseObjectStyle> shapeless(plain.GetStyle());
  gditest::Canvas empty(160, 60);
  shapeless->Draw(&empty.dc, cell, cell);
  EXPECT_EQ(gditest::InkBox(*empty.target), CRect(0, 0, 0, 0));
}

}  // namespace
