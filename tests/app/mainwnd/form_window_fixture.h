// The layout window's test frame: a frame holding a CDynFormWnd with two pages, the first one view, the
// second a view above a strip of two titled panes attached as the main window attaches its chart pages.
#pragma once

#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "app/mainwnd/dyn_form_wnd.h"
#include "platform/mfc/frame_wnd.h"

namespace formtest {

// A pane window in one colour that is a tab stop, and keeps the notifications it hears.
class CSwatch : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  explicit CSwatch(COLORREF colour) : m_colour(colour) {}
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override;
  int m_nNotified = 0;

 private:
  void OnPaint();
  COLORREF m_colour;
};

class FormWindow : public ::testing::Test {
 protected:
  static constexpr int kThemeWidth = 120, kStripHeight = 80;

  void SetUp() override;
  void TearDown() override;

  // The window's rectangle in the layout window's client coordinates.
  CRect Place(CWnd& wnd) const;
  CFormTitle& Title(int pane) { return *m_form.GetPage(m_nChartPage).GetPane(pane).m_pTitle; }
  FormPane& Pane(int pane) { return m_form.GetPage(m_nChartPage).GetPane(pane); }
  void Toggle(int pane);
  // Moves the pointer to a point of the window's client area.
  void PointAt(CWnd& wnd, CPoint p);
  int Thickness() { return FormTitleThickness(Title(m_nPicker)); }

  CFrameWnd* m_frame = nullptr;
  CDynFormWnd m_form;
  CFormRect m_page;  // the layout window's own area, the target of the full-page attachments
  CSwatch m_entry{RGB(200, 200, 255)}, m_chart{RGB(255, 255, 255)}, m_theme{RGB(120, 200, 120)},
      m_picker{RGB(255, 190, 120)};
  int m_nEntryPage = -1, m_nChartPage = -1;
  int m_nView = -1, m_nTheme = -1, m_nPicker = -1;
  wxUIActionSimulator m_input;
};

}  // namespace formtest
