// CPickerWindow: a pop-up grid of cells with an optional button below it. It follows the mouse, calls a
// derived class when a cell or the button is chosen, and closes itself after a choice, a click outside
// or the loss of the focus.
#pragma once

#include "platform/mfc/wnd.h"
#include "platform/win/cstring.h"

class CPickerWindow : public CWnd {
  VZ_DECLARE_DYNAMIC(CPickerWindow)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Cell sizes in inches; a null button text is "More...", a longer one is cut at 260 characters.
  CPickerWindow(int columns, int rows, double cellWidthInches, double cellHeightInches, BOOL hasButton,
                const wchar_t* buttonText = nullptr);
  ~CPickerWindow() override;

  // Opens at topLeft (screen pixels) and waits until the window closed itself; TRUE when a cell or the
  // button was chosen.
  BOOL Show(CWnd* parent, CPoint topLeft);
  // Client pixels.
  CRect GetCellRect(int row, int column) const;

 protected:
  virtual void OnButton() {}
  virtual void OnCellChosen(int row, int column) {}
  virtual void DrawCell(CDC* dc, int row, int column, const CRect& rect) {}

  int m_nColumns;
  int m_nRows;
  BOOL m_bHasButton;
  CString m_buttonText;
  int m_nCellWidth;
  int m_nCellHeight;
  int m_nGapX;
  int m_nGapY;
  int m_nOffsetX = 0;
  int m_nHotRow = -1, m_nHotColumn = -1;
  int m_nMarkedRow = -1, m_nMarkedColumn = -1;
  BOOL m_bButtonHot = FALSE;
  BOOL m_bFirstRelease = TRUE;
  BOOL m_bClosedItself = FALSE;
  BOOL m_bDone = FALSE;

 private:
  int OnCreate(LPCREATESTRUCT cs);
  BOOL OnEraseBkgnd(CDC* dc);
  void OnPaint();
  void OnMouseMove(UINT flags, CPoint at);
  void OnLButtonUp(UINT flags, CPoint at);
  LRESULT OnKillFocus(WPARAM, LPARAM);
  void OnCaptureChanged(CWnd* gainer);
  void OnClose();
  void OnDestroy();

  int ButtonTextHeight() const;
  CRect ButtonRect() const;
  void DrawCellFrame(CDC& dc, int row, int column, BOOL hot, BOOL plain);
  void DrawButton(CDC& dc, BOOL hot);
  // Ends the wait; TRUE when something was chosen.
  void CloseItself(BOOL chosen);

  BOOL m_bChosen = FALSE;
};
