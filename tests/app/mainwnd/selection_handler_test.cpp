// The selection handler without a window: the handles it offers, what a handle hit reports, how a drag
// reaches the objects, and where a point counts as inside the selection.
#include "app/mainwnd/selection_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/engine/graphic_event_flag.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/app/mainwnd/zoom_view.h"
#include "tests/support/started_library.h"

namespace {

// A rectangle that records the resize offsets it is asked about, and may cap them.
struct Recording : BINDING_OBJ {
  Recording() = default;
  Recording(double left, double top, double right, double bottom) { SetRect(left, top, right, bottom); }
  // Notes the offset as it was asked, before any cap, so a test sees the handler's request and not
  // the answer. Only x is limited, and only from above; shrinking, a negative x, passes unchanged.
  bool PreProcessDeltaSize(CTPoint<double>& delta) override {
    seen.push_back(delta);
    if (delta.x > capX) delta.x = capX;
    return true;
  }
  std::vector<CTPoint<double>> seen;
  // Far beyond any drag in these tests, so by default nothing is capped.
  double capX = 1e9;
};

// A 96-dpi picture in MM_TEXT: device pixels, logical pixels and document pixels coincide.
class Handler : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    m_dc.CreateOnTarget(m_target);
    m_object.SetRect(1.0, 1.0, 2.0, 1.5);  // 96 ... 192 by 96 ... 144 pixels
  }
  // Puts the object in a group of its own, next to those already added, and restarts tracking from
  // the origin. Some mode other than kNone is needed, or ComputeRects makes no rectangles.
  void Select(BINDING_OBJ* object, int mode = CSelectionHandler::kMarksOnly) {
    RectGroup group;
    group.AddObject(object);
    m_handler.AddGroup(group);
    m_handler.BeginTracking(&m_dc, &m_view, CPoint(0, 0), mode);
  }
  // Also called for its effect on the handler: working out the rectangles at a point lets the
  // objects narrow the allowed sides and limit the offset, which GetAllowed and GetOffset then
  // report.
  std::vector<CRect> Rects(CPoint at) {
    std::vector<CRect> rects;
    m_handler.ComputeRects(&m_dc, &m_view, at, rects);
    return rects;
  }
  // Handles of 6 x 6 pixels, the size the expected corners are worked out for.
  std::vector<CRect> Handles(const CRect& rect) {
    std::vector<CRect> handles;
    m_handler.ComputeHandles(CSize(6, 6), rect, handles);
    return handles;
  }
  static CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

  std::shared_ptr<gdi::ImageTarget> m_target = std::make_shared<gdi::ImageTarget>(320, 240);
  CDC m_dc;
  ZoomView m_view{1.0};
  CSelectionHandler m_handler;
  Recording m_object;
};

TEST_F(Handler, HandlesOfferedFollowTheAllowedSides) {
  const CRect rect(10, 20, 40, 60);
  // Each handle by its top-left corner.
  const CPoint leftMiddle(4, 37), topMiddle(22, 14), bottomMiddle(22, 61), rightMiddle(41, 37);
  const CPoint topLeft(4, 14), bottomLeft(4, 61), topRight(41, 14), bottomRight(41, 61);
  struct Case {
    int sizing;  // the object's answer; -1 for a handler that was never narrowed (31)
    std::vector<CPoint> handles;
  };
  // The bits are 1 left, 2 right, 4 top and 8 bottom. A side's bit gives its middle handle, and a
  // corner shows when either of its two sides is allowed: 6 is top and right, so only the
  // bottom-left corner is missing. Bit 16 takes the middle handles away and offers nothing by
  // itself.
  const std::vector<Case> cases = {
      {-1, {topLeft, bottomLeft, topRight, bottomRight}},  // bit 16: corners only
      {31, {topLeft, bottomLeft, topRight, bottomRight}},
      {15, {leftMiddle, topMiddle, bottomMiddle, rightMiddle, topLeft, bottomLeft, topRight, bottomRight}},
      {13, {leftMiddle, topMiddle, bottomMiddle, topLeft, bottomLeft, topRight, bottomRight}},  // no right edge
      {1, {leftMiddle, topLeft, bottomLeft}},
      {6, {topMiddle, rightMiddle, topLeft, topRight, bottomRight}},
      {16, {}},
      {0, {}},
  };
  for (const Case& c : cases) {
    m_handler.Reset();
    Recording object(0, 0, 1, 1);
    if (c.sizing >= 0) {
      object.EnableSizing(c.sizing);
      Select(&object);
      Rects(CPoint(0, 0));
    }
    std::vector<CPoint> corners;
    for (const CRect& handle : Handles(rect)) {
      EXPECT_EQ(handle.Width(), 6);
      EXPECT_EQ(handle.Height(), 6);
      corners.emplace_back(handle.left, handle.top);
    }
    EXPECT_EQ(corners, c.handles) << "sizing " << c.sizing;
  }
}

