// The presentation view's pointer, driven by scripted gestures with its timers fired by the test: a
// click steps, a drag pans along the axes the chart exceeds the window, dragging off the client ends the
// press, the resting cursor hides, the bottom strip shows the toolbar, resting objects are emphasised,
// the wheel only scrolls a chart that does not fit, and only revealed events offer the event popup.
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "app/mainwnd/event_info_popup.h"
#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "app/resources/resource_ids.h"
#include "core/engine/annotation.h"
#include "core/engine/chart_stack.h"
#include "core/engine/graphic_event.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/cursor.h"
#include "platform/res/resources.h"
#include "tests/app/mainwnd/presentation_view_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using presentationtest::kA;

// Hovered or pending objects: picture, event, annotation.
struct Objects {
  int picture = -1, event = -1, annotation = -1;
  bool operator==(const Objects&) const = default;
};

void PrintTo(const Objects& o, std::ostream* out) {
  *out << "{picture " << o.picture << ", event " << o.event << ", annotation " << o.annotation << "}";
}

class PresentationPointer : public presentationtest::PresentationViewTest {
 protected:
  // A picture and a text box apart from each other near the bottom of the chart (inches), which is
  // 7.6 by 2.4 inches.
  const CTRect<double> kPicture{0.2, 1.9, 0.9, 2.3}, kNote{1.2, 1.9, 1.9, 2.3};

  void SetUp() override {
    PresentationViewTest::SetUp();
    if (IsSkipped()) return;
    Start(kA, true);
    CReportEngine& chart = *m_view->GetChart();
    CGImage picture;
    static_cast<CTRect<double>&>(picture) = kPicture;
    picture.Show(true);
    chart.GetImages().Insert(picture);
    CGAnnotation note;
    static_cast<BINDING_OBJ&>(note) = kNote;
    note.Show(true);
    ASSERT_EQ(chart.AddAnnotation(note), 0);
    Park(true);
  }

  // The slide back at its start as a showing begins, zoomed by that many rungs (out when negative),
  // with that many events revealed, and a first move that shows the cursor. Painted, the slide is placed
  // as its first paint places it, which scrolls and so ends any hover, before the gesture.
  void Present(int zoom, int revealed, bool painted = false) {
    m_view->ResetSlideState();
    for (int i = 0; i < std::abs(zoom); ++i)
      Command(zoom > 0 ? CPresentationView::kZoomInCommand : CPresentationView::kZoomOutCommand);
    for (int i = 0; i < revealed; ++i) Command(CPresentationView::kStepForwardCommand);
    m_view->StopAnimation();
    if (painted) m_view->UpdateWindow();
    Move(Rest());
    ASSERT_FALSE(m_view->IsCursorHidden());
  }

  // The client point that shows the chart point, the drawing offset taken off.
  CPoint ClientOf(const CTPoint<double>& chart) {
    const CPoint drawn = m_view->ChartPointToClient(chart);
    const CPoint offset = m_view->GetDrawingOffset();
    return CPoint(drawn.x - offset.x, drawn.y - offset.y);
  }
  CPoint ClientOf(const CTRect<double>& chart) { return ClientOf(chart.CenterPoint()); }
  CPoint EventAt(int index) {
    const CChartObject& event = m_view->GetChart()->Bros(index);
    return ClientOf(static_cast<CTRect<double>>(event));
  }
  // A place in the window that neither the picture nor the text box takes at any zoom here.
  static CPoint Rest() { return CPoint(700, 150); }
  // Within the strip above the toolbar.
  CPoint InToolbarZone() { return CPoint(40, m_view->GetToolbar()->GetRectInView().top - 10); }

