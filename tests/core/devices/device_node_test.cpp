// CDeviceNode: shape outlines, pen insets, text padding and room, sizing, drawing that leaves the node as
// it was, and its undo record.
#include "core/devices/device_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/devices/convert_pix.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/pixels.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using testing_support::StartedLibrary;

using testing_support::kPixel;

// A negative pen width leaves the node without a pen style, which is a different case from a pen
// of width 0; the inset test uses both.
CDeviceNode Node(NODE_TYPE type, double penPixels = -1) {
  CDeviceNode node(KcxTypes::KCX_CDeviceNode);
  node.SetNodeType(type);
  if (penPixels >= 0) {
    // A hair over the whole pixels, so the truncation to pixels cannot lose one.
    const CPenStyle pen(PS_SOLID, (penPixels + 0.01) * kPixel);
    node.SetFgStyle(&pen);
  }
  return node;
}

// The path's points with repeats of the point before dropped: joining a line to the arc that starts
// where it ends may or may not store the shared point twice.
std::vector<PointF> DistinctPoints(const GraphicsPath& path) {
  // GDI+ fills an array supplied by the caller, so the vector is sized from the point count first.
  std::vector<PointF> all(static_cast<size_t>(path.GetPointCount()));
  path.GetPathPoints(all.data(), path.GetPointCount());
  std::vector<PointF> out;
  // Each point is compared only with the last one kept. A closing point equal to the first
  // therefore stays, as the expected outlines below show.
  for (const PointF& p : all)
    if (out.empty() || std::abs(out.back().X - p.X) > 1e-3 || std::abs(out.back().Y - p.Y) > 1e-3) out.push_back(p);
  return out;
}

std::string Show(const std::vector<PointF>& points) {
  std::string s;
  for (const PointF& p : points) s += "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ") ";
  return s;
}

class NodeSettings : public StartedLibrary {};

TEST_F(NodeSettings, ClearDropsTheLookAndSizesAndKeepsThePlacesOfThePicture) {
  CDeviceNode node = Node(NODE_TAB_UPRIGHT, 2);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(1, 1, 1));
  node.SetFill(&fill);
  node = CTRect<double>(1, 1, 2, 2);
  gditest::Canvas canvas;
  // Width 0 turns the node into a dot, and the two flags set both triangles, so that Clear has
  // these to reset as well.
  node.SetRectWidth(&canvas.dc, 0, true, true, &node);
  const bool yes = true;
  const ANN_POSITION centre = ANN_POS_CENTER, right = ANN_POS_RIGHT;
  node.SetHasForegroundImage(&yes);
  node.SetIsForegroundImageWatermark(&yes);
  node.SetForegroundImagePosition(&centre);
  node.SetTextPosition(&right);
  node.SetForegroundImageFileName(tagImagePath(L"a.png", 0, 0, 0, 0));
  node.Clear();
  EXPECT_EQ(CTRect<double>(node), CTRect<double>(0, 0, 0, 0));
  EXPECT_EQ(node.GetNodeType(), nullptr);
  EXPECT_EQ(node.GetFgStyle(), nullptr);
  EXPECT_EQ(node.GetFill(), nullptr);
  EXPECT_FALSE(node.DotOverride());
  EXPECT_EQ(node.GetTriLeft().cx, 0);
  // Only the flag that there is a foreground picture falls back to false; its watermark setting,
  // position and file name survive, and so does the text position.
  EXPECT_FALSE(*node.GetHasForegroundImage());
  EXPECT_TRUE(*node.GetIsForegroundImageWatermark());
  EXPECT_EQ(*node.GetForegroundImagePosition(), ANN_POS_CENTER);
  EXPECT_EQ(*node.GetTextPosition(), ANN_POS_RIGHT);
  EXPECT_EQ(node.GetForegroundImageFileName().m_Path, L"a.png");
  // Null means different things to the setters: the text position becomes unset and reads back as
  // null, while the watermark flag reads back as false.
  node.SetTextPosition(nullptr);
  node.SetIsForegroundImageWatermark(nullptr);
  EXPECT_EQ(node.GetTextPosition(), nullptr);
  EXPECT_FALSE(*node.GetIsForegroundImageWatermark());
}

