// Free placement: which rectangles and events a candidate runs into, and where a dropped annotation goes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/engine/time_line_event.h"
#include "core/styles/pen_style.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::SampleChart;

// Asks CanMoveRect whether a candidate fits among plain rectangles and among the parts of events,
// then lets AttachAnnotation size and place a box at a point. Each form of CanMoveRect takes an
// index to skip, with -1 for none, and a range whose end is not included. It writes the collider
// only on a collision, so the tests first set it to this value, which no obstacle has, and expect
// it back when the candidate is free.
const CTRect<double> kUntouched(-7, -7, -7, -7);

class PlacementAmongRectangles : public testing_support::StartedLibrary {};

// The candidate spans 1 to 2 both ways. An obstacle from (2, 1) to (3, 2) shares the edge at x = 2
// over a length of 1 and collides; one from (2, 2) to (3, 3) meets it in a single point and does
// not.
TEST_F(PlacementAmongRectangles, OnlyContactAlongALengthCollides) {
  const SampleChart chart;
  const CTRect<double> candidate(1, 1, 2, 2);
  struct Case {
    const char* what;
    CTRect<double> obstacle;
    bool free;
  } cases[] = {
      {"apart", {3, 3, 4, 4}, true},
      {"sharing the right edge", {2, 1, 3, 2}, false},
      {"sharing part of the bottom edge", {1.5, 2, 3, 3}, false},
      {"sharing only a corner", {2, 2, 3, 3}, true},
      {"overlapping", {1.5, 1.5, 2.5, 2.5}, false},
      {"inside", {1.2, 1.2, 1.4, 1.4}, false},
  };
  for (const Case& c : cases) {
    // A copy, because the array holds pointers to non-const rectangles and the case is const.
    CTRect<double> obstacle = c.obstacle;
    ARRAY<CTRect<double>*> obstacles;
    obstacles.Insert(&obstacle);
    CTRect<double> collider = kUntouched;
    EXPECT_EQ(chart.CanMoveRect(candidate, obstacles, -1, 0, 1, &collider), c.free) << c.what;
    EXPECT_EQ(collider, c.free ? kUntouched : c.obstacle) << c.what;
    // The collider is optional: passing null must not change the answer.
    EXPECT_EQ(chart.CanMoveRect(candidate, obstacles, -1, 0, 1, nullptr), c.free) << c.what;
  }
}

TEST_F(PlacementAmongRectangles, TheRangeBoundsTheTestAndTheSkippedIndexIsNeverTested) {
  const SampleChart chart;
  const CTRect<double> candidate(1, 1, 2, 2);
  // Only the last two overlap the candidate, at indices 1 and 2. Skipping 1 over the range 0 to 3
  // therefore reports second, while ending the range at 2 leaves nothing to hit.
  CTRect<double> apart(5, 5, 6, 6), first(1.5, 1.5, 3, 3), second(0, 0, 1.5, 1.5);
  ARRAY<CTRect<double>*> obstacles;
  for (CTRect<double>* rect : {&apart, &first, &second}) obstacles.Insert(rect);
  struct Case {
    const char* what;
    long skip, start, end;
    bool free;
    CTRect<double> collider;
  } cases[] = {
      {"the first collision in index order", -1, 0, 3, false, first},
      {"the skipped index passed over", 1, 0, 3, false, second},
      {"both colliders skipped or outside", 1, 0, 2, true, kUntouched},
      {"an empty range", -1, 2, 2, true, kUntouched},
      {"an end past the count is cut there", -1, 3, 99, true, kUntouched},
      {"a range starting past the colliders", -1, 3, 3, true, kUntouched},
  };
  for (const Case& c : cases) {
    CTRect<double> collider = kUntouched;
    EXPECT_EQ(chart.CanMoveRect(candidate, obstacles, c.skip, c.start, c.end, &collider), c.free) << c.what;
    EXPECT_EQ(collider, c.collider) << c.what;
  }
  // The bounds are treated differently: an end past the count is cut, but a negative start throws.
  EXPECT_THROW(chart.CanMoveRect(candidate, obstacles, -1, -1, 3, nullptr), std::invalid_argument);
}

