// The owner-drawn combo box's items drawn by its object.
#include "platform/mfc/owner_drawn_combo.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/wnd_private.h"
#include "platform/wxgdi/window_dc.h"

namespace mfc_detail {

// Passes the toolkit's item drawing and measuring on to the CComboBox object attached to this
// window, in the form of DRAWITEMSTRUCT and MEASUREITEMSTRUCT. The object is looked up on each
// call, so without one nothing is drawn and the toolkit's own height stands.
OwnerDrawnCombo::OwnerDrawnCombo(wxWindow* parent, const wxPoint& at, const wxSize& size, bool hasStrings)
    : wxOwnerDrawnComboBox(parent, wxID_ANY, wxEmptyString, at, size, 0, nullptr, wxCB_READONLY),
      m_bHasStrings(hasStrings) {}

void OwnerDrawnCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  auto* owner = dynamic_cast<CComboBox*>(Lookup(const_cast<OwnerDrawnCombo*>(this)));
  if (!owner || rect.width <= 0 || rect.height <= 0) return;
  const bool face = (flags & wxODCB_PAINTING_CONTROL) != 0;
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_COMBOBOX;
  draw.CtlID = IdOfWx(GetId());
  draw.itemID = static_cast<UINT>(item);
  draw.itemAction = ODA_DRAWENTIRE;
  // The closed box's face is not marked selected, even when the toolkit paints it so; only items
  // in the list are.
  draw.itemState = ((flags & wxODCB_PAINTING_SELECTED) && !face ? ODS_SELECTED : 0) | (IsEnabled() ? 0 : ODS_DISABLED);
  draw.hwndItem = HandleOf(const_cast<OwnerDrawnCombo*>(this));
  draw.rcItem = {0, 0, rect.width, rect.height};
  // A negative item has no client data to fetch, so it gets 0, while itemID above holds it as
  // 0xFFFFFFFF.
  draw.itemData = item >= 0 && static_cast<unsigned>(item) < GetCount()
                      ? reinterpret_cast<ULONG_PTR>(GetClientData(static_cast<unsigned>(item)))
                      : 0;
  // The object draws on a picture of the item's size, which then goes to the toolkit's context.
  wxgdi::DCOnWx target(dc, dc.GetSize());
  CDC buffer;
  CBitmap picture;
  if (!buffer.CreateCompatibleDC(&target) || !picture.CreateCompatibleBitmap(&target, rect.width, rect.height)) return;
  CBitmap* old = buffer.SelectObject(&picture);
  draw.hDC = buffer.m_hDC;
  owner->DrawItem(&draw);
  // The object drew from 0,0 on the picture; the item's real position is applied only here.
  target.BitBlt(rect.x, rect.y, rect.width, rect.height, &buffer, 0, 0, SRCCOPY);
  // The old bitmap goes back before picture is destroyed, since picture, declared later, goes
  // before buffer.
  buffer.SelectObject(old);
}

wxCoord OwnerDrawnCombo::OnMeasureItem(size_t item) const {
  MEASUREITEMSTRUCT measure{};
  measure.CtlType = ODT_COMBOBOX;
  measure.CtlID = IdOfWx(GetId());
  measure.itemID = static_cast<UINT>(item);
  // The toolkit's height is the starting value, kept unless MeasureItem changes it.
  measure.itemHeight = static_cast<UINT>(wxOwnerDrawnComboBox::OnMeasureItem(item));
  if (auto* owner = dynamic_cast<CComboBox*>(Lookup(const_cast<OwnerDrawnCombo*>(this)))) owner->MeasureItem(&measure);
  return static_cast<wxCoord>(measure.itemHeight);
}

}  // namespace mfc_detail
