// The form layout's attachment geometry: positions, their comparisons, and the sides a rectangle resolves.
#include "app/mainwnd/form_geometry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/mfc/frame_wnd.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// A rectangle with no window whose sides sit at fixed pixels: offsets from its own (empty) window.
struct Fixed : CFormRect {
  // The casts to double choose the constructor for offsets; a plain int would be taken as an edge.
  // All four sides count from the near edge, so right and bottom are coordinates and not distances
  // from the far side: Fixed(5, 6, 7, 8) resolves to exactly those numbers.
  Fixed(int left, int top, int right, int bottom) {
    m_Left = FormAttachment(FormPosition(double(left), false), nullptr);
    m_Top = FormAttachment(FormPosition(double(top), false), nullptr);
    m_Right = FormAttachment(FormPosition(double(right), false), nullptr);
    m_Bottom = FormAttachment(FormPosition(double(bottom), false), nullptr);
  }
};

TEST(FormPosition, SettersKindsAndTheValuesOfOtherKinds) {
  const FormPosition absolute;  // kind 2, offset 0 from the near edge
  EXPECT_EQ(absolute.GetKind(), FormPosition::kAbsolute);
  EXPECT_EQ(absolute.GetOffset(), 0.0);
  EXPECT_FALSE(absolute.IsFromFarEdge());
  // Asking for a value of another kind gives a marker: FLT_MIN for a ratio, DBL_MIN for an offset,
  // 0 for an edge. The first two are tiny positive numbers, so they differ from a real 0.
  EXPECT_EQ(absolute.GetRatio(), FLT_MIN);
  EXPECT_EQ(absolute.GetEdge(), 0);

  FormPosition p;
  // The type of the assigned value decides the kind: a float makes a ratio, a double an offset and
  // an edge constant an edge. Dropping the f from 0.25f would turn a quarter into a quarter of a
  // pixel.
  p = 0.25f;
  EXPECT_EQ(p.GetKind(), FormPosition::kProportional);
  EXPECT_EQ(p.GetRatio(), 0.25f);
  EXPECT_EQ(p.GetOffset(), DBL_MIN);
  p = 12.5;
  EXPECT_EQ(p.GetOffset(), 12.5);
  p = kFormEdgeBottom;
  EXPECT_EQ(p.GetEdge(), kFormEdgeBottom);
  // An edge position carries no flag of its own here; the bottom edge itself counts as the far
  // one.
  EXPECT_TRUE(p.IsFromFarEdge());
  EXPECT_EQ(p.GetRatio(), FLT_MIN);
  EXPECT_TRUE(FormPosition(0.5f, true).IsFromFarEdge());
  EXPECT_TRUE(FormPosition(3.0, true).IsFromFarEdge());
}

TEST(FormPosition, ArithmeticChangesOnlyItsOwnKind) {
  // One position of each kind. Only a float operand changes a ratio and only a double changes an
  // offset, while an edge ignores the addition tried on it.
  const FormPosition ratio(0.5f, false), offset(10.0, false), edge(kFormEdgeRight);
  EXPECT_EQ((ratio * 0.5f).GetRatio(), 0.25f);
  EXPECT_EQ((ratio + 0.25f).GetRatio(), 0.75f);
  EXPECT_EQ((ratio * 3.0).GetRatio(), 0.5f);  // a double leaves a ratio alone
  EXPECT_EQ((offset - 4.0).GetOffset(), 6.0);
  EXPECT_EQ((offset / 4.0).GetOffset(), 2.5);
  EXPECT_EQ((offset + 1.0f).GetOffset(), 10.0);  // a float leaves an offset alone
  EXPECT_EQ(edge + 5.0, edge);
  EXPECT_EQ(ratio.GetRatio(), 0.5f);  // the binary forms work on a copy
}

TEST(FormPosition, ComparesOnlyWithinOneKind) {
  struct Case {
    FormPosition a, b;
    // Positions of different kinds are neither equal, less nor greater, so such a pair differs and
    // yet fails both <= and >=. They therefore have no usable order for sorting.
    bool equal, less, greater;
  } cases[] = {
      {FormPosition(0.25f, false), FormPosition(0.25f, false), true, false, false},
      {FormPosition(0.25f, false), FormPosition(0.5f, false), false, true, false},
      {FormPosition(30.0, false), FormPosition(20.0, false), false, false, true},
      {FormPosition(kFormEdgeTop), FormPosition(kFormEdgeRight), false, true, false},
      {FormPosition(20.0, false), FormPosition(20.0, true), false, true, false},  // the near edge first
      {FormPosition(0.25f, false), FormPosition(0.25, false), false, false, false},  // two kinds
      {FormPosition(kFormEdgeLeft), FormPosition(4.0, false), false, false, false},
      {FormPosition(std::nan(""), false), FormPosition(std::nan(""), false), false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.GetKind() << " vs " << c.b.GetKind());
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
    EXPECT_EQ(c.a < c.b, c.less);
    EXPECT_EQ(c.a > c.b, c.greater);
    // Must follow from the other two results. Writing <= as "not greater" would make it true for
    // two kinds or for NaN, where all three columns are false.
    EXPECT_EQ(c.a <= c.b, c.less || c.equal);
    EXPECT_EQ(c.a >= c.b, c.greater || c.equal);
  }
}

