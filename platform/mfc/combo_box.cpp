// CComboBox: the item texts and data, the edit's selection and the list's state.
#include "platform/mfc/combo_box.h"

#include <vector>

#include <wx/combobox.h>

#include "platform/mfc/control_factory.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/owner_drawn_combo.h"

// Most calls here become CB_ messages that the box sends to its own window, so the item texts,
// item data and current choice are asked for each time; the object itself keeps only the dropped
// width and the open flag. The edit's selection takes another path, straight to wxComboBox, and a
// window of another kind answers 0 or FALSE. Create builds the toolkit control, attaches it and
// only then lets the class hear WM_CREATE.
VZ_IMPLEMENT_DYNAMIC(CComboBox, CWnd)

const CMessageMap* CComboBox::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::ControlReflect(CBN_DROPDOWN, &CComboBox::OnDropDown),
                                   msgmap::ControlReflect(CBN_CLOSEUP, &CComboBox::OnCloseUp),
                               }};
  return &map;
}

void CComboBox::GetLBText(int index, CString& text) const {
  // The length is asked first because CB_GETLBTEXT carries no buffer size. A text of 5 characters
  // gets 6 zeroed elements, so it stays terminated; a negative length leaves the caller's text
  // empty.
  const int length = Ask(CB_GETLBTEXTLEN, static_cast<WPARAM>(index), nullptr);
  if (length < 0) {
    text.Empty();
    return;
  }
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  Ask(CB_GETLBTEXT, static_cast<WPARAM>(index), buffer.data());
  text = buffer.data();
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

DWORD CComboBox::GetEditSel() const {
  auto* combo = dynamic_cast<wxComboBox*>(GetWx());
  if (!combo) return 0;
  long from = 0, to = 0;
  combo->GetSelection(&from, &to);
  // A selection from 2 to 5 is packed as 0x00050002. Each position keeps only 16 bits.
  return static_cast<DWORD>(MAKELPARAM(static_cast<int>(from), static_cast<int>(to)));
}

BOOL CComboBox::SetEditSel(int start, int end) {
  auto* combo = dynamic_cast<wxComboBox*>(GetWx());
  if (!combo || combo->HasFlag(wxCB_READONLY)) return FALSE;
  combo->SetSelection(start, end < 0 ? combo->GetLastPosition() : end);
  return TRUE;
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (m_hWnd || !parent || !parent->GetWx()) return FALSE;
  DialogItemTemplate item;
  item.className = kComboBoxClass;
  item.id = static_cast<int>(id);
  item.style = style;
  wxWindow* control = CreateTemplateControl(parent->GetWx(), item, CRect(rect), parent->GetWx()->GetFont());
  if (!control) return FALSE;
  m_dwStyle = style;
  // The handle must be attached before WM_CREATE is sent, since SendMessage and the handlers work
  // through it.
  Attach(HandleOf(control));
  BindEvents(false);
  CREATESTRUCT cs{nullptr, parent->m_hWnd, id, rect.bottom - rect.top, rect.right - rect.left, rect.top, rect.left,
                  style, nullptr, 0};
  // A handler that answers -1 refuses the creation: the window is destroyed again and the caller
  // gets FALSE.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

int CComboBox::SetDroppedWidth(UINT width) {
  m_nDroppedWidth = static_cast<int>(width);
  if (auto* drawn = dynamic_cast<mfc_detail::OwnerDrawnCombo*>(GetWx())) drawn->SetPopupMinWidth(m_nDroppedWidth);
  return m_nDroppedWidth;
}
