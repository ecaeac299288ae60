// The chart stack's slides: stepping through the presentation, moving slides, and repairing slides
// that lack a view of their own.
#include "core/engine/chart_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/engine/chart_stack_sample.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::StackWithSlides;

// Checks which slide the stack returns and where its current index ends up when slides are stepped
// through, moved, removed or repaired. Most tests walk a table of cases and build a new
// StackWithSlides for each row, so no row inherits the index or slides of another. The layout
// string decides which slides are in the presentation, and the views' names A, B, C make the slide
// order readable. The current index is never read as a number: the tests infer it from
// GetCurrSlide or from the slide that the next step returns.
class ChartStackSlides : public testing_support::StartedLibrary {};

// Names the stepping call a table row makes; the switch in the test turns it into the call.
enum class Step { kNext, kPrev, kFirst, kLast };

// Any current index, past the end too: slides removed after the index was set leave it there.
void PlaceCurrent(StackWithSlides& fixture, int current) {
  CChartStack& stack = fixture.stack;
  const int count = stack.GetSlideCount(false);
  // SetCurrentSlide refuses an index above the slide count, so spare slides of view 0 are added
  // first. For two slides and current 5, three are added, which makes 5 the count and therefore
  // acceptable. For -1 or an index within the list the loop does nothing.
  for (int i = count; i < current; ++i) stack.InsertSlide(&stack[0], -1);
  // The index has to be set while the spare slides are there. Removing them afterwards leaves it
  // untouched, now beyond the end.
  stack.SetCurrentSlide(current);
  while (stack.GetSlideCount(false) > count) stack.RemoveSlide(count);
}

