// CParentPaintWnd: a preview area that its parent paints, through the messages of parent_paint_messages.h.
#pragma once

#include "platform/mfc/wnd.h"

class CParentPaintWnd : public CWnd {
  VZ_DECLARE_DYNAMIC(CParentPaintWnd)
  VZ_DECLARE_MESSAGE_MAP()

 private:
  int OnCreate(LPCREATESTRUCT cs);
  BOOL OnEraseBkgnd(CDC* dc);
  void OnPaint();
};