TEST_F(Handler, ANarrowerObjectTakesItsHandlesFromTheWholeSelection) {
  Recording narrow(0.2, 0.2, 0.5, 0.5);
  narrow.EnableSizing(3);
  Select(&m_object);
  Select(&narrow);
  Rects(CPoint(0, 0));
  // The sides 1 and 2 are all the narrow object allows, and they hold for the whole selection,
  // although the other object sets no such limit.
  EXPECT_EQ(m_handler.GetAllowed(), 3);
  Rects(CPoint(5, 5));  // narrowing only ever narrows
  EXPECT_EQ(m_handler.GetAllowed(), 3);
  m_handler.Reset();
  EXPECT_EQ(m_handler.GetAllowed(), 31);
  EXPECT_EQ(m_handler.GetGroupCount(), 0);
}

TEST_F(Handler, EveryHandleReportsItsSidesWhereverTheViewIsScrolled) {
  m_object.EnableSizing(15);
  Select(&m_object);
  // In the order ComputeHandles gives them: left, top, bottom and right middle, then the corners
  // as the sum of their two sides. Top-left, at index 4, is 1 | 4 = 5.
  const int expected[] = {1, 4, 8, 2, 1 | 4, 1 | 8, 2 | 4, 2 | 8};
  for (const CPoint origin : {CPoint(0, 0), CPoint(-30, -20)}) {
    m_dc.SetViewportOrg(origin);
    const std::vector<CRect> rects = Rects(m_handler.GetLastDrawn());
    ASSERT_EQ(rects.size(), 1u);
    const std::vector<CRect> handles = Handles(rects[0]);
    ASSERT_EQ(handles.size(), 8u);
    // The handler is given document pixels; the rectangles lie where the scrolled context draws them.
    const CPoint scroll(-origin.x, -origin.y);
    for (size_t i = 0; i < handles.size(); ++i) {
      CPoint at = Centre(handles[i]);
      // With the origin at (-30, -20) the object's left edge at document pixel 96 is drawn at 66;
      // adding the scroll of 30 gives 96 again.
      at.Offset(scroll);
      EXPECT_EQ(m_handler.HitTestHandles(&m_dc, &m_view, at), expected[i]) << "handle " << i << " at " << origin.x;
      if (origin == CPoint(0, 0)) EXPECT_FALSE(m_handler.HitTestRects(&m_dc, &m_view, at)) << "handles lie outside";
    }
    CPoint inside = Centre(rects[0]);
    inside.Offset(scroll);
    EXPECT_EQ(m_handler.HitTestHandles(&m_dc, &m_view, inside), 0);
    if (origin == CPoint(0, 0)) EXPECT_TRUE(m_handler.HitTestRects(&m_dc, &m_view, inside));
  }
  m_handler.Reset();
  EXPECT_EQ(m_handler.HitTestHandles(&m_dc, &m_view, CPoint(96, 96)), 0) << "no groups, no handles";
}

