// The picture combo box on the toolkit's bitmap combo box; item data rides in the toolkit's client data.
#include "platform/mfc/combo_box_ex.h"

#include <wx/bmpcbox.h>

#include "platform/mfc/image_list.h"
#include "platform/wxui/wx_text.h"

// The methods work on the wxBitmapComboBox directly instead of sending combo box messages.
// CreateControl makes that control, and the others reach it through Combo after testing the window
// handle. InsertItem turns a record into text, a bitmap from the current image list and a client
// data pointer, which the item data methods read and replace as a plain number.
VZ_IMPLEMENT_DYNAMIC(CComboBoxEx, CCommonControl)

namespace {
// The cast is unchecked; it holds because CreateControl makes this type, and callers must test
// m_hWnd first.
wxBitmapComboBox* Combo(const CWnd& wnd) { return static_cast<wxBitmapComboBox*>(wnd.GetWx()); }
}  // namespace

wxWindow* CComboBoxEx::CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) {
  // A drop-down list takes only its items; a drop-down also lets the user type.
  const long comboStyle = (style & 0x3) == CBS_DROPDOWNLIST ? wxCB_READONLY : 0;
  // Only the width of the rectangle is used; -1 leaves the height to the toolkit.
  return new wxBitmapComboBox(parent, wxId, wxEmptyString, wxPoint(rect.left, rect.top),
                              wxSize(rect.Width(), -1), 0, nullptr, comboStyle);
}

CImageList* CComboBoxEx::SetImageList(CImageList* images) {
  CImageList* previous = m_pImages;
  // Items already inserted are not touched: InsertItem fetches each picture from the list set at
  // that moment.
  m_pImages = images;
  return previous;
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEMW* item) {
  if (!m_hWnd || !item) return CB_ERR;
  wxBitmapComboBox* combo = Combo(*this);
  const auto count = static_cast<INT_PTR>(combo->GetCount());
  // With 3 items, -1 and 7 both become 3, the end, while 1 stays 1.
  const INT_PTR at = item->iItem < 0 || item->iItem > count ? count : item->iItem;
  const wxString text = item->mask & CBEIF_TEXT && item->pszText ? wxui::ToWx(item->pszText) : wxString();
  const wxBitmap picture = item->mask & CBEIF_IMAGE && m_pImages ? m_pImages->ToWx(item->iImage) : wxBitmap();
  const int index = combo->Insert(text, picture, static_cast<unsigned int>(at));
  if (index < 0) return CB_ERR;
  combo->SetClientData(static_cast<unsigned int>(index),
                       reinterpret_cast<void*>(item->mask & CBEIF_LPARAM ? item->lParam : 0));
  return index;
}

int CComboBoxEx::DeleteItem(int index) {
  if (!m_hWnd || index < 0 || index >= GetCount()) return CB_ERR;
  Combo(*this)->Delete(static_cast<unsigned int>(index));
  return GetCount();
}

void CComboBoxEx::ResetContent() {
  if (m_hWnd) Combo(*this)->Clear();
}

int CComboBoxEx::GetCount() const { return m_hWnd ? static_cast<int>(Combo(*this)->GetCount()) : 0; }

int CComboBoxEx::GetCurSel() const {
  const int choice = m_hWnd ? Combo(*this)->GetSelection() : wxNOT_FOUND;
  return choice == wxNOT_FOUND ? CB_ERR : choice;
}

int CComboBoxEx::SetCurSel(int index) {
  // A negative index clears the choice and also answers CB_ERR, so that answer alone does not mean
  // that nothing changed.
  if (!m_hWnd || index >= GetCount()) return CB_ERR;
  Combo(*this)->SetSelection(index < 0 ? wxNOT_FOUND : index);
  return index < 0 ? CB_ERR : index;
}

DWORD_PTR CComboBoxEx::GetItemData(int index) const {
  // CB_ERR becomes a value with every bit set, which an item whose data is -1 would answer too.
  if (!m_hWnd || index < 0 || index >= GetCount()) return static_cast<DWORD_PTR>(CB_ERR);
  return reinterpret_cast<DWORD_PTR>(Combo(*this)->GetClientData(static_cast<unsigned int>(index)));
}

int CComboBoxEx::SetItemData(int index, DWORD_PTR data) {
  if (!m_hWnd || index < 0 || index >= GetCount()) return CB_ERR;
  Combo(*this)->SetClientData(static_cast<unsigned int>(index), reinterpret_cast<void*>(data));
  return 0;
}