TEST(FormPosition, ResolvesBetweenTwoSides) {
  struct Case {
    FormPosition p;
    // A ratio takes its share of the span: from 100 to 500 a quarter is 100, giving 200 from the
    // near edge and 400 from the far one. An offset is added to the start or taken from the end,
    // giving 120 and 480. The centre keeps its half, 20.5, and an unknown edge gives 0.
    double start, end, place;
  } cases[] = {
      {FormPosition(kFormEdgeTop), 10, 30, 10},      {FormPosition(kFormEdgeRight), 10, 30, 30},
      {FormPosition(kFormEdgeCentre), 10, 31, 20.5}, {FormPosition(32), 10, 30, 0},
      {FormPosition(0.25f, false), 100, 500, 200},   {FormPosition(0.25f, true), 100, 500, 400},
      {FormPosition(20.0, false), 100, 500, 120},    {FormPosition(20.0, true), 100, 500, 480},
  };
  // Exact comparison works because these ratios and halves have exact binary values.
  for (const Case& c : cases) EXPECT_EQ(c.p.Resolve(c.start, c.end), c.place) << c.p.GetKind();
}

TEST(FormAttachment, ComparesTargetThenPosition) {
  Fixed a(0, 0, 1, 1), b(0, 0, 1, 1);
  // The order of the two addresses depends on how the compiler places them, so it is worked out
  // first. std::less gives a total order even for pointers to unrelated objects, which the
  // built-in < does not promise.
  CFormRect* first = std::less<CFormRect*>()(&a, &b) ? &a : &b;
  CFormRect* second = first == &a ? &b : &a;
  const FormAttachment top(kFormEdgeTop, first), bottom(kFormEdgeBottom, first), later(kFormEdgeTop, second);
  EXPECT_EQ(top, FormAttachment(kFormEdgeTop, first));
  EXPECT_NE(top, later);
  EXPECT_TRUE(top < bottom);
  // By position alone bottom would come after a top edge, so this fails if the target is not
  // compared first.
  EXPECT_TRUE(bottom < later);  // the target decides first
  EXPECT_TRUE(later > bottom);
  EXPECT_TRUE(top <= top);
  FormAttachment changed = later;
  // Assigning an edge replaces the position and keeps the target.
  changed = kFormEdgeRight;
  EXPECT_EQ(changed.GetPosition().GetEdge(), kFormEdgeRight);
  EXPECT_EQ(changed.m_pTarget, second);
}

// The sides a rectangle resolves against its targets, one case per rule.
TEST(CFormRect, ResolvesEachRuleAgainstItsTarget) {
  // The first is 400 pixels wide, so a quarter is 100. The second is 101 wide, which puts its
  // centre at 50.5; the expected 50 shows that a side is a whole pixel with the fraction dropped.
  Fixed wide(100, 0, 500, 50), narrow(0, 10, 101, 20);
  struct Case {
    const char* name;
    FormAttachment left;
    int place;
  } cases[] = {
      {"a quarter from the near edge", {FormPosition(0.25f, false), &wide}, 200},
      {"a quarter from the far edge", {FormPosition(0.25f, true), &wide}, 400},
      {"20 from the far edge", {FormPosition(20.0, true), &wide}, 480},
      {"20 from the near edge", {FormPosition(20.0, false), &wide}, 120},
      {"the centre", {kFormEdgeCentre, &narrow}, 50},
      {"the target's right", {kFormEdgeRight, &wide}, 500},
      {"the target's bottom", {kFormEdgeBottom, &narrow}, 20},
      {"no such edge", {64, &wide}, 0},
  };
  for (const Case& c : cases) {
    CFormRect r;
    // The left side is used for each rule, even the target's bottom: the edge named by the
    // position decides which coordinate is read, not the side that holds it.
    r.m_Left = c.left;
    EXPECT_EQ(r.GetLeft(nullptr), c.place) << c.name;
  }
}

TEST(CFormRect, ABottomOnItsOwnTopFixesTheHeight) {
  Fixed page(0, 0, 400, 300);
  for (int top : {0, 37, 250}) {
    CFormRect strip;
    strip.m_Top = FormAttachment(FormPosition(double(top), false), &page);
    // An offset on the rectangle itself counts from its own top, so resolving the bottom needs the
    // top and does not come back to the bottom. A top of 37 gives a bottom of 57.
    strip.m_Bottom = FormAttachment(FormPosition(20.0, false), &strip);
    EXPECT_EQ(strip.GetTop(nullptr), top);
    EXPECT_EQ(strip.GetBottom(nullptr), top + 20);
    EXPECT_EQ(strip.GetHeight(nullptr), 20);
  }
}

