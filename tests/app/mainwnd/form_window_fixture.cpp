// The layout window's test frame and its pane windows.
#include "tests/app/mainwnd/form_window_fixture.h"

#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "tests/platform/mfc/toolkit.h"

namespace formtest {

// Builds a live frame around the layout window, so that tests can drive real layout, painting and
// input. SetUp creates the windows first, then describes the pages in terms of them, and shows and
// lays out the frame last. The index members it fills are what the helpers pass on to the layout
// window. Helpers that cause a change pump messages before returning, so a test can check the
// outcome at once.
const CMessageMap* CSwatch::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(), {msgmap::Paint(&CSwatch::OnPaint)}};
  return &map;
}

void CSwatch::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, m_colour);
}

// The count shows that a notification arrived here, and the fixed reply of 7 lets a sender
// recognise this window's answer.
BOOL CSwatch::OnNotify(WPARAM, LPARAM, LRESULT* result) {
  ++m_nNotified;
  *result = 7;
  return TRUE;
}

void FormWindow::SetUp() {
  // The skip leaves SetUp with m_frame still null, which TearDown checks for.
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  m_frame = new CFrameWnd;
  // Loaded as the program's frames are, so keys go through the PreTranslateMessage chain of the focus.
  ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
  m_frame->MoveWindow(0, 0, 640, 480);
  // The empty rectangle is enough: a frame stretches the child with this id over its client area
  // in RecalcLayout.
  ASSERT_TRUE(m_form.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), m_frame, AFX_IDW_PANE_FIRST));
  m_page.SetWindow(&m_form);
  constexpr DWORD kPane = WS_CHILD | WS_TABSTOP;
  ASSERT_TRUE(m_entry.Create(nullptr, nullptr, kPane, CRect(), &m_form, 101));
  ASSERT_TRUE(m_chart.Create(nullptr, nullptr, kPane, CRect(), &m_form, 102));
  ASSERT_TRUE(m_theme.Create(nullptr, nullptr, kPane, CRect(0, 0, kThemeWidth, kStripHeight), &m_form, 103));
  ASSERT_TRUE(m_picker.Create(nullptr, nullptr, kPane | WS_VISIBLE, CRect(), &m_form, 104));

  m_nEntryPage = m_form.AddPage();
  m_nChartPage = m_form.AddPage();
  m_form.GetPage(m_nEntryPage).AddPane(FullPagePane(&m_entry, m_page));
  FormPage& chart = m_form.GetPage(m_nChartPage);
  m_nView = chart.AddPane(FullPagePane(&m_chart, m_page));
  m_nTheme = chart.AddPane(FullPagePane(&m_theme, m_page));
  m_nPicker = chart.AddPane(FullPagePane(&m_picker, m_page));
  CFormRect& theme = chart.GetPane(m_nTheme).m_Rect;
  CFormRect& picker = chart.GetPane(m_nPicker).m_Rect;
  CFormRect& view = chart.GetPane(m_nView).m_Rect;
  // Reads back the 120 by 80 given at creation, so the strip's measures come from the window
  // itself.
  const CRect themeWindow = theme.GetWindowRectIn(&m_form);
  theme.m_Right.m_Position = FormPosition(double(themeWindow.Width()), false);
  theme.m_Top = FormAttachment(kFormEdgeTop, &picker);
  picker.m_Top.m_Position = FormPosition(double(themeWindow.Height()), true);
  picker.m_Left = FormAttachment(kFormEdgeRight, &theme);
  // Both the view's bottom and the theme's top hang on the picker's top, so that one position sets
  // the height of the whole strip.
  view.m_Bottom = FormAttachment(kFormEdgeTop, &picker);
  ASSERT_GE(m_form.AddTitle(L"Style Selector", kFormSideBottomBar, m_nChartPage, m_nPicker), 0);
  ASSERT_GE(m_form.AddTitle(L"Theme List", kFormSideLeftBar, m_nChartPage, m_nTheme), 0);
  ASSERT_EQ(m_form.SetActivePage(m_nChartPage), m_nChartPage);
  m_frame->ShowWindow(SW_SHOW);
  m_frame->RecalcLayout();
  m_frame->GetWx()->Raise();
  mfctest::Pump(150);
}

void FormWindow::TearDown() {
  if (!m_frame) return;
  // Destroying the frame takes its child windows along, and an MFC frame frees itself afterwards,
  // hence no delete.
  m_frame->DestroyWindow();
  mfctest::Pump(20);
}

CRect FormWindow::Place(CWnd& wnd) const {
  CRect r;
  wnd.GetWindowRect(&r);
  CPoint topLeft = r.TopLeft(), bottomRight = r.BottomRight();
  m_form.ScreenToClient(&topLeft);
  m_form.ScreenToClient(&bottomRight);
  return CRect(topLeft, bottomRight);
}

void FormWindow::Toggle(int pane) {
  m_form.TogglePane(m_nChartPage, pane);
  mfctest::Pump(60);
}

void FormWindow::PointAt(CWnd& wnd, CPoint p) {
  wnd.ClientToScreen(&p);
  m_input.MouseMove(p.x, p.y);
  mfctest::Pump(80);
}

}  // namespace formtest