TEST_F(NodeSettings, PartialAssignmentsTakeOnlyTheLookOrOnlyTheBox) {
  CDeviceNode source = Node(NODE_ARROW, 3);
  source = CTRect<double>(1, 2, 3, 4);
  CDeviceNode target = Node(NODE_RECTANGLE);
  target = CTRect<double>(5, 5, 6, 6);
  // The casts pick the assignment. Through the properties base only the look is taken and the box
  // stays at (5, 5, 6, 6); through the rectangle base, further down, only the box is.
  target = static_cast<const CDeviceNodePropertiesEx&>(source);
  EXPECT_EQ(*target.GetNodeType(), NODE_ARROW);
  EXPECT_EQ(CTRect<double>(target), CTRect<double>(5, 5, 6, 6));
  target = static_cast<const CTRect<double>&>(source);
  EXPECT_EQ(CTRect<double>(target), CTRect<double>(1, 2, 3, 4));
  const CDeviceNode copy(source, KcxTypes::KCX_CDeviceNode);
  // A copy keeps the id of its source instead of drawing a new one; the journal tests below depend
  // on that.
  EXPECT_EQ(copy.getId(), source.getId());
  EXPECT_EQ(*copy.GetFgStyle(), *source.GetFgStyle());
  EXPECT_EQ(copy.whoAmI(), L"CDeviceNode");
}

class NodeShapes : public StartedLibrary {};

TEST_F(NodeShapes, EachKindOutlinesItsShapeOverTheRectangle) {
  // Over (10, 20, 110, 48): 28 high, so an arrow's shaft is 4 thick around y = 34 and its head 28/sqrt(2)
  // high; arcs are quarter circles (or their 75-degree part) as cubic curves.
  struct Case {
    // Arrows: the shaft is the middle seventh of the height, 28 / 7 = 4, from 32 to 36. The head
    // is 19.799 high, so it reaches 9.8995 above and below the tip line and is as long as that.
    // The corner radius is a quarter of the height, 7, for the rounded box and the tabs and half
    // of it, 14, for the rounder one. The left slant takes 28 / tan 60 degrees = 16.1658 across.
    NODE_TYPE type;
    std::vector<PointF> points;
  } cases[] = {
      {NODE_ARROW,
       {{10, 32}, {100.1005f, 32}, {100.1005f, 24.1005f}, {110, 34}, {100.1005f, 43.8995f}, {100.1005f, 36}, {10, 36},
        {10, 32}}},
      {NODE_DOUBLE_ARROW,
       {{19.8995f, 32}, {100.1005f, 32}, {100.1005f, 24.1005f}, {110, 34}, {100.1005f, 43.8995f}, {100.1005f, 36},
        {19.8995f, 36}, {19.8995f, 43.8995f}, {10, 34}, {19.8995f, 24.1005f}, {19.8995f, 32}}},
      {NODE_RECTANGLE, {{10, 20}, {110, 20}, {110, 48}, {10, 48}}},
      {NODE_ROUNDED_RECTANGLE,
       {{10, 27}, {10, 23.134f}, {13.134f, 20}, {17, 20}, {103, 20}, {106.866f, 20}, {110, 23.134f}, {110, 27},
        {110, 41}, {110, 44.866f}, {106.866f, 48}, {103, 48}, {17, 48}, {13.134f, 48}, {10, 44.866f}, {10, 41}}},
      {NODE_TAB_SLANTED_LEFT, {{10, 48}, {26.1658f, 20}, {110, 20}, {110, 48}, {10, 48}}},
      {NODE_TAB_SLANTED_RIGHT,
       {{10, 48}, {10, 27}, {10, 23.134f}, {13.134f, 20}, {17, 20}, {97.1261f, 20}, {100.2944f, 20},
        {103.0676f, 22.128f}, {103.8876f, 25.1883f}, {110, 48}, {10, 48}}},
      {NODE_TAB_UPRIGHT,
       {{10, 48}, {10, 27}, {10, 23.134f}, {13.134f, 20}, {17, 20}, {103, 20}, {106.866f, 20}, {110, 23.134f},
        {110, 27}, {110, 48}, {10, 48}}},
      {NODE_ROUNDER_RECTANGLE,
       {{10, 34}, {10, 26.268f}, {16.268f, 20}, {24, 20}, {96, 20}, {103.732f, 20}, {110, 26.268f}, {110, 34},
        {110, 41.732f}, {103.732f, 48}, {96, 48}, {24, 48}, {16.268f, 48}, {10, 41.732f}, {10, 34}}},
  };
  for (const Case& c : cases) {
    GraphicsPath path;
    // The inset is off and one line of text is given, so neither the pen nor the line count
    // changes the outline.
    Node(c.type).BuildPath(path, CRect(10, 20, 110, 48), false, 1);
    const std::vector<PointF> got = DistinctPoints(path);
    // The count is checked before the points are compared, since the loop uses the same index for
    // both lists.
    ASSERT_EQ(got.size(), c.points.size()) << "kind " << c.type << ": " << Show(got);
    for (size_t i = 0; i < got.size(); ++i) {
      // The tolerance allows for the rounded figures in the table and the single-precision points
      // of the path.
      EXPECT_NEAR(got[i].X, c.points[i].X, 2e-3) << "kind " << c.type << " point " << i;
      EXPECT_NEAR(got[i].Y, c.points[i].Y, 2e-3) << "kind " << c.type << " point " << i;
    }
  }
}

