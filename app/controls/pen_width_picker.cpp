// The line width picker's items, their labels and their drawing.
#include "app/controls/pen_width_picker.h"

#include <cmath>
#include <cwchar>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/message_map.h"
#include "platform/win/system_metrics.h"

// Stores each width as text in m_texts, with the item's data pointing at it, and parses it back
// whenever a width is looked up, reported or drawn. Creation runs Fill, which empties the box and
// adds the starting widths through AddWidth; SelectWidth may add more later. Drawing depends on
// the width: a caption below one point, a solid bar from one point up.
VZ_IMPLEMENT_DYNAMIC(CPenWidthPicker, CComboBox)

const CMessageMap* CPenWidthPicker::GetThisMessageMap() {
  static const CMessageMap map{CComboBox::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CPenWidthPicker::OnCreate),
                               }};
  return &map;
}

int CPenWidthPicker::OnCreate(LPCREATESTRUCT) {
  Fill();
  return 0;
}

CString CPenWidthPicker::WidthLabel(double points) {
  // The whole points are the floor: rounding would turn 2.5 into "2" and 3.75 into "4".
  const double whole = std::floor(points);
  CString wholeText;
  if (points >= 1) wholeText.Format(L"%0.0lf", whole);
  const double rest = points - whole;
  // Quarters are exact in binary, so comparing with == works: 2.5 leaves 0.5 and gives "2½ pt",
  // and 0.75 gives "¾ pt" with no whole number. Another remainder adds no sign, so 1.3 reads "1
  // pt".
  const wchar_t* fraction = rest == 0.25 ? L"\u00BC" : rest == 0.5 ? L"\u00BD" : rest == 0.75 ? L"\u00BE" : L"";
  CString label;
  label.Format(L"%ls%ls pt", wholeText.GetString(), fraction);
  return label;
}

void CPenWidthPicker::Fill() {
  // Items are removed first because their data points into the texts destroyed next.
  ResetContent();
  m_texts.destroy();
  for (double points : {0.0, 1.0, 2.0, 4.0}) AddWidth(points);
}

double CPenWidthPicker::WidthOf(DWORD_PTR data) {
  const auto* text = reinterpret_cast<const CString*>(data);
  return text ? std::wcstod(text->GetString(), nullptr) : -1;
}

int CPenWidthPicker::FindWidth(double points) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetItemData(i) && WidthOf(GetItemData(i)) == points) return i;
  return -1;
}

int CPenWidthPicker::AddWidth(double points) {
  if (const int existing = FindWidth(points); existing >= 0) return existing;
  // Written as a negation so that NaN, which fails every comparison, is refused along with
  // negative widths.
  if (!(points >= 0)) return -1;
  CString text;
  text.Format(L"%lf", points);
  const int32_t slot = m_texts.Insert(text);
  if (slot < 0) return -1;
  // Without stored strings the control keeps this pointer as the item's data.
  return AddString(reinterpret_cast<const wchar_t*>(&m_texts[slot]));
}

BOOL CPenWidthPicker::SelectWidth(double points, BOOL add) {
  int item = FindWidth(points);
  if (item < 0 && add) item = AddWidth(points);
  if (item < 0) return FALSE;
  return SetCurSel(item) != CB_ERR;
}

double CPenWidthPicker::GetSelectedWidth() const {
  const int item = GetCurSel();
  // The -1 cannot be confused with an item's width, as AddWidth refuses negative ones.
  return item < 0 ? -1 : WidthOf(GetItemData(item));
}

void CPenWidthPicker::DrawItem(LPDRAWITEMSTRUCT item) {
  if (!item || item->itemID == static_cast<UINT>(-1) || !item->itemData) return;
  CDC dc;
  dc.Attach(item->hDC);
  const CRect area(item->rcItem);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  dc.FillSolidRect(&area, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  COLORREF ink = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  if (item->itemState & ODS_DISABLED) ink = GetSysColor(COLOR_GRAYTEXT);
  const double points = WidthOf(item->itemData);
  if (points < 1) {
    CFont* oldFont = dc.SelectObject(GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ink);
    CRect text = area;
    dc.DrawText(CString(L"outline (none)"), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(oldFont);
  } else {
    // The fraction is dropped, so 2.5 points draw 2 pixels. In a row 200 wide and 20 high, 4
    // points give a bar 180 wide, inset 10 at each side and starting 8 below the top.
    const int lines = static_cast<int>(points);
    const int inset = area.Width() / 20;
    const int top = area.top + (area.Height() - lines) / 2;
    dc.FillSolidRect(area.left + inset, top, area.Width() - 2 * inset, lines, ink);
  }
  dc.Detach();
}
