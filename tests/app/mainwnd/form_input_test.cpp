// The layout window under real input: double clicks and button clicks on the title bars, the hover
// highlight with its mouse capture, and Tab between the shown page's pane windows.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "tests/app/mainwnd/form_window_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace formtest {
namespace {

// A point on the title bar away from its button.
CPoint OnTheCaption(CFormTitle& title) {
  CRect client;
  title.GetClientRect(&client);
  return CPoint(client.right - 10, client.Height() / 2);
}

CPoint OnTheButton(CFormTitle& title) { return title.GetButtonRect().CenterPoint(); }

TEST_F(FormWindow, ADoubleClickAnywhereOnATitleToggles) {
  PointAt(Title(m_nPicker), OnTheCaption(Title(m_nPicker)));
  m_input.MouseDblClick();
  mfctest::Pump(150);
  EXPECT_TRUE(m_form.IsPaneCollapsed(m_nChartPage, m_nPicker));
  PointAt(Title(m_nPicker), OnTheCaption(Title(m_nPicker)));
  m_input.MouseDblClick();
  mfctest::Pump(150);
  EXPECT_FALSE(m_form.IsPaneCollapsed(m_nChartPage, m_nPicker));
}

// A single click toggles on the button only, and only when the button is let go.
TEST_F(FormWindow, ASingleClickTogglesOnTheButtonWhenReleased) {
  PointAt(Title(m_nTheme), OnTheCaption(Title(m_nTheme)));
  m_input.MouseClick();
  mfctest::Pump(400);  // past the double-click time
  EXPECT_FALSE(m_form.IsPaneCollapsed(m_nChartPage, m_nTheme));
  PointAt(Title(m_nTheme), OnTheButton(Title(m_nTheme)));
  m_input.MouseDown();
  mfctest::Pump(80);
  EXPECT_FALSE(m_form.IsPaneCollapsed(m_nChartPage, m_nTheme));
  m_input.MouseUp();
  mfctest::Pump(150);
  EXPECT_TRUE(m_form.IsPaneCollapsed(m_nChartPage, m_nTheme));
  EXPECT_FALSE(Title(m_nTheme).m_bHighlight);
  mfctest::Screenshot("mainwnd-clicked-theme.png");
}

// The highlight follows the button under the pointer; the layout window holds the capture while one is
// lit and lets it go when the pointer leaves the button.
TEST_F(FormWindow, TheHoverHighlightFollowsTheButton) {
  PointAt(Title(m_nPicker), OnTheButton(Title(m_nPicker)));
  EXPECT_TRUE(Title(m_nPicker).m_bHighlight);
  EXPECT_EQ(CWnd::GetCapture(), &m_form);
  mfctest::Screenshot("mainwnd-hover.png");
  PointAt(Title(m_nTheme), OnTheButton(Title(m_nTheme)));
  EXPECT_FALSE(Title(m_nPicker).m_bHighlight);
  EXPECT_TRUE(Title(m_nTheme).m_bHighlight);
  EXPECT_EQ(CWnd::GetCapture(), &m_form);
  PointAt(Title(m_nTheme), OnTheCaption(Title(m_nTheme)));
  EXPECT_FALSE(Title(m_nTheme).m_bHighlight);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(FormWindow, TabMovesTheFocusBetweenTheShownPanes) {
  m_chart.SetFocus();
  mfctest::Pump(50);
  m_input.Char(WXK_TAB);
  mfctest::Pump(80);
  EXPECT_EQ(CWnd::GetFocus(), &m_theme);
  m_input.Char(WXK_TAB);
  mfctest::Pump(80);
  EXPECT_EQ(CWnd::GetFocus(), &m_picker);
  m_input.Char(WXK_TAB);
  mfctest::Pump(80);
  EXPECT_EQ(CWnd::GetFocus(), &m_chart);  // round again, past the hidden page's window
  // Shift held down while Tab is pressed, as a hand does: the key's handling reads the shift key's state.
  m_input.KeyDown(WXK_SHIFT);
  mfctest::Pump(30);
  m_input.Char(WXK_TAB);
  mfctest::Pump(80);
  m_input.KeyUp(WXK_SHIFT);
  mfctest::Pump(30);
  EXPECT_EQ(CWnd::GetFocus(), &m_picker);
}

}  // namespace
}  // namespace formtest