TEST_F(NodeShapes, NoKindAndKindNoneAddNothing) {
  CDeviceNode unset(KcxTypes::KCX_CDeviceNode);
  GraphicsPath a, b;
  // A node whose kind was not set and one set to NODE_NONE must behave alike: neither adds a point
  // to the path.
  unset.BuildPath(a, CRect(0, 0, 50, 20), true, 1);
  Node(NODE_NONE).BuildPath(b, CRect(0, 0, 50, 20), true, 1);
  EXPECT_EQ(a.GetPointCount(), 0);
  EXPECT_EQ(b.GetPointCount(), 0);
}

TEST_F(NodeShapes, AnArrowOverSeveralLinesTakesTheMiddleHalfOfTheHeight) {
  struct Case {
    NODE_TYPE type;
    int lines;
    // With one line the shaft starts at 40 / 7 * 3 = 17.14. From two lines on, the arrow uses only
    // rows 10 to 30, so it starts at 10 + 20 / 7 * 3 = 18.57. The tip stays at 20 because the band
    // is centred.
    float tipY, top;  // the tip's height and the shaft's top edge over (0, 0, 100, 40)
  } cases[] = {
      {NODE_ARROW, 1, 20, 40.0f / 7 * 3},
      {NODE_ARROW, 2, 20, 10 + 20.0f / 7 * 3},  // rows 10 to 30
      {NODE_DOUBLE_ARROW, 3, 20, 10 + 20.0f / 7 * 3},
  };
  for (const Case& c : cases) {
    GraphicsPath path;
    Node(c.type).BuildPath(path, CRect(0, 0, 100, 40), false, c.lines);
    const std::vector<PointF> points = DistinctPoints(path);
    // In both arrow kinds point 0 is the left end of the shaft's top edge and point 3 the
    // right-hand tip, so one pair of indexes serves all rows.
    EXPECT_NEAR(points[0].Y, c.top, 1e-3) << c.lines << " lines";
    EXPECT_NEAR(points[3].Y, c.tipY, 1e-3) << c.lines << " lines";
    EXPECT_NEAR(points[3].X, 100, 1e-3);
  }
  // A rectangle keeps its whole height whatever the line count.
  GraphicsPath rect;
  Node(NODE_RECTANGLE).BuildPath(rect, CRect(0, 0, 100, 40), false, 4);
  EXPECT_NEAR(DistinctPoints(rect)[2].Y, 40, 1e-3);
}

TEST_F(NodeShapes, AWidePenKeepsTheOutlineInsideTheRectangle) {
  // Half the pen goes in at left and top, the rounded-up half at right and bottom.
  struct Case {
    // A 3-pixel pen moves the left and top edges in by 1 and the right and bottom edges by 2. A
    // 1-pixel pen moves 0 and 1, so only the right and bottom edges change.
    double penPixels;
    bool inset;
    CRect expected;
  } cases[] = {
      {3, true, CRect(11, 11, 48, 38)},  {4, true, CRect(12, 12, 48, 38)},  {1, true, CRect(10, 10, 49, 39)},
      {0, true, CRect(10, 10, 50, 40)},  {3, false, CRect(10, 10, 50, 40)},
      {-1, true, CRect(10, 10, 50, 40)},  // no pen style
  };
  for (const Case& c : cases) {
    GraphicsPath path;
    Node(NODE_RECTANGLE, c.penPixels).BuildPath(path, CRect(10, 10, 50, 40), c.inset, 1);
    const std::vector<PointF> p = DistinctPoints(path);
    ASSERT_EQ(p.size(), 4u);
    // Points 0 and 2 are opposite corners of the rectangle, top-left and bottom-right, which is
    // enough to rebuild it.
    EXPECT_EQ(CRect(LONG(p[0].X), LONG(p[0].Y), LONG(p[2].X), LONG(p[2].Y)), c.expected)
        << c.penPixels << " pixels, inset " << c.inset;
  }
}

class NodeText : public StartedLibrary {};

