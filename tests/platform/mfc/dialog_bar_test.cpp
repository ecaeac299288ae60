// Dialog bars: built from their template, placed by the frame's layout, enabled by the command routing
// and sending their buttons' commands to the frame.
#include <gtest/gtest.h>

#include <wx/button.h>

#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/dialog_units.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// The two commands differ only in that CBarFrame's message map has an entry for kHandled. That
// alone decides which button the routing enables.
constexpr UINT kTemplate = 103, kHandled = 2001, kUnhandled = 2002;
constexpr int kBarHeight = 30;

// The template: two buttons, the bar as high as kBarHeight.
BOOL BuildTemplate(CWnd& bar, UINT templateId, CSize& size) {
  // FALSE tells the bar that there is no such template, and its creation then fails.
  if (templateId != kTemplate) return FALSE;
  // The buttons belong to the bar's window, which deletes them. Their ids go through WxId because
  // Button looks them up in the same form.
  new wxButton(bar.GetWx(), WxId(kHandled), "Print", wxPoint(2, 2));
  new wxButton(bar.GetWx(), WxId(kUnhandled), "Next", wxPoint(90, 2));
  // Only the height matters: the width is left at 0, and the layout test expects the bar to be
  // stretched to the frame's client width.
  size = CSize(0, kBarHeight);
  return TRUE;
}

class CBarFrame : public CFrameWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  int m_printed = 0;
  CDialogBar m_bar;
  void OnPrint() { ++m_printed; }
};

const CMessageMap* CBarFrame::GetThisMessageMap() {
  // Commands without an entry here go on to CFrameWnd's map.
  static const CMessageMap map{CFrameWnd::GetThisMessageMap(), {msgmap::Command(kHandled, &CBarFrame::OnPrint)}};
  return &map;
}

class DialogBar : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    // The builder is shared by all dialog bars and not held by one of them, so TearDown has to
    // reset it, or it would reach into later tests.
    CDialogBar::SetTemplateBuilder(&BuildTemplate);
    m_frame = new CBarFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"bar", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    m_frame->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    CDialogBar::SetTemplateBuilder(nullptr);
    if (m_frame) m_frame->DestroyWindow();
    mfctest::Pump(10);
  }
  // Searches below the bar only and gives null when the bar has no such control.
  wxWindow* Button(UINT id) const { return m_frame->m_bar.GetWx()->FindWindow(WxId(id)); }
  CBarFrame* m_frame = nullptr;
};

TEST_F(DialogBar, SitsAtTheFramesTopAtItsTemplatesHeight) {
  ASSERT_TRUE(m_frame->m_bar.Create(m_frame, kTemplate, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_PREVIEW_BAR));
  EXPECT_EQ(m_frame->GetControlBar(AFX_IDW_PREVIEW_BAR), &m_frame->m_bar);
  mfctest::Pump(20);
  // Run after the pump, so that the bar is laid out against the size the shown frame has really
  // been given.
  m_frame->RecalcLayout();
  CRect client, bar;
  m_frame->GetClientRect(&client);
  m_frame->m_bar.GetWindowRect(&bar);
  CPoint topLeft = bar.TopLeft();
  m_frame->ScreenToClient(&topLeft);
  EXPECT_EQ(topLeft, CPoint(0, 0));
  EXPECT_EQ(bar.Size(), CSize(client.Width(), kBarHeight));
}

TEST_F(DialogBar, ButtonsAreEnabledByTheRoutingAndCommandTheFrame) {
  ASSERT_TRUE(m_frame->m_bar.Create(m_frame, kTemplate, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_PREVIEW_BAR));
  // Called directly, so the test does not depend on when the event loop becomes idle.
  m_frame->OnIdleUpdateCmdUI();
  EXPECT_TRUE(Button(kHandled)->IsEnabled());
  EXPECT_FALSE(Button(kUnhandled)->IsEnabled());  // nobody handles it
  wxCommandEvent click(wxEVT_BUTTON, WxId(kHandled));
  // An event made by hand has no sender, so the button is set as its object before it is
  // processed.
  click.SetEventObject(Button(kHandled));
  Button(kHandled)->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(m_frame->m_printed, 1);
}

TEST_F(DialogBar, AnUnknownTemplateMakesNoBar) {
  EXPECT_FALSE(m_frame->m_bar.Create(m_frame, 999, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_PREVIEW_BAR));
  EXPECT_FALSE(m_frame->m_bar.IsWindow());
  EXPECT_EQ(m_frame->GetControlBar(AFX_IDW_PREVIEW_BAR), nullptr);
  // Without a builder the bar looks for a registered template. None is registered under kTemplate,
  // so this fails as well.
  CDialogBar::SetTemplateBuilder(nullptr);
  EXPECT_FALSE(m_frame->m_bar.Create(m_frame, kTemplate, WS_CHILD | WS_VISIBLE, AFX_IDW_PREVIEW_BAR));
}

// Without a builder of its own, a bar takes a registered dialog template: its controls at their
// dialog-unit places and the template's height.
TEST_F(DialogBar, ARegisteredTemplateGivesTheBarItsControlsAndHeight) {
  CDialogBar::SetTemplateBuilder(nullptr);
  DialogTemplate bar;
  bar.style = WS_CHILD | DS_SETFONT;
  bar.cx = 200;
  bar.cy = 21;
  bar.fontFace = L"MS Sans Serif";
  bar.items = {{kButtonClass, static_cast<int>(kHandled), L"Print", WS_CHILD | WS_VISIBLE, 3, 4, 50, 14}};
  // Stays registered after the test, so it uses an id of its own; under kTemplate it would let the
  // creation expected to fail in the test above succeed.
  RegisterDialogResource(4242, bar);
  ASSERT_TRUE(m_frame->m_bar.Create(m_frame, 4242, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_PREVIEW_BAR));
  // The expected places are worked out from the units of an 8 point font. Horizontal and vertical
  // units differ, so x and y are converted separately.
  const DialogBaseUnits units = BaseUnitsOfFont(8);
  ASSERT_NE(Button(kHandled), nullptr);
  EXPECT_EQ(Button(kHandled)->GetPosition(), wxPoint(DialogUnitsToPixelsX(3, units), DialogUnitsToPixelsY(4, units)));
  EXPECT_EQ(m_frame->m_bar.CalcFixedLayout(FALSE, TRUE).cy, DialogUnitsToPixelsY(21, units));
  m_frame->OnIdleUpdateCmdUI();
  EXPECT_TRUE(Button(kHandled)->IsEnabled());
}

}  // namespace
