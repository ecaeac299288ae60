// CStatic: a child window that shows its text in its font; a class deriving from it may paint it its own
// way. Like a static text that asks for no notifications, it is transparent to the mouse: moves and left
// button messages go to its parent, in the parent's client coordinates.
#pragma once

#include "platform/mfc/wnd.h"

class CFont;

class CStatic : public CWnd {
  VZ_DECLARE_DYNAMIC(CStatic)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  using CWnd::Create;
  // 0xFFFF is the id of a static text that nobody addresses (the toolkit gives such a window an id of its
  // own).
  BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

  // The font the text is painted in; not owned, so it must outlive its use here. Null: the GUI font.
  void SetFont(CFont* font, BOOL redraw = TRUE) override;
  CFont* GetFont() const override { return m_pFont; }

 private:
  void OnPaint();
  LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam) { return OnMouse(WM_MOUSEMOVE, wParam, lParam); }
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam) { return OnMouse(WM_LBUTTONDOWN, wParam, lParam); }
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam) { return OnMouse(WM_LBUTTONUP, wParam, lParam); }
  LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam) { return OnMouse(WM_LBUTTONDBLCLK, wParam, lParam); }

  CFont* m_pFont = nullptr;
};