// A bar from 1 to 3 inches across, its caption below it, the event icon left of the caption and the
// attachment icons right of it.
class PlacementAmongEvents : public testing_support::StartedLibrary {
 protected:
  // The base goes first, since the chart and the event need the started library. m_Event owns the
  // event; m_Events holds only its address and must not be read once TearDown has reset it.
  void SetUp() override {
    StartedLibrary::SetUp();
    m_Chart = std::make_unique<SampleChart>();
    m_Canvas = std::make_unique<gditest::Canvas>();
    m_Event = std::make_unique<CGEVENT>();
    Lay(*m_Event, {1, 1, 3, 1.5}, {1, 1.6, 2, 1.8}, {2.1, 1.6, 2.4, 1.8}, {0.7, 1.6, 0.9, 1.8});
    m_Events.Insert(m_Event.get());
  }
  // Pooled values go back while the pools are still there.
  void TearDown() override {
    m_Event.reset();
    m_Chart.reset();
    StartedLibrary::TearDown();
  }
  static void Lay(CGEVENT& event, const CTRect<double>& node, const CTRect<double>& caption,
                  const CTRect<double>& attachments, const CTRect<double>& icon) {
    event.GetNode() = node;
    event.GetText() = caption;
    // The cast picks the assignment of the base object, which takes the rectangle for the
    // attachment icons.
    static_cast<BINDING_OBJ&>(event.GetDocList()) = attachments;
    event.GetIcon() = icon;
  }
  // Tests the candidate against all the events with none skipped, so a free result speaks for
  // every part of the event.
  bool Free(const CTRect<double>& candidate, CTRect<double>* collider = nullptr) {
    return m_Chart->CanMoveRect(&m_Canvas->dc, candidate, m_Events, -1, 0, m_Events.Length(), collider);
  }

  // Made once the library has started.
  std::unique_ptr<SampleChart> m_Chart;
  std::unique_ptr<gditest::Canvas> m_Canvas;
  std::unique_ptr<CGEVENT> m_Event;
  ARRAY<CGEVENT*> m_Events;
};

