// The slide view's start and steps: which slide a start shows and with what, stepping through a chart's
// events to either end, the hand-over of the Left and Right keys to the host, and the keys' table.
#include "tests/presentation/hosting/slide_view_fixture.h"

namespace hosting_test {
namespace {

using View = showdeck::CPresentationView;

// The view is built without a window or a document, so its defaults and its text setters are
// checked apart from any show.
TEST_F(SlideViewTest, ANewViewGlowsAndCentresAndTheTextsSetEffectAndStepMode) {
  View fresh;
  EXPECT_EQ(fresh.GetFocusEffect(), CChartSlide::kGlow);
  EXPECT_EQ(fresh.GetStepMode(), CChartSlide::kCenterPageStep);
  EXPECT_TRUE(fresh.IsPointerHidden());
  EXPECT_TRUE(fresh.IsKeyboardStepping());
  struct Text {
    const wchar_t* effect;
    uint32_t effectCode;
    const wchar_t* stepMode;
    uint32_t stepCode;
  };
  // An unknown step mode keeps the one before; an unknown effect means none.
  const Text texts[] = {
      {L"Fade", CChartSlide::kFade, L"Half Page Step", CChartSlide::kHalfPageStep},
      {L"Glow", CChartSlide::kGlow, L"Right Page Step", CChartSlide::kRightPageStep},
      {L"glow", CChartSlide::kNoHighlight, L"Sideways", CChartSlide::kRightPageStep},
      {L"", CChartSlide::kNoHighlight, L"None", CChartSlide::kNoJustify},
      {L"Fade", CChartSlide::kFade, L"Center Page Step", CChartSlide::kCenterPageStep},
  };
  // The rows run in order on this one view, and each starts from what the row before set:
  // "Sideways" is unknown, so the right page step of the second row stays. Effect names match
  // exactly, since "glow" differs from "Glow" only in its first letter and still yields no
  // highlight.
  for (const Text& t : texts) {
    fresh.SetFocusEffectText(t.effect);
    fresh.SetStepModeText(t.stepMode);
    EXPECT_EQ(fresh.GetFocusEffect(), t.effectCode) << t.effect;
    EXPECT_EQ(fresh.GetStepMode(), t.stepCode) << t.stepMode;
  }
}

TEST_F(SlideViewTest, AStartShowsThePlayListsNextShownSlideOrTheGivenOneWithWhatTheControlPassed) {
  OpenFixtureDocument();
  // An empty shown text marks a start whose chart is not checked by name; only the fit to height
  // is compared for it.
  struct Start {
    const char* what;
    bool playList;
    int index;
    const wchar_t* shown;
    bool fitHeight;
  };
  // The rows share one view and document, so their order counts. Slide 3 is the fixture's last and
  // is out of the presentation, so a play list started there has nothing to show, while a single
  // slide start shows that same index. Index 9 lies beyond the four slides and must leave "Empty"
  // in place, the chart of the row just before it.
  const Start starts[] = {
      {"the play list from its first slide", true, 0, L"All", false},
      {"the play list passes over the slide left out", true, kLeftOut, L"", false},
      {"one slide, left out or not", false, kLeftOut, L"Left out", true},
      {"the play list from the second", true, kEmpty, L"Empty", false},
      {"one slide beyond the stack shows nothing new", false, 9, L"Empty", false},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.what);
    // A slide beyond the stack leaves the view as the start before made it.
    if (s.index != 9) {
      View& view = *m_view;
      view.Reset();
      view.SetFocusEffectText(L"Fade");
      view.SetStepModeText(L"Half Page Step");
    }
    if (s.playList) m_view->SetPlayListStart();
    else m_view->SetSingleSlideStart();
    m_view->SetSlideIndex(s.index);
    // Read after the setters and before the start, so that a difference is the start's own doing.
    // A single slide start must turn the fit on; a play list start, or one that finds no slide,
    // leaves it as it was.
    const bool fitBefore = m_view->IsFitHeight();
    m_view->StartShow();
    if (*s.shown) EXPECT_EQ(Shown(), s.shown);
    if (s.index == 9 || !*s.shown) {
      EXPECT_EQ(m_view->IsFitHeight(), fitBefore);
      continue;
    }
    // Pointers are compared: the view must hold the document's active chart itself, not another
    // chart with equal content.
    EXPECT_EQ(m_view->GetChart(), m_doc->GetActiveChart());
    EXPECT_EQ(m_view->IsFitHeight(), s.fitHeight || fitBefore);
    // Both starts keep what the control passed.
    EXPECT_EQ(m_view->GetFocusEffect(), CChartSlide::kFade);
    EXPECT_EQ(m_view->GetStepMode(), CChartSlide::kHalfPageStep);
    EXPECT_EQ(m_view->GetOrigin()->x, 0);
    EXPECT_EQ(m_view->GetOrigin()->y, 0);
    EXPECT_TRUE(m_view->IsPointerHidden());
    // What this start reveals, the next one hides again.
    EXPECT_EQ(m_view->GetCurrentEvent(), -1);
    Key(VK_RIGHT);
  }
}

TEST_F(SlideViewTest, StepsRevealTheEventsAndHandTheArrowKeysToTheHostPastEitherEnd) {
  OpenFixtureDocument();
  struct Steps {
    const char* what;
    int slide;
    const wchar_t* stepMode;
    const char* keys;  // F forward, B back
    int current;
    bool atStart, atEnd;
    const char* handed;
  };
  // Reaching an end and handing the key over take two presses. For "FFFF" on three events the
  // current event runs 0, 1, 2; the third press already sets the end and only the fourth sends
  // Right to the host. A chart without events ends on the first press. A single "B" from a fresh
  // show marks the start and hands nothing over, unlike the second "B" of "FBB".
  const Steps table[] = {
      {"no events: the first step ends", kEmpty, L"Center Page Step", "F", -1, false, true, ""},
      {"no events: the second hands Right over", kEmpty, L"Center Page Step", "FF", -1, false, true, "R"},
      {"each step reveals one", kThree, L"Right Page Step", "FF", 1, false, false, ""},
      {"the last one ends", kThree, L"Half Page Step", "FFF", 2, false, true, ""},
      {"past the last hands Right over", kThree, L"Center Page Step", "FFFF", 2, false, true, "R"},
      {"back from the first reveals none", kThree, L"Center Page Step", "FB", -1, true, false, ""},
      {"then back hands Left over", kThree, L"Center Page Step", "FBB", -1, true, false, "L"},
      {"back from the end reveals one less", kThree, L"Right Page Step", "FFFB", 1, false, false, ""},
      {"back before any step starts", kThree, L"Center Page Step", "B", -1, true, false, ""},
  };
  for (const Steps& s : table) {
    SCOPED_TRACE(s.what);
    // The fixture appends to this string for the whole test, so without the clearing an "R" from
    // one row would count in the next.
    m_hostKeys.clear();
    ShowSlide(s.slide, L"Glow", s.stepMode);
    for (const char* key = s.keys; *key; ++key) Key(*key == 'F' ? VK_RIGHT : VK_LEFT);
    // Ends a move still under way before HostKeys pumps messages, which could let its timer tick
    // on during the checks.
    m_view->StopAnimation();
    EXPECT_EQ(m_view->GetCurrentEvent(), s.current);
    EXPECT_EQ(m_view->IsAtStart(), s.atStart);
    EXPECT_EQ(m_view->IsAtEnd(), s.atEnd);
    EXPECT_EQ(HostKeys(), s.handed);
    EXPECT_TRUE(m_view->IsKeyboardStepping());
    // Once a key has gone to the host no window may keep the mouse capture, or mouse input would
    // still go to that window.
    if (*s.handed) EXPECT_EQ(CWnd::GetCapture(), nullptr);
  }
}

// With the step mode "None" the arrow keys scroll the chart instead of revealing events one by
// one, so the end is a scroll position and not the last event.
TEST_F(SlideViewTest, TheWholeChartPagesAcrossWhileItHasABarAndElseHandsOverAtOnce) {
  OpenFixtureDocument();
  ShowSlide(kThree, L"Glow", L"None");
  // The first paint shows every event.
  Paint();
  EXPECT_EQ(m_view->GetCurrentEvent(), 2);
  // Precondition of the paging below: only a chart wider than the window has anything to scroll
  // across.
  ASSERT_GT(m_view->ZoomedChartSize().cx, kClientWidth);
  int pages = 0;
  // The limit of 20 lets a view that never reports its end fail the test instead of hanging it.
  // Every press in the loop must scroll, including the one that reaches the end, so handing over
  // needs a further press.
  for (; !m_view->IsAtEnd() && pages < 20; ++pages) {
    const LONG before = m_view->GetDeviceScrollPosition().x;
    Key(VK_RIGHT);
    EXPECT_GT(m_view->GetDeviceScrollPosition().x, before);
  }
  EXPECT_GT(pages, 1);
  mfctest::Screenshot("slide_view_whole_chart_end.png");
  Paint()->WritePng(mfctest::OutputPath("slide_view_whole_chart_end_client.png"));
  EXPECT_EQ(HostKeys(), "");
  Key(VK_RIGHT);
  EXPECT_EQ(HostKeys(), "R");
  while (!m_view->IsAtStart() && pages-- > -20) Key(VK_LEFT);
  // The loop above counts on down from the forward pages to -20, so after 3 pages it gives up at
  // the latest after 23 presses. Reaching the start hands nothing over, hence still the single "R"
  // below.
  EXPECT_EQ(m_view->GetDeviceScrollPosition().x, 0);
  EXPECT_EQ(HostKeys(), "R");
  Key(VK_LEFT);
  EXPECT_EQ(HostKeys(), "RL");

  // In a window the chart fits, either step hands over at once.
  ASSERT_EQ(m_held.control->SetObjectRects(CRect(0, 0, 1600, 1200)), S_OK);
  mfctest::Pump(50);
  // The recorded keys are not cleared here, so each expected text continues the "RL" from above by
  // one letter. Unlike stepping through events, one press both marks the end and hands the key
  // over.
  for (const auto& [key, handed] : {std::pair{VK_RIGHT, "RLR"}, std::pair{VK_LEFT, "RLRL"}}) {
    // Clears the end mark that the Right key set, so that Left is judged from a fresh state too;
    // the paint then fits and places the chart again.
    m_view->Reset();
    Paint();
    Key(key);
    EXPECT_EQ(HostKeys(), handed);
    EXPECT_EQ(key == VK_RIGHT ? m_view->IsAtEnd() : m_view->IsAtStart(), true);
  }
}

TEST_F(SlideViewTest, EveryStepKeyStepsAndTheOthersZoomStopOrDoNothing) {
  OpenFixtureDocument();
  ShowSlide(kThree);
  struct KeyCase {
    UINT key;
    int current;
    UINT zoomCommand;
  };
  // Each key acts on the state the keys before it left, so the rows cannot be reordered freely.
  // The steps keep the current event between 0 and 2 and never run past an end. The zoom goes one
  // rung up from 100 % to 125 %, back to 100 % and on to 75 %; Q and Escape change neither event
  // nor zoom.
  const KeyCase keys[] = {
      {VK_RETURN, 0, 12938}, {VK_SPACE, 1, 12938}, {VK_NEXT, 2, 12938}, {VK_PRIOR, 1, 12938},
      {VK_LEFT, 0, 12938},   {VK_RIGHT, 1, 12938}, {VK_UP, 0, 12938},   {VK_DOWN, 1, 12938},
      {'P', 0, 12938},       {'N', 1, 12938},      {VK_F1, 0, 12938},   {VK_DECIMAL, 1, 12938},
      {VK_ADD, 1, 13283},    {VK_SUBTRACT, 1, 12938}, {VK_SUBTRACT, 1, 12939}, {'Q', 1, 12939},
      {VK_ESCAPE, 1, 12939},
  };
  for (const KeyCase& k : keys) {
    Key(k.key);
    EXPECT_EQ(m_view->GetCurrentEvent(), k.current) << "key " << k.key;
    EXPECT_EQ(m_view->GetZoomCommand(), k.zoomCommand) << "key " << k.key;
  }
  // The toolbar's commands do as its buttons say; the slide commands only end a move at its target.
  struct CommandCase {
    UINT command;
    int current;
    bool moveEnded;
  };
  // These continue from event 1, where the keys ended. After a step command the move may still be
  // gliding, so its points and timer are checked only in the rows where the move must have ended.
  // An interval of 0 means that no timer runs.
  const CommandCase commands[] = {{CPresentationToolBar::kStepForward, 2, false},
                                  {View::kNextSlideCommand, 2, true},
                                  {CPresentationToolBar::kStepBack, 1, false},
                                  {View::kPrevSlideCommand, 1, true},
                                  {CPresentationToolBar::kRestartPresentation, -1, true}};
  for (const CommandCase& c : commands) {
    Command(c.command);
    EXPECT_EQ(m_view->GetCurrentEvent(), c.current) << "command " << c.command;
    if (!c.moveEnded) continue;
    EXPECT_EQ(m_view->GetAnimationPoints().Length(), 0) << "command " << c.command;
    EXPECT_EQ(m_view->GetTimerInterval(View::kAnimationTimer), 0u) << "command " << c.command;
  }
  // The keys left the zoom at 75 %, so 100 % here shows that the commands, the restart being the
  // last, brought it back. The slide commands have not changed the slide.
  EXPECT_EQ(m_view->GetZoomCommand(), View::kZoom100);
  EXPECT_EQ(Shown(), L"Three");
}

}  // namespace
}  // namespace hosting_test