TEST_F(Handler, AResizeHandsTheObjectsGrowthAsAPositiveOffset) {
  struct Case {
    const char* name;
    int handle;       // index among the eight handles
    CSize drag;       // device pixels
    CTPoint<double> seen;   // what the objects are asked, in inches
    CRect moved;      // how the rectangle's sides move, in pixels
  };
  // An offset is positive when the object grows, whichever side is pulled. Moving the left side by
  // -24 pixels asks for 24 / 96 = 0.25 inch, and moving it by +12 asks for -0.125. A middle handle
  // clears the axis it does not govern.
  const std::vector<Case> cases = {
      {"top-left up and left", 4, CSize(-24, -12), {0.25, 0.125}, CRect(-24, -12, 0, 0)},
      {"top-left down and right", 4, CSize(12, 24), {-0.125, -0.25}, CRect(12, 24, 0, 0)},
      {"left middle, the other axis cleared", 0, CSize(-24, 30), {0.25, 0}, CRect(-24, 0, 0, 0)},
      {"bottom middle", 2, CSize(40, 48), {0, 0.5}, CRect(0, 0, 0, 48)},
      {"bottom-right", 7, CSize(48, 24), {0.5, 0.25}, CRect(0, 0, 48, 24)},
      {"top-right", 6, CSize(24, -24), {0.25, 0.25}, CRect(0, -24, 24, 0)},
  };
  m_object.EnableSizing(15);
  for (const Case& c : cases) {
    m_handler.Reset();
    m_object.seen.clear();
    Select(&m_object);
    const CRect before = Rects(m_handler.GetLastDrawn())[0];
    const CPoint grab = Centre(Handles(before)[size_t(c.handle)]);
    // Resizing takes its sides from the handle under the starting point, so the grab must lie
    // within one, and the rectangles have to be known first.
    m_handler.BeginTracking(&m_dc, &m_view, grab, CSelectionHandler::kResize);
    // Forget what was asked while the drag was being set up, so that exactly one request, the
    // drag's own, is counted.
    m_object.seen.clear();
    const CRect after = Rects(grab + c.drag)[0];
    ASSERT_EQ(m_object.seen.size(), 1u) << c.name;
    EXPECT_DOUBLE_EQ(m_object.seen[0].x, c.seen.x) << c.name;
    EXPECT_DOUBLE_EQ(m_object.seen[0].y, c.seen.y) << c.name;
    // Not a rectangle but four differences, one for each side, to match the table's last column.
    EXPECT_EQ(CRect(after.left - before.left, after.top - before.top, after.right - before.right,
                    after.bottom - before.bottom),
              c.moved)
        << c.name;
    // What the view applies: the side's own movement, in inches.
    const CTPoint<double> offset = m_handler.GetOffsetInches(&m_dc);
    // At most one of the two opposite sides moves, so the sum is that side's signed movement: -24
    // / 96 = -0.25 for a left side pulled outward, where the object itself was asked for +0.25.
    EXPECT_DOUBLE_EQ(offset.x, (c.moved.left + c.moved.right) / 96.0) << c.name;
    EXPECT_DOUBLE_EQ(offset.y, (c.moved.top + c.moved.bottom) / 96.0) << c.name;
  }
}

TEST_F(Handler, ObjectsLimitTheDragAndAFlagAnswersForItsGroup) {
  // An object capping growth at a tenth of an inch: the bottom-right drag stops there.
  m_object.EnableSizing(15);
  m_object.capX = 0.125;
  Select(&m_object);
  const CRect before = Rects(m_handler.GetLastDrawn())[0];
  const CPoint grab = Centre(Handles(before)[7]);
  m_handler.BeginTracking(&m_dc, &m_view, grab, CSelectionHandler::kResize);
  const CRect after = Rects(grab + CSize(48, 0))[0];
  // The drag of 48 pixels asks for 0.5 inch; the cap of 0.125 inch leaves 0.125 * 96 = 12 pixels,
  // in the rectangle and in the offset alike.
  EXPECT_EQ(after.right - before.right, 12);
  EXPECT_EQ(m_handler.GetOffset(), CPoint(12, 0));

  // A locked object cancels a move on its locked axis.
  m_handler.Reset();
  BINDING_OBJ locked(0, 0, 1, 1);
  locked.EnableLock(3);
  Select(&locked, CSelectionHandler::kMove);
  m_handler.BeginTracking(&m_dc, &m_view, CPoint(10, 10), CSelectionHandler::kMove);
  // From (10, 10) this is a drag of (30, 24); the lock takes away the 30 and the 24 passes.
  Rects(CPoint(40, 34));
  EXPECT_EQ(m_handler.GetOffset(), CPoint(0, 24));

  // A flag event that accepts the offset is the only one asked; it keeps its minimum size.
  m_handler.Reset();
  CGFlagEvent flag;
  RectGroup group;
  // The owner makes this a flag event's group, so the flag is asked about the size before the cell
  // is.
  group.SetOwner(&flag);
  Recording cell(1.0, 1.0, 2.0, 1.5);
  group.AddObject(&cell);
  m_handler.AddGroup(group);
  m_handler.BeginTracking(&m_dc, &m_view, CPoint(0, 0), CSelectionHandler::kMarksOnly);
  const CRect flagRect = Rects(CPoint(0, 0))[0];
  const CPoint corner = Centre(Handles(flagRect)[7]);
  m_handler.BeginTracking(&m_dc, &m_view, corner, CSelectionHandler::kResize);
  cell.seen.clear();
  // Pulls the corner inward by half an inch on both axes. The cell must hear nothing of it, since
  // the flag's answer settles the offset.
  Rects(corner + CSize(-48, -48));
  EXPECT_TRUE(cell.seen.empty());
  // The empty flag grows to its least size instead of shrinking: whole pixels of 0.2 inch.
  EXPECT_EQ(m_handler.GetOffset(), CPoint(19, 19));
}