// Sides that come back to themselves answer 0, however long the loop; the rest of the rectangle still
// resolves.
TEST(CFormRect, ALoopOfAttachmentsAnswersZero) {
  Fixed page(0, 0, 400, 300);
  CFormRect a, b, c;
  // The three left sides form a ring, a to b to c and back to a. The offsets of 10 must not add up
  // on the way round: the answer is 0, not 30.
  a.m_Left = FormAttachment(FormPosition(10.0, false), &b);
  b.m_Left = FormAttachment(FormPosition(10.0, false), &c);
  c.m_Left = FormAttachment(FormPosition(10.0, false), &a);
  // The right side leads out of the ring to the page, so it still resolves to 400, and the width
  // is 400 less the 0 of the left.
  a.m_Right = FormAttachment(kFormEdgeRight, &page);
  EXPECT_EQ(a.GetLeft(nullptr), 0);
  // Entering the ring at another rectangle gives the same answer.
  EXPECT_EQ(b.GetLeft(nullptr), 0);
  EXPECT_EQ(a.GetRight(nullptr), 400);
  EXPECT_EQ(a.GetWidth(nullptr), 400);

  CFormRect self;
  // The shortest loop: a side attached to the same side of its own rectangle.
  self.m_Bottom = FormAttachment(kFormEdgeBottom, &self);
  self.m_Top = FormAttachment(FormPosition(0.5f, false), &self);  // half the height, which needs the top itself
  EXPECT_EQ(self.GetBottom(nullptr), 0);
  EXPECT_EQ(self.GetTop(nullptr), 0);
}

TEST(CFormRect, OneShotSidesAnswerZeroOnce) {
  Fixed r(5, 6, 7, 8);
  // A marked side answers 0 on its next reading and then loses the mark. The first GetRect
  // therefore has 0 for left and bottom, and the second has all four real values.
  r.SetOneShotSides(kFormOneShotLeft | kFormOneShotBottom);
  EXPECT_EQ(r.GetRect(nullptr), CRect(0, 6, 7, 0));
  EXPECT_EQ(r.GetRect(nullptr), CRect(5, 6, 7, 8));
  r.SetOneShotSides(kFormOneShotTop);
  const CFormRect copy(r);  // the flags stay with the original
  // GetTop is not const, so the constant copy needs the cast. The copy answers 6 although the
  // original still has its top marked.
  EXPECT_EQ(const_cast<CFormRect&>(copy).GetTop(nullptr), 6);
  r.SetWindow(nullptr);
  EXPECT_EQ(r.GetTop(nullptr), 0);
  // A top of 0 is also what the mark set above would give, so the attachment itself is compared:
  // SetWindow has put the side back on its own top edge with no target.
  EXPECT_EQ(r.m_Top, FormAttachment(kFormEdgeTop, nullptr));
}

TEST(CFormRect, EqualityAndOrder) {
  // The third differs in its bottom alone, so the comparison has to get past three equal sides to
  // find an order.
  Fixed a(0, 0, 10, 10), b(0, 0, 10, 10), c(0, 0, 10, 20);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_TRUE(a < c);  // the right is the same, the bottom is further
  EXPECT_TRUE(c > a);
  // Equal rectangles must not be less than each other either way, as sorting requires.
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
}

// With a window: after SetWindow the rectangle is its window's, in the container's coordinates.
TEST(CFormRect, FollowsItsWindowInTheContainersCoordinates) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  // Made with new and not deleted here, because an MFC frame window deletes itself when its window
  // is destroyed.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"geometry", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CWnd container, child;
  ASSERT_TRUE(container.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 210), frame, 1));
  // The container sits at 10, 10 in the frame. The child's expected 30, 40 is measured from the
  // container; measured from the frame it would be 40, 50.
  ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(30, 40, 130, 90), &container, 2));
  frame->ShowWindow(SW_SHOW);
  mfctest::Pump(50);
  CFormRect r(&child), none;
  EXPECT_EQ(r.GetRect(&container), CRect(30, 40, 130, 90));
  EXPECT_EQ(r.GetWindowRectIn(&container), CRect(30, 40, 130, 90));
  EXPECT_EQ(r.GetWindowRectIn(nullptr), CRect(0, 0, 100, 50));  // in its own coordinates
  EXPECT_EQ(r.GetWidth(&container), 100);
  EXPECT_EQ(r.GetHeight(&container), 50);
  // A rectangle without a window gives an empty one instead of failing.
  EXPECT_EQ(none.GetWindowRectIn(&container), CRect(0, 0, 0, 0));
  // Destroyed from the inside out, because child and container are locals whose windows would
  // otherwise go with the frame.
  child.DestroyWindow();
  container.DestroyWindow();
  frame->DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace
