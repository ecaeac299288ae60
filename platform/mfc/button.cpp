// The button wrapper: its making at run time, owner drawing reflected from the parent, and the switch to owner drawing.
#include "platform/mfc/button.h"

#include <wx/window.h>

#include "platform/mfc/control_factory.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/owner_draw_button.h"
#include "platform/mfc/wnd_private.h"

// Makes native buttons through the dialog template's factory, both at run time and when a style
// change needs another kind of window, and ties them to the object with Attach and then
// BindEvents. The CButton stays the same object while its native window is exchanged. Owner
// drawing comes in through OnChildNotify, which passes it to the virtual DrawItem.
VZ_IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  wxWindow* parentWx = parent ? parent->GetWx() : nullptr;
  if (m_hWnd || !parentWx) return FALSE;
  const DialogItemTemplate item{kButtonClass, static_cast<int>(id), text ? text : L"", style};
  wxWindow* control = CreateTemplateControl(parentWx, item, CRect(rect), parentWx->GetFont());
  if (!control) return FALSE;
  Attach(HandleOf(control));
  BindEvents(false);
  return TRUE;
}

BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
  if (message != WM_DRAWITEM) return FALSE;
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  if (result) *result = TRUE;
  return TRUE;
}

void CButton::SetButtonStyle(UINT style, BOOL redraw) {
  wxWindow* old = GetWx();
  // The high word keeps the window style and the low word takes the button style: 0x50010000 with
  // style 0x000B gives 0x5001000B.
  const DWORD newStyle = (m_dwStyle & 0xFFFF0000) | (style & 0xFFFF);
  const bool becomesOwnerDrawn = (style & BS_TYPEMASK) == BS_OWNERDRAW;
  if (!old || !becomesOwnerDrawn || dynamic_cast<mfc_detail::OwnerDrawButton*>(old)) {
    m_dwStyle = newStyle;
    if (old && redraw) Invalidate();
    return;
  }
  wxWindow* parent = old->GetParent();
  const wxRect place = old->GetRect();
  // Visibility and enabling are read from the live window, and replace those bits of the recorded
  // style below.
  const DWORD state = (old->IsShown() ? WS_VISIBLE : 0) | (old->IsEnabled() ? 0 : WS_DISABLED);
  DialogItemTemplate item{kButtonClass, GetDlgCtrlID(), mfc_detail::NativeWindowText(old),
                          (newStyle & ~(WS_VISIBLE | WS_DISABLED)) | state};
  wxWindow* replacement = CreateTemplateControl(
      parent, item, CRect(place.x, place.y, place.x + place.width, place.y + place.height), old->GetFont());
  // Nothing has changed up to here, so a failure leaves the old button and its recorded style in
  // place.
  if (!replacement) return;
  replacement->MoveAfterInTabOrder(old);
  // Asked before Destroy, because the old window cannot answer afterwards.
  const bool hadFocus = old->HasFocus();
  // The object moves over to the new window before the old one goes, so it hears no destruction.
  Detach();
  old->Destroy();
  Attach(HandleOf(replacement));
  BindEvents(false);
  m_dwStyle = item.style;
  if (hadFocus) replacement->SetFocus();
}