  void Move(CPoint p, UINT flags = 0) { m_view->SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(p.x, p.y)); }
  void Down(CPoint p) { m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }
  void Up(CPoint p) { m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y)); }
  void Fire(UINT_PTR timer) { m_view->SendMessage(WM_TIMER, timer, 0); }
  // What the view posted itself, without the paints and timers a pump brings too.
  static void DeliverPosted() { wxTheApp->ProcessPendingEvents(); }
  // The real pointer on the client point, for what reads the cursor's place. Its own moves arrive with
  // the next pump, when the pointer is parked again: a pump also paints and runs the view's timers.
  void PointerTo(CPoint client) {
    m_view->ClientToScreen(&client);
    ASSERT_TRUE(::SetCursorPos(client.x, client.y));
    m_bPointerInView = true;
  }
  // The real pointer beyond the frame, where its moves reach no view. A pump paints what changed, which
  // takes long: only a pointer put into the view is moved out again.
  void Park(bool always = false) {
    if (!always && !m_bPointerInView) return;
    ASSERT_TRUE(::SetCursorPos(1240, 1000));
    mfctest::Pump(10);
    m_bPointerInView = false;
  }
  bool m_bPointerInView = false;

  Objects Hovered() const {
    return {m_view->GetHoveredImage(), m_view->GetHoveredEvent(), m_view->GetHoveredAnnotation()};
  }
  Objects Pending() const {
    return {m_view->GetPendingImage(), m_view->GetPendingEvent(), m_view->GetPendingAnnotation()};
  }
};

