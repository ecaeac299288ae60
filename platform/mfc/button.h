// CButton: a button of a dialog, from its template or made at run time; an owner-drawn one (BS_OWNERDRAW) is painted by the program's
// DrawItem, which the parent's WM_DRAWITEM reaches unless the parent draws the button itself.
#pragma once

#include "platform/mfc/control_notify.h"
#include "platform/mfc/dialog_template.h"  // the BS_ styles
#include "platform/mfc/wnd.h"

class CButton : public CWnd {
  VZ_DECLARE_DYNAMIC(CButton)

 public:
  using CWnd::Create;
  // The push button, check box or radio button of the BS_ style at rect (parent client pixels), made as a
  // dialog makes the buttons of its template, in the parent's font; its clicks reach the parent as
  // WM_COMMAND with BN_CLICKED.
  BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
  // The BS_ style. Turning a button into an owner-drawn one gives it a new window in the same place,
  // with the same id, text, font, state and tab position; other changes are only recorded.
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);

  // Paints an owner-drawn button on drawItem->hDC within rcItem (client pixels); the base paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