TEST_F(NodeText, ShapedSidesAreKeptFreeOfText) {
  // A box half an inch high; px is one pixel.
  const double px = kPixel, h = 0.5;
  // Plain sides keep 7 pixels free. An arrowhead adds half the box height, here 0.25 inch, and a
  // slanted side adds the height divided by the tangent of its angle: 0.289 inch at 60 degrees,
  // 0.134 at 75.
  struct Case {
    NODE_TYPE type;
    double left, right;
  } cases[] = {
      {NODE_RECTANGLE, 7 * px, 7 * px},
      {NODE_ROUNDED_RECTANGLE, 7 * px, 7 * px},
      {NODE_ARROW, 7 * px, 7 * px + 0.25},
      {NODE_DOUBLE_ARROW, 7 * px + 0.25, 7 * px + 0.25},
      {NODE_TAB_SLANTED_LEFT, 7 * px + h / std::tan(M_PI / 3), 7 * px},
      {NODE_TAB_SLANTED_RIGHT, 9 * px, 5 * px + h / std::tan(M_PI * 75 / 180)},
      {NODE_TAB_UPRIGHT, 9 * px, 9 * px},
  };
  for (const Case& c : cases) {
    CDeviceNode node = Node(c.type);
    node = CTRect<double>(1, 1, 4, 1 + h);
    const CTRect<double> pad = node.GetInnerTextPadding();
    EXPECT_NEAR(pad.left, c.left, 1e-6) << "kind " << c.type;
    EXPECT_NEAR(pad.right, c.right, 1e-6) << "kind " << c.type;
    EXPECT_NEAR(pad.top, 3 * px, 1e-9);
    EXPECT_NEAR(pad.bottom, 3 * px, 1e-9);
    // The text area is the rectangle with the padding taken off each side, so for a box from 1 to
    // 4 the area runs from 1 + left to 4 - right.
    const CTRect<double> area = node.GetInnerTextArea();
    EXPECT_NEAR(area.left, 1 + c.left, 1e-6);
    EXPECT_NEAR(area.right, 4 - c.right, 1e-6);
    EXPECT_NEAR(area.top, 1 + 3 * px, 1e-9);
  }
  EXPECT_NEAR(0.5 / std::tan(M_PI / 3), 0.2887, 1e-4);
}

TEST_F(NodeText, TextFitsWhenTheRoomForItsHeightIsWideEnoughOrAPixelShort) {
  // A slanted tab as tall as a 0.3-inch text, 2 inches wide: the slant costs 0.3 / tan 60 degrees.
  CDeviceNode node = Node(NODE_TAB_SLANTED_LEFT);
  node = CTRect<double>(0, 0, 2, 5);  // its own height does not matter
  // 14 pixels are the side paddings of 7 each. The slant is reckoned from the text height plus 3
  // pixels above and 3 below, not from the node's height of 5 inches, which leaves about 1.645
  // inches.
  const double room = 2 - 14 * kPixel - (0.3 + 6 * kPixel) / std::tan(M_PI / 3);
  // A text half a pixel too wide still fits and one a pixel and a half too wide does not, so a
  // small rounding difference does not push a text out.
  struct Case {
    double width;
    bool fits;
  } cases[] = {{room - 0.1, true}, {room, true}, {room + 0.5 * kPixel, true}, {room + 1.5 * kPixel, false}};
  for (const Case& c : cases)
    EXPECT_EQ(node.CanFitInNode(CTRect<double>(0, 1, c.width, 1.3)), c.fits) << c.width - room;
}

class NodeSizing : public StartedLibrary {
 protected:
  gditest::Canvas canvas{20, 20};
  // The height is read from the same device context that is passed to the sizing calls, so the
  // expected values follow whatever font is selected there.
  double TextHeight() {
    TEXTMETRICW metrics{};
    canvas.dc.GetTextMetrics(&metrics);
    return metrics.tmHeight * kPixel;
  }
};

TEST_F(NodeSizing, WidthZeroMakesADotAndOtherWidthsABoxAPixelWider) {
  // A width gives a box one pixel wider than asked: 1 + 1.5 + 1 pixel. Width 0 gives a square as
  // wide as the box is high, 0.3, so the right edge is 1.3. When the pen, 0.5 inch, is wider than
  // that, the text height plus 0.15 is taken as the side instead.
  struct Case {
    const char* what;
    double width;
    double penInches;  // 0: no pen
    bool dot;
    double right;      // from a rectangle (1, 2, 9, 2.3); -1: text height + 0.15
  } cases[] = {
      {"a width", 1.5, 1.0 / 72, false, 1 + 1.5 + kPixel},
      {"zero under a one-point pen: a square", 0, 1.0 / 72, true, 1.3},
      {"zero without a pen: a square", 0, 0, true, 1.3},
      {"zero under a pen wider than the box", 0, 0.5, true, -1},
  };
  for (const Case& c : cases) {
    CDeviceNode node = Node(NODE_ROUNDED_RECTANGLE);
    if (c.penInches > 0) {
      const CPenStyle pen(PS_SOLID, c.penInches);
      node.SetFgStyle(&pen);
    }
    const CTRect<double> from(1, 2, 9, 2.3);
    node.SetRectWidth(&canvas.dc, c.width, false, false, &from);
    EXPECT_EQ(node.DotOverride(), c.dot) << c.what;
    ASSERT_NE(node.GetNodeType(), nullptr);
    // A node sized to a dot reports NODE_NONE, although it was made as a rounded rectangle.
    EXPECT_EQ(*node.GetNodeType(), c.dot ? NODE_NONE : NODE_ROUNDED_RECTANGLE) << c.what;
    EXPECT_DOUBLE_EQ(node.left, 1);
    EXPECT_DOUBLE_EQ(node.top, 2);
    EXPECT_DOUBLE_EQ(node.bottom, 2.3);
    EXPECT_NEAR(node.right, c.right < 0 ? 1 + TextHeight() + 0.15 : c.right, 1e-9) << c.what;
  }
}

