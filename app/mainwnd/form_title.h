// CFormTitle: the title bar of a collapsible pane, a caption with a small arrow button laid along one
// side of its pane. Its owner decides what a click does; the bar draws itself, says where its button is
// and shows a highlight while the owner reports the mouse over the button.
#pragma once

#include <cstdint>

#include "app/mainwnd/form_title_paint.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/static_ctrl.h"

class CFormTitle : public CStatic {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CFormTitle() = default;

  // The button square in client coordinates.
  CRect GetButtonRect() const;
  void SetHighlight(bool on);

  BYTE m_bExpanded = 1;    // which arrow the button shows
  BYTE m_bHighlight = 0;   // the mouse is over the button
  int32_t m_nSide = kFormSideTopBar;            // where the bar sits on its pane
  int32_t m_nCollapseSide = kFormSideBottomBar;  // toward which its pane collapses

 private:
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnPaint();

  CFont m_menuFont;  // the window's font, made at creation and deleted at destruction
};
