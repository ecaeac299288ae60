// CChartMgmtWnd: the main window's chart list pane under its "Chart List" title bar, a child of the
// main window beside the pages. It keeps the document's chart stack and the chart shown, and collapses
// to a strip as wide as its title is high; the list of charts itself is drawn here later.
#pragma once

#include "app/mainwnd/form_title.h"

class CChartSlide;
class CChartStack;

class CChartMgmtWnd : public CWnd {
  VZ_DECLARE_DYNAMIC(CChartMgmtWnd)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The text of the title bar.
  void SetCaption(const wchar_t* caption);
  // The window whose layout follows the pane's width; it gets the pane's commands. Not owned.
  void SetMainWindow(CWnd* main) { m_pMainWnd = main; }
  CWnd* GetMainWindow() const { return m_pMainWnd; }

  // The document's charts (null for none; not owned); the selection is cleared.
  void SetChartStack(CChartStack* stack);
  CChartStack* GetChartStack() const { return m_pChartStack; }
  // Rebuilds the list from the stack and lays the pane out again; a selected chart still in the stack
  // stays selected.
  void RefreshList();
  // Selects the chart of a stack index above 0 without telling the main window.
  void SelectChart(int index);
  // The stack index of the selected chart, -1 when none; its slide, null when none.
  int GetSelectedChartIndex() const;
  CChartSlide* GetSelectedSlide() const;

  // Expanded, the pane shows its list under the title; collapsed, only the title down its left side.
  // The main window is told to lay out again.
  void SetExpanded(bool expanded);
  bool IsExpanded() const { return m_bExpanded != 0; }
  // The width the pane takes: one tile expanded, the title strip collapsed.
  int GetPaneWidth();
  // The title's text height plus 4.
  int GetTitleHeight();

 private:
  int OnCreate(LPCREATESTRUCT cs);
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void Layout();
  CRect TitleRect();

  CFormTitle m_title;
  CString m_strCaption;
  CChartStack* m_pChartStack = nullptr;
  CWnd* m_pMainWnd = nullptr;
  int m_nSelected = -1;  // stack index of the selected chart
  BYTE m_bExpanded = 1;
};