TEST_F(PresentationPointer, GesturesStepPanHideTheCursorShowTheToolbarAndEmphasiseAsTheTableSays) {
  // At 100 % the slide fits the window; three rungs up (200 %) it is wider than the window but not higher.
  Present(3, 0);
  ASSERT_TRUE(m_view->CanScroll(true));
  ASSERT_FALSE(m_view->CanScroll(false));

  using Gesture = std::function<void()>;
  struct Row {
    const char* gesture;
    int zoom, revealed;
    Gesture act;
    int step;
    CSize scrolled;
    bool hidden, toolbar;
    Objects hovered, pending;
  };
  const CPoint rest = Rest();
  const CPoint left(rest.x - 40, rest.y - 30), further(rest.x - 80, rest.y - 60);
  const Row rows[] = {
      {"a press and release within 10 pixels steps forward", 0, 0,
       [&] {
         Down(rest);
         Move(CPoint(rest.x + 9, rest.y - 9), MK_LBUTTON);
         Up(CPoint(rest.x + 9, rest.y - 9));
       },
       0, {0, 0}, false, false, {}, {}},
      {"a drag beyond 10 pixels pans only across with the pan cursor and does not step", 3, 0,
       [&] {
         Down(rest);
         Move(left, MK_LBUTTON);
         EXPECT_TRUE(m_view->IsPanned());
         EXPECT_EQ(::GetCursor(), LoadCursor(nullptr, MAKEINTRESOURCEW(IDC_PRESENT_PAN)));
         EXPECT_NE(::GetCursor(), nullptr);
         EXPECT_EQ(m_view->GetTimerInterval(CPresentationToolBar::kCursorHideTimer), 0u) << "no rest while panning";
         Move(further, MK_LBUTTON);
         Up(further);
         EXPECT_EQ(::GetCursor(), LoadCursor(nullptr, IDC_ARROW));
         EXPECT_EQ(m_view->GetTimerInterval(CPresentationToolBar::kCursorHideTimer),
                   CPresentationView::kCursorHideDelay);
       },
       -1, {80, 0}, false, false, {}, {}},
      {"dragging out of the client area ends the press", 3, 0,
       [&] {
         Down(rest);
         Move(left, MK_LBUTTON);
         Move(CPoint(-30, rest.y), MK_LBUTTON);
         DeliverPosted();
         Move(further, MK_LBUTTON);
       },
       -1, {40, 0}, false, false, {}, {}},
      {"a press dragged onto the toolbar ends as a release there, which steps", 0, 0,
       [&] {
         Down(rest);
         Move(m_view->GetToolbar()->GetRectInView().CenterPoint(), MK_LBUTTON);
         DeliverPosted();
       },
       0, {0, 0}, false, true, {}, {}},
      {"the rest timer hides the cursor, and moves within 5 pixels keep it hidden", 0, 0,
       [&] {
         PointerTo(rest);
         Fire(CPresentationToolBar::kCursorHideTimer);
         Move(CPoint(rest.x + 4, rest.y - 4));
         Move(CPoint(rest.x - 4, rest.y + 4));
       },
       -1, {0, 0}, true, false, {}, {}},
      {"a move beyond 5 pixels shows it again", 0, 0,
       [&] {
         PointerTo(rest);
         Fire(CPresentationToolBar::kCursorHideTimer);
         Move(CPoint(rest.x + 6, rest.y));
       },
       -1, {0, 0}, false, false, {}, {}},
      {"resting over a revealed event pends it; its timer emphasises it", 0, 2,
       [&] {
         Move(EventAt(1));
         EXPECT_EQ(Pending(), (Objects{-1, 1, -1}));
         Fire(CPresentationView::kEventHoverTimer);
       },
       1, {0, 0}, false, false, {-1, 1, -1}, {}},
      {"over an event not yet revealed nothing pends", 0, 2,
       [&] { Move(EventAt(3)); }, 1, {0, 0}, false, false, {}, {}},
      {"resting over the picture, then its timer", 0, 0,
       [&] {
         Move(ClientOf(kPicture));
         Fire(CPresentationView::kPictureHoverTimer);
       },
       -1, {0, 0}, false, false, {0, -1, -1}, {}},
      {"resting over the text box, then its timer; a move within it keeps it", 0, 0,
       [&] {
         Move(ClientOf(kNote));
         Fire(CPresentationView::kAnnotationHoverTimer);
         const CPoint note = ClientOf(kNote);
         Move(CPoint(note.x + 2, note.y));
       },
       -1, {0, 0}, false, false, {-1, -1, 0}, {}},
      {"from the pending picture onto the text box: only the text box pends", 0, 0,
       [&] {
         Move(ClientOf(kPicture));
         Move(ClientOf(kNote));
         EXPECT_EQ(m_view->GetTimerInterval(CPresentationView::kPictureHoverTimer), 0u);
       },
       -1, {0, 0}, false, false, {}, {-1, -1, 0}},
      {"an emphasised picture is given up by the next move off it", 0, 0,
       [&] {
         Move(ClientOf(kPicture));
         Fire(CPresentationView::kPictureHoverTimer);
         Move(rest);
       },
       -1, {0, 0}, false, false, {}, {}},
      {"the pointer in the strip above the toolbar shows it", 0, 0,
       [&] {
         PointerTo(InToolbarZone());
         Move(InToolbarZone());
       },
       -1, {0, 0}, false, true, {}, {}},
      {"leaving the strip hides it again", 0, 0,
       [&] {
         PointerTo(InToolbarZone());
         Move(InToolbarZone());
         PointerTo(rest);
         Move(rest);
       },
       -1, {0, 0}, false, false, {}, {}},
      {"the wheel does nothing when the whole chart fits", -1, 0,
       [&] {
         CPoint screen = rest;
         m_view->ClientToScreen(&screen);
         EXPECT_TRUE(m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)),
                                           MAKELPARAM(screen.x, screen.y)));
       },
       -1, {0, 0}, false, false, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.gesture);
    Present(row.zoom, row.revealed);
    const CPoint before = m_view->GetDeviceScrollPosition();
    row.act();
    m_view->StopAnimation();
    const CPoint after = m_view->GetDeviceScrollPosition();
    EXPECT_EQ(m_view->GetCurrentStep(), row.step);
    EXPECT_NEAR(after.x - before.x, row.scrolled.cx, 1);
    EXPECT_EQ(after.y - before.y, row.scrolled.cy);
    EXPECT_FALSE(m_view->IsDragging());
    EXPECT_FALSE(m_view->IsPanned());
    EXPECT_EQ(m_view->IsCursorHidden(), row.hidden);
    EXPECT_EQ(m_view->GetToolbar()->IsShown(), row.toolbar);
    EXPECT_EQ(Hovered(), row.hovered);
    EXPECT_EQ(Pending(), row.pending);
    Park();
  }
}