TEST_F(ChartStackSlides, SteppingSkipsSlidesOutOfThePresentationOnlyWhenAskedAndStopsAtEitherEnd) {
  // An "after" equal to the slide count means the step ran off the end. In "+--" from 0, a
  // visible-only next passes slides 1 and 2, returns none and leaves the index at 3.
  const struct {
    const char* what;
    const char* layout;
    int current;
    Step step;
    bool visibleOnly;
    int returned;  // -1: none
    int after;
  } cases[] = {
      {"an empty stack has no next", "", 0, Step::kNext, true, -1, 0},
      {"an empty stack has no previous", "", 0, Step::kPrev, true, -1, 0},
      {"an empty stack has no first", "", 0, Step::kFirst, false, -1, 0},
      {"an empty stack has no last", "", 0, Step::kLast, false, -1, 0},
      {"next from before the first", "+++", -1, Step::kNext, true, 0, 0},
      {"next over a hidden slide", "+-+", 0, Step::kNext, true, 2, 2},
      {"next onto a hidden slide when all count", "+-+", 0, Step::kNext, false, 1, 1},
      {"next from the last runs off the end", "++", 1, Step::kNext, true, -1, 2},
      {"next with only hidden slides ahead", "+--", 0, Step::kNext, true, -1, 3},
      {"next from past the end starts at the last", "++", 5, Step::kNext, false, -1, 2},
      {"previous over a hidden slide", "+-+", 2, Step::kPrev, true, 0, 0},
      {"previous ends on slide 0 even when hidden", "-+", 1, Step::kPrev, true, 0, 0},
      {"previous from past the end", "+++", 7, Step::kPrev, false, 2, 2},
      {"previous from slide 0 stays there", "++", 0, Step::kPrev, true, 0, 0},
      {"first visible after a hidden slide 0", "-+", 0, Step::kFirst, true, 1, 1},
      {"first of all", "-+", 1, Step::kFirst, false, 0, 0},
      {"first with nothing visible", "--", 1, Step::kFirst, true, -1, 2},
      {"last visible before a hidden last", "++-", 0, Step::kLast, true, 1, 1},
      {"last of all", "++-", 0, Step::kLast, false, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StackWithSlides fixture(c.layout, 0);
    CChartStack& stack = fixture.stack;
    // The index is placed before the one call under test, since each stepping call moves it.
    PlaceCurrent(fixture, c.current);
    CChartSlide* slide = nullptr;
    switch (c.step) {
      case Step::kNext: slide = stack.GetNextSlide(c.visibleOnly); break;
      case Step::kPrev: slide = stack.GetPrevSlide(c.visibleOnly); break;
      case Step::kFirst: slide = stack.GetFirstSlide(c.visibleOnly); break;
      case Step::kLast: slide = stack.GetLastSlide(c.visibleOnly); break;
    }
    EXPECT_EQ(slide, c.returned < 0 ? nullptr : stack.GetSlide(c.returned));
    // With the index at the end there is no current slide, and the index of a null slide is -1.
    // That value alone does not tell the end from a place before the first slide, so a step back
    // follows. It comes last because it moves the index too.
    EXPECT_EQ(stack.GetSlideIndex(stack.GetCurrSlide()), c.after < stack.GetSlideCount(false) ? c.after : -1);
    // An index at the end: a step back from it reaches the last slide.
    if (c.after == stack.GetSlideCount(false) && c.after > 0) {
      EXPECT_EQ(stack.GetPrevSlide(false), stack.GetSlide(c.after - 1));
    }
  }
}

TEST_F(ChartStackSlides, AtFirstAndAtLastAnswerForTheVisibleSlidesAndLeaveTheIndex) {
  // Hidden slides do not count as neighbours: in "-++" slide 1 is the first, and in "-+-" it is
  // both first and last. In "+-+" the current slide is itself hidden and has a visible one on
  // either side, so it is neither.
  const struct {
    const char* layout;
    int current;
    bool atFirst;
    bool atLast;
  } cases[] = {
      {"", 0, true, true},      {"+", 0, true, true},     {"+++", 1, false, false}, {"+++", 0, true, false},
      {"+++", 2, false, true},  {"-++", 1, true, false},  {"++-", 1, false, true},  {"-+-", 1, true, true},
      {"+-+", 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " at " + std::to_string(c.current));
    StackWithSlides fixture(c.layout, 0);
    CChartStack& stack = fixture.stack;
    // Index 0 is accepted for the empty layout too, because it equals the slide count.
    stack.SetCurrentSlide(c.current);
    EXPECT_EQ(stack.AtFirstSlide(), c.atFirst);
    EXPECT_EQ(stack.AtLastSlide(), c.atLast);
    // Asking must not move the index as stepping does. For the empty stack both sides are null.
    EXPECT_EQ(stack.GetCurrSlide(), stack.GetSlide(c.current));
  }
  StackWithSlides empty("", 0);
  EXPECT_EQ(empty.stack.GetSlideCount(false), 0);
  EXPECT_EQ(empty.stack.GetSlideCount(true), 0);
}

TEST_F(ChartStackSlides, SetCurrentSlideTakesOnlyMinusOneToTheSlideCount) {
  const struct {
    int asked;
    int kept;  // from 1
  } cases[] = {{-2, 1}, {-1, -1}, {0, 0}, {3, 3}, {4, 1}, {1000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    StackWithSlides fixture("+-+", 0);
    CChartStack& stack = fixture.stack;
    // Starting from 1 makes a refusal visible: a refused value leaves 1, and the next slide is
    // then slide 2, which no accepted value in the table gives.
    stack.SetCurrentSlide(1);
    stack.SetCurrentSlide(c.asked);
    // GetNextSlide (all slides) from a kept index k returns slide k + 1.
    CChartSlide* next = stack.GetNextSlide(false);
    // Kept index 3 is the end of three slides, so nothing follows it; kept index -1 leads to slide
    // 0.
    EXPECT_EQ(next, c.kept + 1 < 3 ? stack.GetSlide(c.kept + 1) : nullptr);
  }
  StackWithSlides fixture("++", 0);
  EXPECT_EQ(fixture.stack.GetSlideCount(true), 2);
  // The visible count follows the slide's flag at the time of the call, so changing the flag
  // directly is enough.
  fixture.stack.GetSlide(0)->m_bInPresentation = false;
  EXPECT_EQ(fixture.stack.GetSlideCount(true), 1);
  EXPECT_EQ(fixture.stack.GetSlideCount(false), 2);
}

TEST_F(ChartStackSlides, MoveSlidePutsTheSlideAtItsPlaceInTheListWithoutIt) {
  // The target counts places after the slide has been taken out. Moving A from 0 to 1 leaves B, C
  // and puts A between them, giving BAC. Targets 2 and 3 both append, as do -1 and 99. A move to
  // its own place still reports success, while a source outside the list changes nothing.
  const struct {
    int from;
    int to;
    bool moved;
    const wchar_t* order;
  } cases[] = {
      {0, 3, true, L"BCA"},  {0, 2, true, L"BCA"},  {0, 1, true, L"BAC"},  {2, 0, true, L"CAB"},
      {1, -1, true, L"ACB"}, {1, 99, true, L"ACB"}, {1, 1, true, L"ABC"},  {3, 0, false, L"ABC"},
      {-1, 0, false, L"ABC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    StackWithSlides fixture("+-+", 0);
    CChartStack& stack = fixture.stack;
    // B is the slide outside the presentation and now also has its own highlight, so the checks
    // below show that a slide's settings travel with it.
    stack.GetSlide(1)->m_nHighlight = CChartSlide::kFade;
    EXPECT_EQ(stack.MoveSlide(c.from, c.to), c.moved);
    EXPECT_EQ(fixture.SlideViews(), c.order);
    const int b = static_cast<int>(std::wstring(c.order).find(L'B'));
    EXPECT_FALSE(stack.GetSlide(b)->m_bInPresentation);
    EXPECT_EQ(stack.GetSlide(b)->m_nHighlight, CChartSlide::kFade);
  }
}

TEST_F(ChartStackSlides, RemovingSlidesByIndexOrByView) {
  StackWithSlides fixture("+++", 0);
  CChartStack& stack = fixture.stack;
  // View 2 is B, so B now has two slides. Its index is that of the first one, and removing by view
  // takes both and returns 2.
  stack.InsertSlide(&stack[2], 0);
  EXPECT_EQ(fixture.SlideViews(), L"BABC");
  EXPECT_EQ(stack.GetSlideIndex(&stack[2]), 0);
  EXPECT_EQ(stack.GetSlideIndex(&stack[0]), -1);
  EXPECT_EQ(stack.GetSlideIndex(stack.GetSlide(3)), 3);
  // The cast chooses between the overloads for a slide and for a view, which a bare null would
  // leave ambiguous.
  EXPECT_EQ(stack.GetSlideIndex(static_cast<const CChartSlide*>(nullptr)), -1);
  EXPECT_EQ(stack.RemoveSlide(&stack[2]), 2);
  EXPECT_EQ(fixture.SlideViews(), L"AC");
  EXPECT_EQ(stack.RemoveSlide(&stack[0]), 0);
  // With two slides left, 2 is the first index past the end.
  for (const int outside : {-1, 2}) EXPECT_FALSE(stack.RemoveSlide(outside)) << outside;
  EXPECT_TRUE(stack.RemoveSlide(0));
  EXPECT_EQ(fixture.SlideViews(), L"C");
  EXPECT_EQ(stack.InsertSlide(static_cast<const CChartView*>(nullptr), 0), nullptr);
  EXPECT_EQ(stack.GetSlide(1), nullptr);
  EXPECT_EQ(stack.GetSlide(-1), nullptr);
}

TEST_F(ChartStackSlides, FixSlidesGivesEverySavedChartASlideAndEverySharingSlideItsOwnCopy) {
  const struct {
    const char* what;
    std::vector<int> slides;  // the view index each slide shows before
    std::vector<int> after;   // and after
    int views;                // the view count after
  } cases[] = {
      {"saved charts without slides", {}, {1, 2}, 3},
      {"nothing to repair", {2, 1}, {2, 1}, 3},
      {"slides 0 and 2 share view 1", {1, 2, 1}, {1, 2, 3}, 4},
      {"three slides share view 1: copies in falling slide order", {1, 1, 1, 2}, {1, 4, 3, 2}, 5},
      {"a saved chart without a slide and a shared one", {2, 2}, {2, 3, 1}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StackWithSlides fixture("++", 1);
    CChartStack& stack = fixture.stack;
    while (stack.GetSlideCount(false) > 0) stack.RemoveSlide(0);
    // Existing slides are put out of the presentation so that they can be told from the ones
    // FixSlides adds, which start in it.
    for (const int view : c.slides) stack.InsertSlide(&stack[view], -1)->m_bInPresentation = false;
    stack.FixSlides();
    ASSERT_EQ(stack.Length(), c.views);
    ASSERT_EQ(stack.GetSlideCount(false), static_cast<int>(c.after.size()));
    for (size_t s = 0; s < c.after.size(); ++s) {
      SCOPED_TRACE(s);
      const CChartView* view = stack.GetSlide(static_cast<int>(s))->GetChartView();
      // Copies are numbered as they are made. For slides 1, 1, 1, 2 the third slide gets view 3
      // first, then the second gets view 4, and the first keeps view 1.
      EXPECT_EQ(stack.IndexOf(view), c.after[s]);
      EXPECT_EQ(stack.GetSlide(static_cast<int>(s))->m_bInPresentation, s >= c.slides.size());
    }
    // The fixture has views 0 to 2, so any from 3 on are copies. Rows that make none skip this
    // loop, which also keeps front() from being called on an empty list.
    for (int v = 3; v < c.views; ++v) {
      SCOPED_TRACE(v);
      const CChartView& copy = stack[v];
      // In each row that makes copies, the shared view is the one its first slide shows.
      const CChartView& shared = stack[c.slides.front() == 2 ? 2 : 1];
      EXPECT_STREQ(copy.GetName(), shared.GetName());
      EXPECT_EQ(copy.GetChartType(), shared.GetChartType());
      EXPECT_NE(copy.GetUniqueId(), shared.GetUniqueId());
      // A copied view needs a graphic set in every event, just as an added one does.
      EXPECT_EQ(fixture.events[0].GetGraphicEventSetCount(), c.views);
    }
  }
}

}  // namespace