TEST_F(NodeSizing, TrianglesAreSetOnlyWhenAskedAndAMissingRectangleGivesAPoint) {
  CDeviceNode node = Node(NODE_RECTANGLE);
  // Without a rectangle to start from, all four edges become 1 and the width of 2 has no effect on
  // the box.
  node.SetRectWidth(&canvas.dc, 2, true, false, nullptr);
  EXPECT_EQ(CTRect<double>(node), CTRect<double>(1, 1, 1, 1));
  EXPECT_EQ(node.GetTriLeft().cx, 0.1);
  EXPECT_EQ(node.GetTriLeft().cy, 0.1);
  EXPECT_EQ(node.GetTriRight().cx, 0);
  // A false flag means leave that triangle alone, not remove it: the left one set by the first
  // call is still there after this one.
  node.SetRectWidth(&canvas.dc, 2, false, true, nullptr);
  EXPECT_EQ(node.GetTriLeft().cx, 0.1);  // left as it was
  EXPECT_EQ(node.GetTriRight().cx, 0.1);
  EXPECT_EQ(node.GetTriRight().cy, 0.1);
  EXPECT_FALSE(node.DotOverride());
}

TEST_F(NodeSizing, AHeightIsAPixelTallerAndNeverBelowTheTextHeight) {
  CDeviceNode node = Node(NODE_RECTANGLE);
  // The bottom edge of 9 is not used; the new one is counted from the top, 2 + 0.5 and one pixel.
  const CTRect<double> from(1, 2, 3, 9);
  node.SetRectHeight(&canvas.dc, 0.5, &from);
  EXPECT_EQ(CTRect<double>(node), CTRect<double>(1, 2, 3, 2.5 + kPixel));
  // A height of 0.01 is below the text height, so the text height is taken, without the additional
  // pixel.
  node.SetRectHeight(&canvas.dc, 0.01, &from);
  EXPECT_NEAR(node.bottom, 2 + TextHeight(), 1e-9);
}

class NodeDrawing : public StartedLibrary {
 protected:
  // The 2-pixel outline and the fill have different colours, so tests can tell which layer painted
  // a pixel. At 96 pixels per inch the box covers (24, 24) to (120, 72).
  static CDeviceNode Filled(NODE_TYPE type) {
    CDeviceNode node = Node(type, 2);
    const COLORREF outline = RGB(0, 0, 160);
    node.SetFgColor(&outline);
    const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(250, 200, 0));
    node.SetFill(&fill);
    node = CTRect<double>(0.25, 0.25, 1.25, 0.75);
    return node;
  }
  // The drawing is returned as rows of characters, so two drawings can be compared as strings and
  // a blank one has no # in it. The node is passed by reference because drawing may change its
  // kind, which the next test checks.
  static std::string Picture(CDeviceNode& node, CRect clip = CRect(0, 0, 140, 80), int lines = 1) {
    gditest::Canvas canvas(140, 80);
    node.Draw(&canvas.dc, nullptr, &clip, lines);
    std::string rows;
    for (int y = 0; y < 80; ++y) rows += gditest::Row(*canvas.target, y, 0, 140) + "\n";
    return rows;
  }
  static bool Blank(const std::string& picture) { return picture.find('#') == std::string::npos; }
};