TEST_F(Handler, AMoveShiftsEveryGroupAndTheTrackCornersSpanTheDrag) {
  Recording second(0.5, 0.25, 0.75, 0.5);
  Select(&m_object, CSelectionHandler::kMove);
  Select(&second, CSelectionHandler::kMove);
  const std::vector<CRect> before = Rects(CPoint(0, 0));
  m_handler.BeginTracking(&m_dc, &m_view, CPoint(100, 100), CSelectionHandler::kMove);
  // From (100, 100) the pointer goes to (76, 130), an offset of (-24, 30) that both groups take
  // unchanged.
  m_handler.DrawTracking(&m_dc, &m_view, CPoint(76, 130), false);
  const std::vector<CRect> after = Rects(CPoint(76, 130));
  ASSERT_EQ(after.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(after[i], before[i] + CPoint(-24, 30)) << i;
  EXPECT_DOUBLE_EQ(m_handler.GetOffsetInches(&m_dc).x, -0.25);
  EXPECT_DOUBLE_EQ(m_handler.GetOffsetInches(&m_dc).y, 30 / 96.0);
  // The corners take the smaller and the larger coordinate on each axis separately, so top-left is
  // (76, 100) and bottom-right (100, 130), neither of them a point the pointer was at.
  EXPECT_DOUBLE_EQ(m_handler.GetTrackTopLeft(&m_dc).x, 76 / 96.0);
  EXPECT_DOUBLE_EQ(m_handler.GetTrackTopLeft(&m_dc).y, 100 / 96.0);
  EXPECT_DOUBLE_EQ(m_handler.GetTrackBottomRight(&m_dc).x, 100 / 96.0);
  EXPECT_DOUBLE_EQ(m_handler.GetTrackBottomRight(&m_dc).y, 130 / 96.0);
  ARRAY<BINDING_OBJ*> objects;
  objects.Insert(nullptr);
  m_handler.GetAllObjects(objects);
  ASSERT_EQ(objects.Length(), 2);
  EXPECT_EQ(objects[0], &m_object);
  EXPECT_EQ(objects[1], &second);
}

TEST_F(Handler, ContainsPointExcludesTheRightAndBottomEdges) {
  Select(&m_object);
  struct Case {
    CTPoint<double> point;
    bool inside;
  };
  // Points are in inches, against an object from (1.0, 1.0) to (2.0, 1.5): the left and top edges
  // belong to it, while x = 2.0 and y = 1.5 are already outside.
  const std::vector<Case> cases = {
      {{1.0, 1.0}, true},   {{1.999, 1.499}, true}, {{2.0, 1.2}, false},
      {{1.5, 1.5}, false},  {{0.999, 1.2}, false},  {{1.5, 0.999}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(m_handler.ContainsPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST_F(Handler, TheZoomGrowsTheMarksByHalfItsFactor) {
  m_object.EnableSizing(15);
  Select(&m_object);
  struct Case {
    double zoom;
    CRect rect;
  };
  // The object covers pixels 96 ... 191 by 96 ... 143.
  const std::vector<Case> cases = {{0.0, CRect(96, 96, 192, 144)}, {1.0, CRect(96, 96, 192, 144)},
                                   {2.0, CRect(95, 95, 193, 145)}, {4.0, CRect(94, 94, 194, 146)}};
  for (const Case& c : cases) {
    m_view.m_dZoom = c.zoom;
    // Each side moves out by half the zoom in whole pixels: 2 gives 1 and 4 gives 2, while 1 gives
    // a half, which comes to nothing, and 0 leaves the rectangle as it is.
    EXPECT_EQ(Rects(CPoint(0, 0))[0], c.rect) << c.zoom;
  }
  std::vector<CRect> none;
  // The view is still at zoom 4 from the last case, so the ungrown rectangle shows that a null
  // view counts as unzoomed.
  m_handler.ComputeRects(&m_dc, nullptr, CPoint(0, 0), none);
  EXPECT_EQ(none[0], CRect(96, 96, 192, 144)) << "without a view there is no zoom";
  // The group stays in the handler; the mode alone keeps its rectangle from being made.
  m_handler.BeginTracking(&m_dc, &m_view, CPoint(0, 0), CSelectionHandler::kNone);
  none.clear();
  m_handler.ComputeRects(&m_dc, &m_view, CPoint(0, 0), none);
  EXPECT_TRUE(none.empty()) << "outside a drag mode no rectangle is made";
}

}  // namespace
