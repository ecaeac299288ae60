// CHyperLink: a static text drawn as an underlined link, with the hand cursor over its text, that tells
// its parent of a click as a command.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/static_ctrl.h"

class CHyperLink : public CStatic {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Set before the first paint: the link font is made then.
  COLORREF m_color = RGB(0, 0, 200);
  BOOL m_bBold = FALSE;

 private:
  // Where the text stands as last painted: the client top-left, or centred for SS_CENTER.
  CRect TextRect() const;
  void SetHandCursor();
  void OnPaint();
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcHitTest(CPoint point);
  void OnDestroy();

  CFont m_font;
  CSize m_textSize{0, 0};
  HCURSOR m_hHand = nullptr;
};
