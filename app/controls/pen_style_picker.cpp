// The line style picker's items, their names and their drawing.
#include "app/controls/pen_style_picker.h"

#include <cwchar>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

// Keeps each item's style number as decimal text in m_texts and hands the control a pointer to
// that text as the item's data. Creation runs Fill, which measures the sample and adds the styles
// through AddStyle; finding, selecting and drawing then read the number back from the item data
// with StyleOf. The texts must therefore outlive the items that point at them.
VZ_IMPLEMENT_DYNAMIC(CPenStylePicker, CComboBox)

const CMessageMap* CPenStylePicker::GetThisMessageMap() {
  static const CMessageMap map{CComboBox::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CPenStylePicker::OnCreate),
                               }};
  return &map;
}

int CPenStylePicker::OnCreate(LPCREATESTRUCT) {
  Fill();
  SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
  return 0;
}

const wchar_t* CPenStylePicker::GetStyleName(int style) const {
  static constexpr const wchar_t* kNames[] = {L"Solid", L"Dash", L"Dot", L"Dash Dot", L"Dash Dot Dot", L"No Line"};
  // IsValidStyle is virtual and an override may accept more styles, so the range is checked again
  // here to keep the index inside kNames.
  return IsValidStyle(style) && style >= 0 && style <= kNoLine ? kNames[style] : nullptr;
}

void CPenStylePicker::Fill() {
  // The items go before the texts, because their data points into m_texts.
  ResetContent();
  m_texts.destroy();
  CRect client;
  GetClientRect(&client);
  m_nSampleLength = client.Width() / 4;
  for (int style : {kNoLine, 0, 1, 2, 3, 4}) AddStyle(style);
}

int CPenStylePicker::StyleOf(DWORD_PTR data) {
  const auto* text = reinterpret_cast<const CString*>(data);
  return text ? static_cast<int>(std::wcstol(text->GetString(), nullptr, 10)) : -1;
}

int CPenStylePicker::FindStyle(int style) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetItemData(i) && StyleOf(GetItemData(i)) == style) return i;
  return -1;
}

int CPenStylePicker::AddStyle(int style) {
  if (const int existing = FindStyle(style); existing >= 0) return existing;
  if (!IsValidStyle(style)) return -1;
  const wchar_t* name = GetStyleName(style);
  {
    CClientDC dc(this);
    dc.SelectObject(GetFont());
    const int blank = dc.GetTextExtent(CString(L" ")).cx;
    // The width a row needs is three blanks, the sample and the name: with a blank of 3, a sample
    // of 50 and a name of 25 pixels that is 84. The dropped list is widened to this but not
    // narrowed.
    const int width = 3 * blank + m_nSampleLength + dc.GetTextExtent(CString(name ? name : L"")).cx;
    if (GetDroppedWidth() < width) SetDroppedWidth(static_cast<UINT>(width));
  }
  CString text;
  text.Format(L"%d", style);
  const int32_t slot = m_texts.Insert(text);
  if (slot < 0) return -1;
  // Without stored strings the control keeps this pointer as the item's data.
  return AddString(reinterpret_cast<const wchar_t*>(&m_texts[slot]));
}

BOOL CPenStylePicker::SelectStyle(int style, BOOL add) {
  int item = FindStyle(style);
  if (item < 0 && add) item = AddStyle(style);
  if (item < 0) return FALSE;
  return SetCurSel(item) != CB_ERR;
}

int CPenStylePicker::GetSelectedStyle() const {
  const int item = GetCurSel();
  return item < 0 ? kNoLine : StyleOf(GetItemData(item));
}

int CPenStylePicker::RemoveItem(int index) {
  if (index < 0 || index >= GetCount()) return -1;
  // The item's text stays in m_texts until the next Fill, so the pointers held by the other items
  // remain good.
  return DeleteString(static_cast<UINT>(index));
}

void CPenStylePicker::DrawItem(LPDRAWITEMSTRUCT item) {
  if (!item || item->itemID == static_cast<UINT>(-1) || !item->itemData) return;
  CDC dc;
  dc.Attach(item->hDC);
  const CRect area(item->rcItem);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc.FillSolidRect(&area, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  COLORREF ink = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  if (item->itemState & ODS_DISABLED) ink = GetSysColor(COLOR_GRAYTEXT);
  const int style = StyleOf(item->itemData);
  CRect line = area;
  line.DeflateRect(1, 1);
  const int y = line.top + line.Height() / 2;
  {
    // The style number is used directly as the GDI pen style: 0 to 4 are solid to dash-dot-dot,
    // and 5 is the null pen, which leaves the sample blank. Width 1 matters, since wider pens made
    // this way lose their dashes.
    CPen pen(style, 1, ink);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(line.left, y);
    dc.LineTo(line.left + m_nSampleLength, y);
    dc.SelectObject(old);
  }
  if (const wchar_t* name = GetStyleName(style)) {
    CFont* oldFont = dc.SelectObject(GetFont());
    const int blank = dc.GetTextExtent(CString(L" ")).cx;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ink);
    dc.TextOut(line.left + m_nSampleLength + blank, line.top, CString(name));
    dc.SelectObject(oldFont);
  }
  // The handle belongs to the sender of the draw request; left attached, it would be deleted with
  // the local CDC.
  dc.Detach();
}
