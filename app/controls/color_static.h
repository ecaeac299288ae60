// CColorStatic: a colour swatch, its whole client area painted in one colour.
#pragma once

#include "platform/mfc/static_ctrl.h"

class CColorStatic : public CStatic {
  VZ_DECLARE_DYNAMIC(CColorStatic)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The swatch is drawn again.
  void SetColor(COLORREF color);
  COLORREF GetColor() const { return m_color; }

 private:
  void OnPaint();

  COLORREF m_color = RGB(0, 0, 0);
};