TEST_F(PlacementAmongEvents, TheBarCollidesFromTwoPixelsOfWidthAndTheOtherPartsOnAnyContact) {
  // One pixel in inches at 96 to the inch. The bar ends at x = 3, so a candidate starting at 3 -
  // 1/96 overlaps it by one pixel and is free, while one starting three pixels before the end
  // collides.
  constexpr double kPixel = 1.0 / 96;
  struct Case {
    const char* what;
    CTRect<double> candidate;
    bool free;
  } cases[] = {
      {"meeting the bar over one pixel of width", {3 - kPixel, 0.5, 4, 1.2}, true},
      {"meeting the bar over three pixels of width", {3 - 3 * kPixel, 0.5, 4, 1.2}, false},
      {"sharing the caption's bottom edge", {1.5, 1.8, 1.7, 2.5}, false},
      {"sharing the caption's right edge", {2.0, 1.65, 2.05, 1.7}, false},
      {"over the event icon only", {0.75, 1.65, 0.85, 1.75}, false},
      {"over the attachment icons only", {2.2, 1.65, 2.3, 1.7}, false},
      {"over the event icon from above the page", {0.75, -0.5, 0.85, 1.75}, false},
      {"sharing only a corner with the attachment icons", {2.4, 1.8, 2.6, 2.0}, true},
      {"apart", {5, 5, 6, 6}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Free(c.candidate), c.free) << c.what;

  // The candidate below covers the whole event, so nothing but the hidden state can make it free.
  m_Event->Show(false);
  EXPECT_TRUE(Free({0, 0, 4, 4})) << "a hidden event";
}

TEST_F(PlacementAmongEvents, ACollisionReportsTheWholeEventAndTheRangeIsHonoured) {
  CTRect<double> collider = kUntouched;
  EXPECT_FALSE(Free({0.75, 1.65, 0.85, 1.75}, &collider));
  // The candidate touches the icon alone, yet the union of the parts is reported: left 0.7 from
  // the icon, top 1 and right 3 from the bar, bottom 1.8 from the row below it.
  EXPECT_EQ(collider, CTRect<double>(0.7, 1, 3, 1.8));

  collider = kUntouched;
  EXPECT_TRUE(Free({5, 5, 6, 6}, &collider));
  EXPECT_EQ(collider, kUntouched);
  EXPECT_TRUE(m_Chart->CanMoveRect(&m_Canvas->dc, {0, 0, 4, 4}, m_Events, 0, 0, 1, nullptr)) << "skipped";
  // The only event has index 0, so a range starting at 1 holds nothing, even with an end of 5.
  EXPECT_TRUE(m_Chart->CanMoveRect(&m_Canvas->dc, {0, 0, 4, 4}, m_Events, -1, 1, 5, nullptr)) << "empty range";
  EXPECT_THROW(m_Chart->CanMoveRect(&m_Canvas->dc, {0, 0, 4, 4}, m_Events, -1, -2, 1, nullptr), std::invalid_argument);
}

TEST_F(PlacementAmongEvents, TheIntegerFormTakesTopBottomLeftRight) {
  Lay(*m_Event, {31, 11, 39, 19}, {32, 12, 33, 13}, {34, 12, 35, 13}, {36, 12, 37, 13});
  CTRect<double> collider = kUntouched;
  // Top 10, bottom 20, left 30 and right 40 enclose the bar, which runs from 31 to 39 across and
  // 11 to 19 down. The other parts lie inside the bar, so the collider equals its rectangle.
  EXPECT_FALSE(m_Chart->CanMoveRect(&m_Canvas->dc, 10, 20, 30, 40, m_Events, -1, 0, 1, &collider));
  EXPECT_EQ(collider, CTRect<double>(31, 11, 39, 19));
  // Read as left, top, right, bottom the same numbers would miss the event.
  EXPECT_TRUE(m_Chart->CanMoveRect(&m_Canvas->dc, 30, 40, 10, 20, m_Events, -1, 0, 1, nullptr));
}

class AttachedAnnotation : public testing_support::StartedLibrary {};

TEST_F(AttachedAnnotation, ItsBoxStartsAtThePointAndFitsItsWrappedTextAndPadding) {
  gditest::Canvas canvas;
  SampleChart chart;
  // Takes index 0, so the attached annotation must be appended and come back as 1.
  chart.Annotations().Insert(CGAnnotation());
  CGAnnotation dropped;
  // The position, the lock of 12 and the sizing of 0 all differ from what is expected of the added
  // annotation, so each has to be set by AttachAnnotation.
  dropped = CTRect<double>(5, 5, 9, 5.5);
  dropped.EnableLock(12);
  dropped.EnableSizing(0);
  dropped.GetNode().SetNodeType(NODE_RECTANGLE);
  const CPenStyle pen(0, 0.05);
  dropped.GetNode().SetFgStyle(&pen);
  dropped.GetText().SetText(L"The hearing was adjourned until the expert's report on the valuation was filed");

  const long index = chart.AttachAnnotation(&canvas.dc, CTPoint<double>(2, 3), dropped);

  ASSERT_EQ(index, 1);
  const CGAnnotation& added = chart.Annotations()[1];
  const CTRect<double>& text = added.GetText();
  const CTRect<double> padding = added.GetNode().GetInnerTextPadding();
  // With no padding the width and height checks below would hold even if it were left out of the
  // sum.
  ASSERT_GT(padding.left, 0);
  EXPECT_GT(added.GetText().GetLines().Length(), 2) << "wrapped into about an inch";
  EXPECT_LE(text.Width(), 1.0);
  EXPECT_DOUBLE_EQ(added.left, 2);
  EXPECT_DOUBLE_EQ(added.top, 3);
  EXPECT_DOUBLE_EQ(added.Width(), padding.left + padding.right + text.Width());
  EXPECT_DOUBLE_EQ(added.Height(), padding.top + padding.bottom + text.Height());
  // The node must cover the whole box, padding included, and not just the text.
  EXPECT_EQ(static_cast<const CTRect<double>&>(added.GetNode()), static_cast<const CTRect<double>&>(added));
  // The cast drops const only to call the getters; nothing is changed through it.
  EXPECT_EQ(const_cast<CGAnnotation&>(added).GetLockingFlag(), 0);
  EXPECT_EQ(const_cast<CGAnnotation&>(added).GetSizingFlag(), 15u);
  EXPECT_DOUBLE_EQ(dropped.left, 5) << "the caller's annotation stays as it was";
}

}  // namespace