TEST_F(NodeDrawing, ANodeDrawnWithoutAShapeIsLeftARectangle) {
  struct Case {
    const char* what;
    bool shapeless;     // kind 0, no kind, or sized to a dot: the first drawing is blank
    bool blankAgain;    // a dot stays a dot, so it draws no shape the second time either
    std::function<void(CDeviceNode&, CDC*)> make;
  } cases[] = {
      {"rounded box", false, false, [](CDeviceNode&, CDC*) {}},
      {"kind none", true, false, [](CDeviceNode& n, CDC*) { n.SetNodeType(NODE_NONE); }},
      {"no kind", true, false,
       [](CDeviceNode& n, CDC*) {
         // Assigning a look without a kind takes the kind away from the node, while colour, pen
         // and fill are put back from the node itself.
         CDeviceNodePropertiesEx look;  // the same look without a kind
         look.SetFgColor(n.GetFgColor());
         look.SetFgStyle(n.GetFgStyle());
         look.SetFill(n.GetFill());
         n = look;
       }},
      {"sized to a dot", true, true,
       [](CDeviceNode& n, CDC* dc) {
         const CTRect<double> at(0.25, 0.25, 2, 0.75);
         n.SetRectWidth(dc, 0, false, false, &at);
       }},
  };
  for (const Case& c : cases) {
    gditest::Canvas sizing;
    CDeviceNode node = Filled(NODE_ROUNDED_RECTANGLE);
    c.make(node, &sizing.dc);
    const std::string first = Picture(node);
    EXPECT_EQ(Blank(first), c.shapeless) << c.what;
    ASSERT_NE(node.GetNodeType(), nullptr) << c.what;
    // Drawing a node without a shape leaves it with the kind NODE_RECTANGLE. The first picture is
    // therefore blank and the second shows a box, except for a dot, whose override still holds the
    // shape back.
    EXPECT_EQ(*node.GetNodeType(), c.shapeless ? NODE_RECTANGLE : NODE_ROUNDED_RECTANGLE) << c.what;
    const std::string second = Picture(node);
    EXPECT_EQ(Blank(second), c.blankAgain) << c.what;
    if (!c.shapeless) {
      EXPECT_EQ(first, second) << c.what;
    }
  }
  // A node that is not drawn at all keeps its kind.
  CDeviceNode away = Filled(NODE_NONE);
  // The clip lies far from the node, so drawing ends without reaching the step that changes the
  // kind.
  Picture(away, CRect(400, 400, 500, 500));
  EXPECT_EQ(*away.GetNodeType(), NODE_NONE);
}

TEST_F(NodeDrawing, FillsInsideTheOutlineAndDrawsRelativeToTheClipCorner) {
  CDeviceNode node = Filled(NODE_RECTANGLE);  // pixels (24, 24, 120, 72)
  gditest::Canvas canvas(140, 80);
  CRect clip(0, 0, 140, 80);
  node.Draw(&canvas.dc, nullptr, &clip, 1);
  EXPECT_EQ(canvas.target->Pixel(70, 48), RGB(250, 200, 0));
  // The 2-pixel outline lies within the box, so the first and last columns, 24 and 119, have its
  // colour and column 22 stays white.
  EXPECT_EQ(canvas.target->Pixel(24, 48), RGB(0, 0, 160));   // the outline, inset into the box
  EXPECT_EQ(canvas.target->Pixel(119, 48), RGB(0, 0, 160));
  EXPECT_EQ(canvas.target->Pixel(22, 48), RGB(255, 255, 255));
  // With the clip's corner at (20, 10) the same box lands 20 left and 10 up.
  gditest::Canvas moved(140, 80);
  // Positions are taken relative to the clip's corner: the outline at (24, 48) lands at (4, 38)
  // and the fill at (70, 48) lands at (50, 38).
  CRect shifted(20, 10, 160, 90);
  node.Draw(&moved.dc, nullptr, &shifted, 1);
  EXPECT_EQ(moved.target->Pixel(4, 38), RGB(0, 0, 160));
  EXPECT_EQ(moved.target->Pixel(50, 38), RGB(250, 200, 0));
}

TEST_F(NodeDrawing, NothingIsDrawnWithoutClipOutsideItOrWhenHidden) {
  CDeviceNode node = Filled(NODE_RECTANGLE);
  gditest::Canvas canvas(140, 80);
  // A null clip must be accepted and leave the canvas empty; the ink check at the end of the test
  // looks at this same canvas.
  node.Draw(&canvas.dc, nullptr, nullptr, 1);
  EXPECT_TRUE(Blank(Picture(node, CRect(200, 200, 300, 300))));
  // The clip covers the node here, so a blank picture can only come from the node being hidden.
  node.Show(false);
  EXPECT_TRUE(Blank(Picture(node)));
  EXPECT_EQ(CRect(gditest::InkBox(*canvas.target)), CRect(0, 0, 0, 0));
}

// Background paints the fill and foreground the outline, each on a canvas of its own so that
// neither can cover up the other. Both can be called on a const node, unlike Draw, and take their
// rectangles in inches.
TEST_F(NodeDrawing, TheLayersDrawOneAtATime) {
  const CDeviceNode node = Filled(NODE_RECTANGLE);
  const CTRect<double> clip(0, 0, 140 * kPixel, 80 * kPixel);
  gditest::Canvas fill(140, 80), outline(140, 80);
  node.DrawBackground(&fill.dc, clip, clip);
  node.DrawForeground(&outline.dc, clip, clip);
  EXPECT_EQ(fill.target->Pixel(70, 48), RGB(250, 200, 0));
  EXPECT_EQ(fill.target->Pixel(24, 48), RGB(255, 255, 255));
  EXPECT_EQ(outline.target->Pixel(70, 48), RGB(255, 255, 255));
  EXPECT_EQ(outline.target->Pixel(24, 48), RGB(0, 0, 160));
}

TEST_F(NodeDrawing, PreparationTokensComeBackAndUnknownOnesAreRefused) {
  const CDeviceNode node = Filled(NODE_RECTANGLE);
  gditest::Canvas canvas;
  CPen* pen = canvas.dc.GetCurrentPen();
  const HGDIOBJ penBefore = pen ? pen->m_hObject : nullptr;
  // With no token, PrepareDC sets up the context and returns a new token; given a token, it undoes
  // that preparation and returns the same number. Nested calls count upwards.
  const int outer = node.PrepareDC(&canvas.dc, nullptr);
  const int inner = node.PrepareDC(&canvas.dc, nullptr);
  EXPECT_EQ(inner, outer + 1);
  const int unknown = inner + 1;
  // The refused token must not disturb the two open preparations, which are still undone normally
  // below.
  EXPECT_EQ(node.PrepareDC(&canvas.dc, &unknown), -1);
  // The inner preparation is undone before the outer one; after both, the pen selected at the
  // start has to be back.
  EXPECT_EQ(node.PrepareDC(&canvas.dc, &inner), inner);
  EXPECT_EQ(node.PrepareDC(&canvas.dc, &outer), outer);
  EXPECT_EQ(canvas.dc.GetCurrentPen()->m_hObject, penBefore);
}

using NodeJournal = testing_support::StartedJournalTest;

TEST_F(NodeJournal, ARecordReadBackWritesTheSameBytes) {
  CDeviceNode node = Node(NODE_TAB_SLANTED_RIGHT, 2);
  const COLORREF outline = RGB(1, 2, 3);
  node.SetFgColor(&outline);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_GRADIENT, RGB(9, 9, 9), RGB(200, 0, 0));
  node.SetFill(&fill);
  node = CTRect<double>(0.5, 1, 2, 1.5);
  gditest::Canvas canvas;
  // The node is passed as its own starting rectangle, so the call must cope with source and target
  // being the same object.
  node.SetRectWidth(&canvas.dc, 1.25, true, false, &node);
  const bool yes = true;
  const ANN_POSITION right = ANN_POS_RIGHT, left = ANN_POS_LEFT;
  node.SetHasForegroundImage(&yes);
  node.SetIsForegroundImageWatermark(&yes);
  node.SetForegroundImagePosition(&right);
  node.SetTextPosition(&left);
  node.SetForegroundImageFileName(tagImagePath(L"/pictures/seal.png", 12, 340, 0, 0));
  const std::string record = Written(node);

  // The copy has the same id as the node, which the byte comparison needs. Clear keeps the text
  // position and the picture's file name, so these are reset by hand; otherwise they would match
  // even if reading skipped them.
  CDeviceNode changed(node, KcxTypes::KCX_CDeviceNode);
  changed.Clear();
  changed.SetTextPosition(nullptr);
  changed.SetForegroundImageFileName(tagImagePath());
  ASSERT_TRUE(ReadLast(changed));
  // Writing the restored node again compares all recorded fields at once; the checks after it name
  // the ones most useful to see separately.
  EXPECT_EQ(Written(changed), record);
  EXPECT_EQ(*changed.GetNodeType(), NODE_TAB_SLANTED_RIGHT);
  EXPECT_EQ(*changed.GetFill(), fill);
  EXPECT_EQ(changed.GetTriLeft().cx, 0.1);
  EXPECT_EQ(*changed.GetTextPosition(), ANN_POS_LEFT);
  EXPECT_EQ(changed.GetForegroundImageFileName().m_Path, L"/pictures/seal.png");
  EXPECT_EQ(CTRect<double>(changed), CTRect<double>(node));
}

// The look fields at the end of the fill picture's record inside a node's record: the node's head (18
// bytes) and first chunk (u64 n, then n bytes) come before it; the picture's record ends with its
// trailer, and before that intensity (u8), colour (u32), transparent (u8), bevelled (u8), tile mode (u32).
struct PictureFields {
  uint16_t type = 0;
  uint32_t id = 0, mode = 0, colour = 0;
  uint8_t transparent = 0, intensity = 0;
};

template <class T>
T At(const std::string& bytes, size_t offset) {
  // The fields sit at odd offsets, so they are copied out byte by byte instead of being read
  // through a cast pointer. The caller must make sure that offset plus size stays within the
  // record.
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

PictureFields FillPictureOf(const std::string& nodeRecord) {
  // Skips the 18-byte head, the 8-byte count at offset 18 and the bytes it counts, which leads to
  // the start of the picture's record.
  const size_t picture = 18 + 8 + static_cast<size_t>(At<uint64_t>(nodeRecord, 18));
  // The record begins with a 4-byte length that does not count itself, so the body ends at start +
  // 4 + length, just before the trailer.
  const size_t bodyEnd = picture + 4 + At<uint32_t>(nodeRecord, picture);
  PictureFields f;
  f.type = At<uint16_t>(nodeRecord, picture + 12);
  f.id = At<uint32_t>(nodeRecord, picture + 14);
  // The look is read backwards from the end of the body, since what comes before it can vary in
  // length: intensity takes the last byte, colour the four before it, then transparent, bevelled
  // and the four bytes of the tile mode, which starts 11 from the end.
  f.intensity = At<uint8_t>(nodeRecord, bodyEnd - 1);
  f.colour = At<uint32_t>(nodeRecord, bodyEnd - 5);
  f.transparent = At<uint8_t>(nodeRecord, bodyEnd - 6);
  f.mode = At<uint32_t>(nodeRecord, bodyEnd - 11);
  return f;
}

TEST_F(NodeJournal, TheFillPictureIsRecordedWithItsIdAndWhatDrawingSetOnIt) {
  // Drawing a solid fill gives the unused picture the fill's tile mode (a solid fill keeps the cleared
  // one, both ways) and closing its file leaves the transparent colour 0; copies take both.
  CDeviceNode fresh = Node(NODE_RECTANGLE), drawn = Node(NODE_RECTANGLE), looked = Node(NODE_RECTANGLE);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(0, 0, 200));
  gditest::Canvas canvas(40, 40);
  CRect clip(0, 0, 40, 40);
  // Both nodes go through exactly the same drawing; afterwards only one has its picture looked at,
  // so any difference between their records comes from that look.
  for (CDeviceNode* node : {&drawn, &looked}) {
    node->SetFill(&fill);
    *node = CTRect<double>(0.1, 0.1, 0.3, 0.3);
    node->Draw(&canvas.dc, nullptr, &clip, 0);
  }
  EXPECT_FALSE(looked.GetBgImage().IsOpen());
  // Copying and assigning both carry over the picture's id from the drawn node, so the expected id
  // is that of drawn plus 1, not one derived from the new node.
  CDeviceNode copied(drawn);
  CDeviceNode assigned = Node(NODE_ARROW);
  assigned = drawn;
  struct Case {
    const char* name;
    CDeviceNode* node;
    // The fill picture takes the id right after its node's. A node that was not drawn records mode
    // 0 and the colour white, while a drawn one records TILE_BOTH and colour 0.
    uint32_t id, mode, colour;
  } cases[] = {
      {"never drawn", &fresh, fresh.getId() + 1, 0, 0xFFFFFF},
      {"drawn", &drawn, drawn.getId() + 1, TILE_BOTH, 0},
      {"drawn, its picture looked at", &looked, looked.getId() + 1, TILE_BOTH, 0},
      {"copied from the drawn", &copied, drawn.getId() + 1, TILE_BOTH, 0},
      {"assigned the drawn", &assigned, drawn.getId() + 1, TILE_BOTH, 0},
  };
  for (const Case& c : cases) {
    const PictureFields f = FillPictureOf(Written(*c.node));
    EXPECT_EQ(f.type, KcxTypes::KCX_CDeviceImage) << c.name;
    EXPECT_EQ(f.id, c.id) << c.name;
    EXPECT_EQ(f.mode, c.mode) << c.name;
    EXPECT_EQ(f.transparent, 0) << c.name;
    EXPECT_EQ(f.colour, c.colour) << c.name;
    EXPECT_EQ(f.intensity, 0) << c.name;
  }
}

TEST_F(NodeJournal, ANodeTakesThreeIdsItsOwnAndItsTwoPictures) {
  // Objects made later keep the ids they had, however the node keeps its pictures.
  const CDeviceNode first = Node(NODE_RECTANGLE), second = Node(NODE_RECTANGLE);
  // The second node starts three ids after the first: one for the node and one for each of its two
  // pictures. Creating a picture later than its node would shift the ids of everything made
  // afterwards.
  EXPECT_EQ(second.getId(), first.getId() + 3);
}

TEST_F(NodeJournal, ADamagedRecordIsRefusedAndWithoutAJournalNothingIsWritten) {
  CDeviceNode node = Node(NODE_RECTANGLE);
  node.SetForegroundImageFileName(tagImagePath(L"seal.png", 0, 0, 0, 0));
  // The record is written for its effect on the journal; the returned bytes are not needed.
  Written(node);
  // The file name inside the stored record is altered, so reading it back has to notice the damage
  // and answer false.
  DamageFirstString("seal.png");
  CDeviceNode target = Node(NODE_ARROW);
  EXPECT_FALSE(ReadLast(target));
  // Closing comes last because the steps above need the open journal; without one, jwrite answers
  // false.
  cKCXobject::jclose();
  EXPECT_FALSE(node.jwrite(JOURNAL_BEFORE));
}

}  // namespace
