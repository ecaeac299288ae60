// The presentation view: stepping through events and slides, the step targets, the pan, the zoom
// ladder, the scroll bars, and its paint, on a document of bar and flag charts in a frame of its own.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "app/resources/program_resources.h"
#include "app/shell/yarnlog_doc.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/foundations/kcx_object.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "tests/app/mainwnd/paint_client_area.h"
#include "tests/app/mainwnd/presentation_view_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"

namespace {

using Target = CTPoint<double>;
using presentationtest::kA;
using presentationtest::kC;
using presentationtest::kD;
using presentationtest::kF;
using presentationtest::PresentationViewTest;

// StepTarget is called as a static function on plain rectangles, so this needs no document or
// window and does not use the fixture.
TEST(PresentationStepTarget, EachStepModeBringsTheEventIntoTheWindowAsItsTableSays) {
  // The window shows (2, 1) to (12, 7) inches from the position (2, 1); the margin is 0.2 inch.
  const CTRect<double> visible(2, 1, 12, 7);
  // The current position equals the window's top left corner, so a result of (2, 1) means the
  // window does not move on that axis.
  const Target position(2, 1);
  struct Case {
    const char* event;
    CTRect<double> rect;
    Target centre, half, right;
  };
  // The rules can be read off the numbers for a window 10 wide and 6 high. Centre puts the event's
  // left edge at mid-window: 0.5 - 5 = -4.5. Half does the same on the right (13 - 5 = 8) but on
  // the left keeps only the margin: 0.5 - 0.2 = 0.3. Right brings the right edge to the margin, 14
  // + 0.2 - 10 = 4.2, unless the event is too wide, when its left edge gets it: 1 - 0.2 = 0.8. The
  // vertical result is the same in all modes, and negative targets are not clamped here.
  const Case cases[] = {
      {"inside", {4, 2, 5, 3}, {2, 1}, {2, 1}, {2, 1}},
      {"left of and above", {0.5, 0.5, 1.5, 1.5}, {-4.5, 0.3}, {0.3, 0.3}, {-8.3, 0.3}},
      {"right of and below", {13, 6.5, 14, 7.5}, {8, 1.7}, {8, 1.7}, {4.2, 1.7}},
      {"wider than the window", {1, 2, 13, 3}, {-4, 1}, {-4, 1}, {0.8, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    const std::pair<int, Target> modes[] = {{CChartSlide::kCenterPageStep, c.centre},
                                            {CChartSlide::kHalfPageStep, c.half},
                                            {CChartSlide::kRightPageStep, c.right}};
    for (const auto& [mode, expected] : modes) {
      const Target got = CPresentationView::StepTarget(mode, visible, c.rect, position, 0.2);
      EXPECT_NEAR(got.x, expected.x, 1e-9) << "mode " << mode;
      EXPECT_NEAR(got.y, expected.y, 1e-9) << "mode " << mode;
    }
  }
}

TEST(PresentationAnimation, ATickAppliesThePointTheElapsedTimeHasReached) {
  struct Case {
    long long elapsed;
    int period, count, index;
  };
  // The index is the number of whole periods elapsed less one, held between 0 and count - 1: 64 /
  // 4 - 1 = 15, 9 / 4 - 1 = 1, and 500 / 4 - 1 = 124 is cut to 49. No elapsed time gives the first
  // point. A period of 0 must not be divided by and gives the last point.
  const Case cases[] = {
      {4, 4, 50, 0}, {8, 4, 50, 1}, {9, 4, 50, 1}, {0, 4, 50, 0},
      // A paint that took 60 ms: the pan catches up instead of running late.
      {64, 4, 50, 15}, {500, 4, 50, 49}, {200, 200, 1, 0}, {10, 0, 3, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPresentationView::DueAnimationIndex(c.elapsed, c.period, c.count), c.index) << c.elapsed << " ms";
}

// Step -1 means that no event is revealed. IsAtStart and IsAtEnd are states of their own and
// cannot be derived from the step: the empty chart C has step -1 both at its start and at its end.
TEST_F(PresentationViewTest, StepsThroughTheIncludedSlidesAsTheSteppingStatesSay) {
  Start(kA, true);
  struct Expect {
    const char* action;
    UINT command;
    const wchar_t* slide;
    int step;
    bool atStart, atEnd, back, forward;
  };
  constexpr UINT F = CPresentationView::kStepForwardCommand, B = CPresentationView::kStepBackCommand;
  // The rows run in order and each one starts from the state the row before it left, so a row
  // inserted or removed shifts the expectations after it. A fresh start is not yet "at start";
  // only a step back or an arrival from the slide before sets that. F is left out of the
  // presentation, which makes D the last slide.
  const Expect steps[] = {
      {"started", 0, L"A", -1, false, false, false, true},
      {"reveal 0", F, L"A", 0, false, false, true, true},
      {"back to none", B, L"A", -1, true, false, false, true},
      {"back at the first slide's start stays", B, L"A", -1, true, false, false, true},
      {"reveal 0 again", F, L"A", 0, false, false, true, true},
      {"reveal 1", F, L"A", 1, false, false, true, true},
      {"reveal 2", F, L"A", 2, false, false, true, true},
      {"reveal 3", F, L"A", 3, false, false, true, true},
      {"reveal the last", F, L"A", 4, false, true, true, true},
      {"next slide skips B", F, L"C", -1, true, false, true, true},
      {"empty chart ends at once", F, L"C", -1, false, true, true, true},
      {"then the next slide", F, L"D", -1, true, false, true, true},
      {"its one event", F, L"D", 0, false, true, true, false},
      {"the last slide complete stays", F, L"D", 0, false, true, true, false},
      {"hide it again", B, L"D", -1, true, false, true, true},
      {"previous slide, complete", B, L"C", -1, false, true, true, true},
      {"empty chart: at start first", B, L"C", -1, true, false, true, true},
      {"then the previous slide, complete", B, L"A", 4, false, true, true, true},
      {"a step back from complete", B, L"A", 3, false, false, true, true},
      {"forward again", F, L"A", 4, false, true, true, true},
      {"next slide", CPresentationView::kNextSlideCommand, L"C", -1, true, false, true, true},
      {"previous slide", CPresentationView::kPrevSlideCommand, L"A", 4, false, true, true, true},
      {"previous slide at the first", CPresentationView::kPrevSlideCommand, L"A", 4, false, true, true, true},
      {"restart", CPresentationView::kRestartCommand, L"A", -1, false, false, false, true},
  };
  for (const Expect& e : steps) {
    SCOPED_TRACE(e.action);
    // The first row has command 0: it checks the state Start left and sends nothing.
    if (e.command) Command(e.command);
    // Completes a pan the command may have begun, so that its timer cannot run on into the next
    // row.
    m_view->StopAnimation();
    EXPECT_EQ(Shown(), e.slide);
    EXPECT_EQ(m_view->GetCurrentStep(), e.step);
    EXPECT_EQ(m_view->IsAtStart(), e.atStart);
    EXPECT_EQ(m_view->IsAtEnd(), e.atEnd);
    EXPECT_EQ(BackEnabled(), e.back);
    EXPECT_EQ(ForwardEnabled(), e.forward);
  }
}

TEST_F(PresentationViewTest, KeysStepAndZoom) {
  Start(kA, true);
  struct Key {
    UINT key;
    int step;
    UINT zoomLevel;
  };
  // The rows build on each other here too: five forward keys reveal events 0 to 4 of A, four back
  // keys return to 0 and the down key goes to 1. One more forward key after 'N' would leave the
  // slide. Level 12938 is 100 % and 13287 is 125 %; 'Q' changes neither step nor zoom.
  const Key keys[] = {
      {VK_RETURN, 0, 12938}, {VK_SPACE, 1, 12938}, {VK_NEXT, 2, 12938}, {VK_RIGHT, 3, 12938}, {'N', 4, 12938},
      {VK_PRIOR, 3, 12938},  {VK_LEFT, 2, 12938},  {VK_UP, 1, 12938},   {'P', 0, 12938},     {VK_DOWN, 1, 12938},
      {VK_ADD, 1, 13287},    {VK_SUBTRACT, 1, 12938}, {'Q', 1, 12938},
  };
  for (const Key& k : keys) {
    m_view->SendMessage(WM_KEYDOWN, k.key, 0);
    m_view->StopAnimation();
    EXPECT_EQ(m_view->GetCurrentStep(), k.step) << "key " << k.key;
    EXPECT_EQ(m_view->GetZoomLevel(), k.zoomLevel) << "key " << k.key;
  }
  // Escape completes a running pan at once.
  m_view->AnimateScrollTo(Target(0, 0), Target(3, 0));
  ASSERT_TRUE(m_view->IsAnimating());
  m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  // Completing the pan also empties its path, so a path of length 0 goes with no running
  // animation.
  EXPECT_FALSE(m_view->IsAnimating());
  EXPECT_EQ(m_view->GetAnimationPath().Length(), 0);
}

TEST_F(PresentationViewTest, GoToChartCountsOnlyIncludedSlidesAndStartsOverBeyondThem) {
  Start(kA, true);
  struct Case {
    int menuNumber;
    const wchar_t* slide;
  };
  // Numbers count from zero over the included slides, so C is 1 and D is 2. The order matters: the
  // view starts on A, and each of the three choices has to change the slide to pass.
  for (const Case& c : {Case{2, L"D"}, Case{1, L"C"}, Case{7, L"A"}}) {
    m_view->GetToolbar()->SetCurrentChart(c.menuNumber);
    Command(CPresentationView::kGoToChartCommand);
    EXPECT_EQ(Shown(), c.slide) << c.menuNumber;
    EXPECT_EQ(m_view->GetCurrentStep(), -1);
    EXPECT_TRUE(m_view->IsAtStart());
  }
  // The result is an index into the whole stack, B included, which is why menu number 2 gives 3.
  EXPECT_EQ(m_view->SlideIndexFromMenuNumber(2), kD);
  // Three slides are included, so 3 is the first number beyond them and falls back to the first
  // slide.
  EXPECT_EQ(m_view->SlideIndexFromMenuNumber(3), 0);
}

TEST_F(PresentationViewTest, WithoutAllSlidesOnlyTheActiveChartSteps) {
  // The active chart has to be chosen before Start. Without all slides the start slide passed
  // below has no effect: kA is given, but D is shown.
  ASSERT_TRUE(m_doc->SelectChartByNumber(static_cast<int>(Stack().IndexOf(Stack().GetSlide(kD)->GetChartView()))));
  Start(kA, false);
  EXPECT_FALSE(BackEnabled());
  EXPECT_TRUE(ForwardEnabled());
  Command(CPresentationView::kStepForwardCommand);
  EXPECT_TRUE(m_view->IsAtEnd());
  EXPECT_FALSE(ForwardEnabled());
  // Slide changes need all slides: nothing moves.
  Command(CPresentationView::kStepForwardCommand);
  Command(CPresentationView::kNextSlideCommand);
  EXPECT_EQ(Shown(), L"D");
  EXPECT_EQ(m_view->GetCurrentStep(), 0);
}

TEST_F(PresentationViewTest, WithoutStepsForwardPagesRightWhileThereIsAScrollBarElseChangesTheSlide) {
  // Set on the stack's slide before Start, so that the presentation begins with it.
  Stack().GetSlide(kA)->m_nJustify = CChartSlide::kNoJustify;
  Start(kA, true);
  mfctest::Pump(50);
  // The whole chart fits: no bar, and a step goes straight to the next slide.
  ASSERT_EQ(m_view->GetDeviceScrollPosition().x, 0);
  Command(CPresentationView::kStepForwardCommand);
  EXPECT_EQ(Shown(), L"C");

  Command(CPresentationView::kRestartCommand);
  ASSERT_EQ(Shown(), L"A");
  for (int i = 0; i < 4; ++i) Command(CPresentationView::kZoomInCommand);  // 100 % to 300 %
  mfctest::Pump(50);
  ASSERT_TRUE(m_view->CanScroll(true));
  int pages = 0;
  // The limit of 20 keeps a view that never reports its end from looping for ever.
  while (!m_view->IsAtEnd() && pages < 20) {
    const LONG before = m_view->GetDeviceScrollPosition().x;
    Command(CPresentationView::kStepForwardCommand);
    ++pages;
    // The step that reaches the right edge must still scroll, and it sets the end state itself; no
    // extra step without movement is needed to get there.
    EXPECT_GT(m_view->GetDeviceScrollPosition().x, before) << "page " << pages;
    EXPECT_EQ(Shown(), L"A");
  }
  // At 300 % the chart is about 7.6 x 3 = 22.8 inches wide against a window of 10, so the part out
  // of view is more than one window wide.
  EXPECT_GT(pages, 1);
  // The loop back below reuses the count as its limit and lets it run below zero, which allows 20
  // commands more than there were pages forward.
  EXPECT_TRUE(m_view->IsAtEnd());
  while (!m_view->IsAtStart() && pages-- > -20) Command(CPresentationView::kStepBackCommand);
  EXPECT_EQ(m_view->GetDeviceScrollPosition().x, 0);
  EXPECT_EQ(Shown(), L"A");
}

TEST_F(PresentationViewTest, APanBuildsItsPathAndPeriodFromItsLength) {
  Start(kA, true);
  m_view->AnimateScrollTo(Target(0, 0), Target(10, 0));
  // The points are evenly spaced, leave out the start and end on the target: 10 inches over 50
  // points is 0.2 inch each. With 4 ms a point the pan takes 200 ms.
  EXPECT_EQ(m_view->GetAnimationPath().Length(), 50);
  EXPECT_EQ(m_view->GetAnimationPeriod(), 4);
  EXPECT_NEAR(m_view->GetAnimationPath()[0].x, 0.2, 1e-9);
  EXPECT_NEAR(m_view->GetAnimationPath()[49].x, 10, 1e-9);
  EXPECT_TRUE(m_view->IsAnimating());

  // A new pan completes the one running first.
  m_view->AnimateScrollTo(Target(0, 0), Target(0, 0.06));
  EXPECT_EQ(m_view->GetAnimationPath().Length(), 1);
  // A path of one point gets the whole 200 ms as its period, so short and long pans last equally
  // long.
  EXPECT_EQ(m_view->GetAnimationPeriod(), 200);
  m_view->StopAnimation();

  // Under 0.05 inch nothing moves at all.
  const Target before = *m_view->GetOrigin();
  // The diagonal of this move is about 0.057 inch, yet nothing moves: the limit applies to each
  // axis, not to the distance.
  m_view->AnimateScrollTo(before, Target(before.x + 0.04, before.y + 0.04));
  EXPECT_EQ(m_view->GetAnimationPath().Length(), 0);
  EXPECT_FALSE(m_view->IsAnimating());
  // A move this small is dropped altogether; the origin does not jump to the target either.
  EXPECT_EQ(m_view->GetOrigin()->x, before.x);
  EXPECT_EQ(m_view->GetOrigin()->y, before.y);
}

TEST_F(PresentationViewTest, APanEndsAtItsTargetOnTheTimerAndAStepCompletesItFirst) {
  // The fixture sets the right page step, so the mode is changed before the presentation starts.
  Stack().GetSlide(kA)->m_nJustify = CChartSlide::kHalfPageStep;
  Start(kA, true);
  for (int i = 0; i < 3; ++i) Command(CPresentationView::kZoomInCommand);  // 200 %
  ASSERT_TRUE(m_view->CanScroll(true));
  // Stops at the first event that is out of view and so needs a pan; events already in the window
  // start none.
  for (int i = 0; i < 5 && !m_view->IsAnimating(); ++i) Command(CPresentationView::kStepForwardCommand);
  ASSERT_TRUE(m_view->IsAnimating()) << "no step needed a pan";
  // Copied now, because completing the pan empties the path.
  const Target end = m_view->GetAnimationPath()[m_view->GetAnimationPath().Length() - 1];
  const CPoint endUnits = m_view->ChartPointToScrollPos(end);
  // Stepping on finishes the pan where it was going before the next one.
  const int step = m_view->GetCurrentStep();
  Command(CPresentationView::kStepBackCommand);
  EXPECT_EQ(m_view->GetCurrentStep(), step - 1);
  m_view->StopAnimation();
  Command(CPresentationView::kStepForwardCommand);
  // The event may still be in view after the step back, and then no pan starts. The final position
  // has to match in both cases.
  if (m_view->IsAnimating()) {
    // A pan lasts 200 ms, so 600 ms of messages leaves ample time for its timer.
    mfctest::Pump(600);
    EXPECT_FALSE(m_view->IsAnimating());
  }
  EXPECT_EQ(m_view->GetDeviceScrollPosition(), endUnits);
}

TEST_F(PresentationViewTest, ZoomMovesOneRungByItsDifferenceAndStopsAtTheLadderEnds) {
  Start(kA, true);
  struct Rung {
    UINT level;
    double zoom;
  };
  // The last rung is listed twice, since a press at the top of the ladder must change neither
  // level nor factor. The list down ends the same way.
  const Rung up[] = {{13287, 1.25}, {13183, 1.5}, {12937, 2.0}, {13288, 3.0}, {12936, 4.0}, {12936, 4.0}};
  for (const Rung& r : up) {
    Command(CPresentationView::kZoomInCommand);
    EXPECT_EQ(m_view->GetZoomLevel(), r.level);
    // A press adds the difference between two rungs to the present factor. From exactly 100 % the
    // sums land on the rungs' own factors.
    EXPECT_NEAR(m_view->GetZoom(), r.zoom, 1e-9);
  }
  const Rung down[] = {{13288, 3.0}, {12937, 2.0}, {13183, 1.5}, {13287, 1.25}, {12938, 1.0}, {12939, 0.75},
                       {13286, 0.66}, {12940, 0.5}, {13285, 0.33}, {12941, 0.25}, {12941, 0.25}};
  for (const Rung& r : down) {
    Command(CPresentationView::kZoomOutCommand);
    EXPECT_EQ(m_view->GetZoomLevel(), r.level);
    EXPECT_NEAR(m_view->GetZoom(), r.zoom, 1e-9);
  }
}

TEST_F(PresentationViewTest, AZoomWhoseEffectIsUnderTwoPercentOfTheClientKeepsTheFactor) {
  Start(kA, true);
  const CTRect<double> chart = m_view->GetChart()->GetChartRect();
  CRect client;
  m_view->GetClientRect(&client);
  // Just under 2 % of the client either way in displayed size, and just over.
  const double under = std::min(0.019 * client.Width() / 96.0 / chart.Width(), 0.019 * client.Height() / 96.0 / chart.Height());
  // With a client 960 pixels wide and a chart of 7.6 inches this is 0.3 / 7.6, about 0.039. It
  // changes the height by only about 1.6 % of a client 576 high, so passing the limit on one axis
  // is enough. The smaller change above takes the minimum of both axes to stay under on each.
  const double over = 0.03 * client.Width() / 96.0 / chart.Width();
  EXPECT_DOUBLE_EQ(m_view->SetZoom(1.0 + under), 1.0);
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1.0);
  m_view->SetZoom(1.0 + over);
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1.0 + over);
  // A factor that is not positive is refused, and the return value is the factor still in force.
  EXPECT_DOUBLE_EQ(m_view->SetZoom(-1), 1.0 + over);
}

TEST_F(PresentationViewTest, AfterFitToHeightZoomOutIsRefusedWhenTheFactorWouldNotStayPositive) {
  Stack().GetSlide(kA)->m_bFitHeight = true;
  Start(kA, true);
  m_view->FitAndPosition();
  const double fitted = m_view->GetZoom();
  ASSERT_GT(fitted, 0);
  // Down to the rung whose difference the fitted factor can no longer take.
  int presses = 0;
  double last = fitted;
  // The ladder has eleven levels, so twelve presses are enough to reach the point where the factor
  // stops changing.
  while (presses++ < 12) {
    Command(CPresentationView::kZoomOutCommand);
    // A refused press leaves the factor untouched, so comparing the doubles exactly is sound.
    if (m_view->GetZoom() == last) break;
    last = m_view->GetZoom();
  }
  EXPECT_GT(m_view->GetZoom(), 0);
  const UINT level = m_view->GetZoomLevel();
  Command(CPresentationView::kZoomOutCommand);
  // The level must stay put together with the factor; if it moved alone, later zooms would add the
  // wrong differences.
  EXPECT_EQ(m_view->GetZoomLevel(), level);
  EXPECT_GT(m_view->GetZoom(), 0);
}

TEST_F(PresentationViewTest, HideScrollbarsLeavesNothingToScrollAndTheChartCentred) {
  Start(kA, true);
  Command(CPresentationView::kZoomOutCommand);  // 75 %: smaller than the window both ways
  mfctest::Pump(20);
  Command(CPresentationView::kToggleScrollBarsCommand);
  m_view->FitAndPosition();
  int mode = 0;
  SIZE total{}, page{}, line{};
  m_view->GetDeviceScrollSizes(mode, total, page, line);
  EXPECT_EQ(total.cx, 0);
  EXPECT_EQ(total.cy, 0);
  const CTRect<double> chart = m_view->GetChart()->GetChartRect();
  CRect client;
  m_view->GetClientRect(&client);
  // At 96 pixels an inch and 75 %, a chart of 7.6 by 2.4 inches shows as 547 by 173 pixels.
  const CSize shown(static_cast<LONG>(std::lround(chart.Width() * 96 * 0.75)), static_cast<LONG>(std::lround(chart.Height() * 96 * 0.75)));
  // The offset is subtracted from drawn points, so a negative one moves the chart right and down.
  // For a client 960 wide it is -(960 - 547) / 2 = -206; the tolerance of 1 covers rounding.
  EXPECT_NEAR(m_view->GetDrawingOffset().x, -(client.Width() - shown.cx) / 2, 1);
  EXPECT_NEAR(m_view->GetDrawingOffset().y, -(client.Height() - shown.cy) / 2, 1);
}

// What a painted slide shows, counted over its pixels.
struct PaintedSlide {
  long yellow = 0;  // the glow's yellow over white: full red and green, less blue
  long ink = 0;     // how far from white, summed
  explicit PaintedSlide(const gdi::ImageTarget& picture, const CRect& area) {
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF c = picture.Pixel(x, y);
        // White fails on blue and grey fails on red, so neither counts as glow.
        if (GetRValue(c) >= 250 && GetGValue(c) >= 250 && GetBValue(c) <= 235) ++yellow;
        // 765 is three times 255: white adds 0 and black adds 765. A client of 960 by 576 sums to
        // at most about 423 million, which fits a 32-bit long.
        ink += 765 - GetRValue(c) - GetGValue(c) - GetBValue(c);
      }
  }
};

TEST_F(PresentationViewTest, PaintsTheRevealedEventsByHighlightWithTheToolbarBlendedAtTheBottom) {
  struct Look {
    const char* name;
    uint32_t highlight;
  };
  CRect client;
  long fadedInk = 0, plainInk = 0, plainYellow = 0, glowYellow = 0;
  for (const Look& look : {Look{"fade", CChartSlide::kFade}, Look{"glow", CChartSlide::kGlow},
                           Look{"none", CChartSlide::kNoHighlight}}) {
    SCOPED_TRACE(look.name);
    Stack().GetSlide(kA)->m_nHighlight = look.highlight;
    Start(kA, true);
    // Three steps reveal events 0 to 2, which leaves two earlier events to fade beside the current
    // one.
    for (int i = 0; i < 3; ++i) Command(CPresentationView::kStepForwardCommand);
    m_view->StopAnimation();
    ASSERT_EQ(m_view->GetCurrentStep(), 2);
    m_view->Invalidate(TRUE);
    mfctest::Screenshot(std::string("presentation_view_bar_") + look.name + ".png");
    const auto picture = frametest::PaintClientArea(*m_view);
    picture->WritePng(mfctest::OutputPath(std::string("presentation_view_bar_") + look.name + "_client.png"));
    m_view->GetClientRect(&client);
    CRect chart = client;
    // The count stops at the toolbar's top edge, so that the greyed bar adds nothing to the ink
    // compared between the looks.
    chart.bottom = m_view->GetToolbar()->GetRectInView().top;
    const PaintedSlide painted(*picture, chart);
    if (look.highlight == CChartSlide::kFade) fadedInk = painted.ink;
    if (look.highlight == CChartSlide::kNoHighlight) {
      plainInk = painted.ink;
      plainYellow = painted.yellow;
    }
    if (look.highlight == CChartSlide::kGlow) glowYellow = painted.yellow;

    // The bar, 600 x 25, centred with its bottom 30 pixels above the window's, greys what lies under it.
    const CRect bar = m_view->GetToolbar()->GetRectInView();
    EXPECT_EQ(bar.Width(), 600);
    EXPECT_EQ(bar.Height(), 25);
    CRect window;
    m_view->GetWindowRect(&window);
    EXPECT_EQ(bar.bottom, window.Height() - 30);
    EXPECT_EQ(bar.left, (window.Width() - 600) / 2);
    const COLORREF middle = picture->Pixel(bar.left + 300, bar.top + 12);
    EXPECT_LT(GetRValue(middle), 250);
    // Equal red and blue show that the bar darkens without tinting.
    EXPECT_EQ(GetRValue(middle), GetBValue(middle));
  }
  // Fading lightens the earlier events; the glow is the only yellow.
  EXPECT_LT(fadedInk, plainInk);
  EXPECT_EQ(plainYellow, 0);
  EXPECT_GT(glowYellow, 50);
}

TEST_F(PresentationViewTest, AFlagChartSlideGlowsAroundItsCurrentFlag) {
  // F is left out of the presentation, so it can only be shown as the active chart, with all
  // slides off.
  const int flagView = static_cast<int>(Stack().IndexOf(Stack().GetSlide(kF)->GetChartView()));
  ASSERT_TRUE(m_doc->SelectChartByNumber(flagView));
  Start(kA, false);
  ASSERT_EQ(m_view->GetChart()->GetID(), static_cast<unsigned>(KcxTypes::KCX_FLAGCHART));
  CRect client;
  m_view->GetClientRect(&client);
  // Counted before any step as the baseline. The counts are taken in the constructor, so the
  // temporary picture need not outlive this line.
  const PaintedSlide before(*frametest::PaintClientArea(*m_view), client);
  for (int i = 0; i < 3; ++i) Command(CPresentationView::kStepForwardCommand);
  m_view->StopAnimation();
  m_view->Invalidate(TRUE);
  mfctest::Screenshot("presentation_view_flag_glow.png");
  const auto picture = frametest::PaintClientArea(*m_view);
  picture->WritePng(mfctest::OutputPath("presentation_view_flag_glow_client.png"));
  const PaintedSlide after(*picture, client);
  // The whole client is counted here, toolbar included; a baseline of zero shows that the bar adds
  // no yellow of its own.
  EXPECT_EQ(before.yellow, 0);
  EXPECT_GT(after.yellow, 50);
  EXPECT_GT(after.ink, before.ink);
}

}  // namespace