TEST_F(PresentationPointer, AKeyStepWhileTheCursorIsHiddenKeepsTheCurrentEventInTheGlowAndTheEndShowsTheCursor) {
  Present(0, 2);
  const CPoint first = EventAt(0);
  Move(first);
  Fire(CPresentationView::kEventHoverTimer);
  ASSERT_EQ(m_view->GetGlowFocus().index, 0) << "the hovered event glows";
  PointerTo(first);
  Fire(CPresentationToolBar::kCursorHideTimer);
  ASSERT_TRUE(m_view->IsCursorHidden());
  m_view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  m_view->StopAnimation();
  Move(CPoint(first.x + 2, first.y + 2));
  // A scroll by the step gives up the hover; resting on the event emphasises it again.
  if (m_view->GetPendingEvent() >= 0) Fire(CPresentationView::kEventHoverTimer);
  EXPECT_TRUE(m_view->IsCursorHidden());
  EXPECT_EQ(m_view->GetHoveredEvent(), 0);
  EXPECT_EQ(m_view->GetGlowFocus().kind, CPresentationView::GlowFocus::kEvent);
  EXPECT_EQ(m_view->GetGlowFocus().index, 2);
  // The pointer moved on for real: the hover counts again.
  Move(CPoint(first.x + 8, first.y));
  EXPECT_EQ(m_view->GetGlowFocus().index, 0);
  // A presentation that ends with the cursor hidden gives it back: the toolkit's cursor is the program's.
  Fire(CPresentationToolBar::kCursorHideTimer);
  ASSERT_EQ(::GetCursor(), nullptr);
  m_view->KillTimers();
  EXPECT_EQ(::GetCursor(), LoadCursor(nullptr, IDC_ARROW));
  Park();
}

TEST_F(PresentationPointer, TheWheelScrollsAChartHigherThanTheWindow) {
  Present(5, 0);  // 400 %
  ASSERT_TRUE(m_view->CanScroll(false));
  CPoint screen = Rest();
  m_view->ClientToScreen(&screen);
  const LONG before = m_view->GetDeviceScrollPosition().y;
  m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(screen.x, screen.y));
  EXPECT_GT(m_view->GetDeviceScrollPosition().y, before);
}

// The popup's way: hovering an event gives it the icon once the move timer fires; resting on the icon
// opens the popup once the popup timer fires.
TEST_F(PresentationPointer, OnlyRevealedEventsOfASlideThatShowsEventInformationOfferThePopup) {
  CChartSlide& slide = m_view->GetWorkingSlide();
  slide.m_InfoPopupColumns.Clear();
  slide.m_InfoPopupColumns.AddColumn(KcxTypes::EP_NOTES, true);
  struct Case {
    const char* name;
    bool informs;
    int event;
    bool icon;
  };
  for (const Case& c : {Case{"revealed", true, 1, true}, Case{"not yet revealed", true, 3, false},
                        Case{"a slide without event information", false, 1, false}}) {
    SCOPED_TRACE(c.name);
    slide.m_bInfoPopups = c.informs;
    Present(0, 2, c.icon);
    Move(EventAt(c.event));
    Fire(CBaseChartView::kHoverMoveTimer);
    EXPECT_EQ(m_view->m_nPopupIndex, c.icon ? c.event : -1);
    // Without the popup's event no icon is painted and no click opens a popup.
    if (!c.icon) continue;
    m_view->Invalidate(FALSE);
    m_view->UpdateWindow();
    mfctest::Pump(10);
    m_bPointerInView = true;
    ASSERT_FALSE(m_view->m_rcHoverIcon.IsRectEmpty());
    CPoint icon = m_view->m_rcHoverIcon.CenterPoint();
    ASSERT_TRUE(::SetCursorPos(icon.x, icon.y));
    mfctest::Pump(10);
    m_view->ScreenToClient(&icon);
    Move(icon);
    Fire(CBaseChartView::kPopupDelayTimer);
    ASSERT_NE(m_view->GetEventPopup(), nullptr);
    EXPECT_TRUE(m_view->GetEventPopup()->IsShown());
    EXPECT_EQ(m_view->GetEventPopup()->m_nShownObjectId, c.event);
    // The presented slide's columns: the chart list, whose selection the other views follow, is not shown.
    std::vector<KcxTypes::EVENT_PROPERTY> shown;
    slide.m_InfoPopupColumns.GetShownColumns(shown);
    EXPECT_EQ(m_view->m_PopupColumns, std::vector<int32_t>(shown.begin(), shown.end()));
    EXPECT_NE(std::find(shown.begin(), shown.end(), KcxTypes::EP_NOTES), shown.end());
    // A press on the icon pins the popup and is no press on the chart.
    Down(icon);
    EXPECT_FALSE(m_view->IsDragging());
    EXPECT_TRUE(m_view->GetEventPopup()->IsPinned());
    m_view->GetEventPopup()->Hide();
    Park();
  }
}

}  // namespace
