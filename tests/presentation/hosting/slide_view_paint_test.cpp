// The slide view's painting and pointer: the sample case's chart by focus effect with the toolbar over
// it, and the hover highlight that waits for the pointer to rest and not for the keys.
#include <cstdlib>
#include <string>

#include <wx/event.h>
#include <wx/window.h>

#include "core/engine/graphic_event.h"
#include "platform/mfc/cursor.h"
#include "tests/presentation/hosting/slide_view_fixture.h"

namespace hosting_test {
namespace {

using View = showdeck::CPresentationView;

// What a painted part of the view shows, counted over its pixels.
struct Painted {
  long yellow = 0;  // the glow's yellow over white: full red and green, less blue
  long ink = 0;     // how far from white, summed
  // Pixels outside the picture count as white.
  Painted(const gdi::ImageTarget& picture, const CRect& area) {
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF c = picture.Pixel(x, y);
        if (GetRValue(c) >= 250 && GetGValue(c) >= 250 && GetBValue(c) <= 235) ++yellow;
        ink += 765 - GetRValue(c) - GetGValue(c) - GetBValue(c);
      }
  }
};

TEST_F(SlideViewTest, TheSampleChartAfterThreeStepsGlowsOrFadesUnderTheToolbar) {
  CYarnlogDoc* doc = m_held.control->OpenShownDocument(CopyOfSample("sample.kcxp").c_str());
  ASSERT_TRUE(doc);
  m_doc = doc;
  CChartStack& stack = *doc->m_events.m_ChartStack;
  const int slide = stack.GetSlideIndex(&stack[doc->GetCurrentChartIndex()]);
  long ink[3] = {}, yellow[3] = {};
  const std::pair<const wchar_t*, int> effects[] = {{L"Glow", 0}, {L"Fade", 1}, {L"None", 2}};
  for (const auto& [effect, at] : effects) {
    SCOPED_TRACE(testing::Message() << effect);
    m_view->SetSingleSlideStart();
    m_view->SetSlideIndex(slide);
    m_view->SetFocusEffectText(effect);
    m_view->SetStepModeText(L"Right Page Step");
    m_view->StartShow();
    ASSERT_EQ(m_view->GetChart(), doc->GetActiveChart());
    // Fitted to the window's height the sample's chart is small: four rungs up show its events closer.
    Paint();
    for (int i = 0; i < 4; ++i) Key(VK_ADD);
    for (int i = 0; i < 3; ++i) Key(VK_RIGHT);
    m_view->StopAnimation();
    ASSERT_EQ(m_view->GetCurrentEvent(), 2);
    m_view->Invalidate(FALSE);
    mfctest::Pump(100);
    const std::string name = std::string("slide_view_") + (at == 0 ? "glow" : at == 1 ? "fade" : "none");
    mfctest::Screenshot(name + ".png");
    const auto picture = Paint();
    picture->WritePng(mfctest::OutputPath(name + "_client.png"));
    // The scroll bars the zoom brought take their share of the window.
    CRect client;
    m_view->GetClientRect(&client);
    CRect chart = client;
    chart.bottom = m_view->GetToolbar()->GetRectInView().top;
    const Painted painted(*picture, chart);
    ink[at] = painted.ink;
    yellow[at] = painted.yellow;

    // The bar, 600 x 25 and centred with its bottom 30 pixels above the view's, greys what it covers.
    const CRect bar = m_view->GetToolbar()->GetRectInView();
    EXPECT_EQ(bar, CRect((client.Width() - 600) / 2, client.Height() - 55, (client.Width() + 600) / 2,
                         client.Height() - 30));
    const COLORREF middle = picture->Pixel(bar.left + 300, bar.top + 12);
    EXPECT_LT(GetRValue(middle), 250);
    EXPECT_EQ(GetRValue(middle), GetBValue(middle));
  }
  // The glow is the only yellow, and fading lightens the events revealed before the current one.
  EXPECT_GT(yellow[0], 50);
  EXPECT_EQ(yellow[2], 0);
  EXPECT_LT(ink[1], ink[2]);
}

TEST_F(SlideViewTest, ARestingPointerHighlightsAnEventButNotWhileTheKeysStep) {
  OpenFixtureDocument();
  // A window the whole chart fits in: nothing moves while stepping.
  ASSERT_EQ(m_held.control->SetObjectRects(CRect(0, 0, 1200, 1000)), S_OK);
  mfctest::Pump(50);
  ShowSlide(kThree);
  Paint();
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  m_view->StopAnimation();
  ASSERT_EQ(m_view->GetCurrentEvent(), 1);
  ASSERT_TRUE(m_view->IsKeyboardStepping());
  // The client points of the events' rectangles, the chart centred in the window.
  auto eventRect = [this](long position) {
    CRect rect = m_view->ChartRectToClient(static_cast<CTRect<double>>(m_view->GetChart()->Bros(position)));
    rect.OffsetRect(-m_view->GetCentringOffset().x, -m_view->GetCentringOffset().y);
    return rect;
  };
  const CRect first = eventRect(0), second = eventRect(1);
  ASSERT_GT(first.Width(), 20);
  const CPoint rest(first.left + 4, first.CenterPoint().y);
  auto glowNear = [this](const CRect& rect) {
    CRect around = rect;
    around.InflateRect(12, 12);
    return Painted(*Paint(), around).yellow;
  };
  EXPECT_GT(glowNear(second), 50);
  EXPECT_EQ(glowNear(first), 0);

  // The pointer rests until it hides, wherever the display has it.
  m_view->SendMessage(WM_TIMER, View::kPointerIdleTimer, 0);
  ASSERT_TRUE(m_view->IsPointerHidden());
  CPoint hidden;
  GetCursorPos(&hidden);
  m_view->ScreenToClient(&hidden);
  auto move = [this](CPoint to) { m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y)); };
  // A move inside the 5-pixel zone changes nothing.
  move(CPoint(hidden.x + 3, hidden.y - 2));
  EXPECT_TRUE(m_view->IsPointerHidden());
  EXPECT_TRUE(m_view->IsKeyboardStepping());
  EXPECT_EQ(m_view->GetTimerInterval(View::kEventHoverTimer), 0u);
  // Beyond it, over the first event, the pointer shows, the keys' stepping ends and the rest begins.
  ASSERT_GT(std::abs(rest.x - hidden.x) + std::abs(rest.y - hidden.y), 12) << "the pointer lies on the event";
  move(rest);
  EXPECT_FALSE(m_view->IsPointerHidden());
  EXPECT_FALSE(m_view->IsKeyboardStepping());
  EXPECT_EQ(m_view->GetTimerInterval(View::kEventHoverTimer), View::kHoverDelay);
  EXPECT_EQ(m_view->GetTimerInterval(View::kPointerIdleTimer), View::kPointerIdleDelay);
  EXPECT_EQ(m_view->GetHoveredEvent(), -1);
  m_view->SendMessage(WM_TIMER, View::kEventHoverTimer, 0);
  EXPECT_EQ(m_view->GetHoveredEvent(), 0);
  EXPECT_GT(glowNear(first), 50);
  EXPECT_EQ(glowNear(second), 0);
  // Moving on over the same event keeps it highlighted without a new wait.
  move(CPoint(rest.x + 6, rest.y));
  EXPECT_EQ(m_view->GetHoveredEvent(), 0);

  // A key step: the current event glows again whatever the pointer rests on.
  Key(VK_RIGHT);
  m_view->StopAnimation();
  const CRect third = eventRect(2);
  EXPECT_GT(glowNear(third), 50);
  EXPECT_EQ(glowNear(first), 0);

  // Hidden, the pointer shows again once it leaves the view for the host, and no rest hides it there.
  m_view->SendMessage(WM_TIMER, View::kPointerIdleTimer, 0);
  ASSERT_TRUE(m_view->IsPointerHidden());
  wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
  leave.SetEventObject(m_view->GetWx());
  m_view->GetWx()->GetEventHandler()->ProcessEvent(leave);
  EXPECT_FALSE(m_view->IsPointerHidden());
  EXPECT_EQ(m_view->GetTimerInterval(View::kPointerIdleTimer), 0u);
}

}  // namespace
}  // namespace hosting_test
