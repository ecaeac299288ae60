// The list cell: item layout, drawing clipped to the cell, the press-and-release protocol of item
// clicks, and the pointer over links and icons.
#include "app/grid/list_cell.h"

#include <algorithm>

#include "core/foundations/scope_guard.h"
#include "core/styles/app_style.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/icons.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/cursor.h"
#include "platform/win/system_metrics.h"

namespace {

// Lays a cell's items out as equal lines and uses that one layout for drawing, clicks and the
// pointer, so what is hit matches what is seen. ItemLayout gives an item's icon and text
// rectangles; OnDraw walks the items with it, while HitAt turns a point into an item and tests the
// same rectangles. Text is measured in whatever font the device context holds, so callers select
// the cell's font first. A click takes two calls: the press is recorded, and the release is
// compared with it.
constexpr UGID kListCellId = {0x9D41C7E2, 0x2F6B, 0x4A83, {0xB1, 0x5C, 0x07, 0xE8, 0x3A, 0x62, 0xD9, 0x14}};
constexpr UINT kItemTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXTERNALLEADING | DT_END_ELLIPSIS;

// The shared icon's size; the icons here are colour pictures, so the height is the picture's own.
CSize ListIconSize() {
  HICON icon = GetAppStyle()->Icon(Style::ICON_BINDERS);
  return icon ? CSize(icon->width, icon->height) : CSize(0, 0);
}

}  // namespace

const wchar_t* CUGListCell::GetName() { return L"List cell"; }

const UGID* CUGListCell::GetUGID() { return &kListCellId; }

int CUGListCell::ItemHeight() const { return m_ctrl ? m_ctrl->GetDefRowHeight() : 0; }

bool CUGListCell::ItemLayout(CDC& dc, const RECT& cell, int64_t item, ItemPlace* place) const {
  if (!m_itemCountCallback || !m_itemTextCallback || item < 0 || item >= m_itemCountCallback()) return false;
  // The sums are 64-bit so that a large item number cannot overflow. With a row height of 20, a
  // cell at left 100 and top 50 and a 16 by 16 icon, the indent is 5, the icon starts at 105 and
  // the text at 126; item 2 spans 90 to 110, its icon starting at 92.
  const int64_t r = ItemHeight(), indent = r / 4;
  const CSize icon = ListIconSize();
  const int64_t iconLeft = cell.left + indent;
  // The room depends on m_iconCount and not on whether this item shows the icon, so all texts in
  // the cell line up.
  const int64_t textLeft = m_iconCount > 0 ? iconLeft + icon.cx + indent : iconLeft;
  const int64_t top = cell.top + item * r, bottom = top + r;
  // An item that is partly inside still counts. With a row height of 0 top equals bottom, and no
  // item is laid out.
  if (top >= cell.bottom || bottom <= cell.top) return false;
  const CSize extent = dc.GetTextExtent(m_itemTextCallback(static_cast<int>(item)));
  const int64_t textRight = std::min(textLeft + extent.cx, int64_t{cell.right} - indent);
  const int64_t iconTop = (top + bottom - icon.cy) / 2;
  place->text = CRect(static_cast<int>(textLeft), static_cast<int>(top), static_cast<int>(textRight), static_cast<int>(bottom));
  place->icon = CRect(static_cast<int>(iconLeft), static_cast<int>(iconTop), static_cast<int>(iconLeft + icon.cx),
                      static_cast<int>(iconTop + icon.cy));
  return true;
}

void CUGListCell::OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) {
  const Colours colours = ColoursOf(*cell, selected, current);
  CRect whole;
  if (!m_ctrl || m_ctrl->GetCellRect(col, row, &whole) != 0) whole = *rect;
  CRgn clip;
  clip.CreateRectRgnIndirect(&whole);
  dc->SelectClipRgn(&clip);
  // Runs on every way out, after the guards declared below it: the clip goes first, then the
  // border is drawn over the contents with the font and colours already restored.
  const ScopeGuard unclip([&] {
    dc->SelectClipRgn(nullptr);
    DrawBorder(dc, rect, cell);
  });
  const COLORREF oldBack = dc->SetBkColor(colours.back);
  // An opaque text call with an empty string fills the rectangle with the background colour, so a
  // cell without callbacks is still cleared.
  dc->ExtTextOut(rect->left, rect->top, ETO_OPAQUE, rect, L"", 0, nullptr);
  dc->SetBkColor(oldBack);
  if (!m_itemCountCallback || !m_itemTextCallback) return;

  CFont* cellFont = cell->GetFont() ? cell->GetFont() : m_ctrl ? m_ctrl->GetDefaultFont() : nullptr;
  CFont* const oldFont = SelectCellFont(*dc, *cell);
  const ScopeGuard fontBack([&] { dc->SelectObject(oldFont); });
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc->GetTextColor();
  const ScopeGuard textBack([&] {
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldText);
  });
  HICON icon = GetAppStyle()->Icon(Style::ICON_BINDERS);
  const unsigned count = m_itemCountCallback();
  for (unsigned i = 0; i < count; ++i) {
    const int item = static_cast<int>(i);
    ItemPlace place;
    if (!ItemLayout(*dc, *rect, item, &place)) {
      // In a cell from 100 to 150 with lines of 20, item 2 starts at 140 and is drawn clipped,
      // while item 3 would start at 160 and ends the loop.
      if (int64_t{rect->top} + int64_t{i} * ItemHeight() >= rect->bottom) break;  // so are all after it
      continue;
    }
    if (m_iconCount > 0 && m_itemQueryCallback && m_itemQueryCallback(item, UGLC_QUERY_ICON))
      DrawIconEx(dc->GetSafeHdc(), place.icon.left, place.icon.top, icon, 0, 0, 0, nullptr, DI_NORMAL);
    CFont* font = m_plainFont ? m_plainFont : cellFont;
    COLORREF colour = cell->GetTextColor();
    // Without the query callback the cell's own text colour holds; with it, links and plain items
    // get system or style colours. A highlighted cell overrides either, so its texts stay readable
    // on the highlight.
    if (m_itemQueryCallback) {
      const bool link = m_itemQueryCallback(item, UGLC_QUERY_LINK);
      if (link) font = m_linkFont ? m_linkFont : cellFont;
      colour = link ? GetAppStyle()->getColor(Style::CID_HOT_LIGHT) : GetSysColor(COLOR_WINDOWTEXT);
    }
    if (colours.highlighted) colour = colours.text;
    CFont* const before = dc->GetCurrentFont();
    // The cell's font must be selected again before the next ItemLayout, which measures in the
    // current font; otherwise a link's font would change the width of the item after it.
    const ScopeGuard itemFontBack([&] { dc->SelectObject(before); });
    if (font) dc->SelectObject(font);
    dc->SetTextColor(colour);
    // The text rectangle was measured in the cell's font; the item's own font may end it in an ellipsis.
    CRect text(place.text);
    dc->DrawText(m_itemTextCallback(item), &text, kItemTextFormat);
  }
}

void CUGListCell::GetBestSize(CDC* dc, CSize* size, CUGCell* cell) {
  if (m_itemCountCallback) size->cy = static_cast<LONG>(int64_t{ItemHeight()} * m_itemCountCallback());
}

BOOL CUGListCell::OnLClicked(int col, int row, int updn, RECT* rect, POINT* point) {
  return Clicked(col, row, updn, *rect, *point, true);
}

BOOL CUGListCell::OnRClicked(int col, int row, int updn, RECT* rect, POINT* point) {
  return Clicked(col, row, updn, *rect, *point, false);
}

void CUGListCell::ForgetPress() {
  m_pressedCol = m_pressedRow = -1;
  m_pressedItem = -1;
  m_bPressedInIcon = m_bPressedInText = false;
}

CUGListCell::Hit CUGListCell::HitAt(int col, int row, const RECT& rect, const POINT& point) const {
  const int r = ItemHeight();
  // A point 45 below the top with lines of 20 is on item 2. A row height of 0 gives -1, which
  // ItemLayout rejects. The number may also lie past the last item, which Clicked relies on to
  // recognise the empty space below the list.
  Hit hit{r > 0 ? (int64_t{point.y} - rect.top) / r : -1, false, false, false};
  CUGCell cell;
  if (m_ctrl) m_ctrl->GetCell(col, row, &cell);
  // Text measures the same on every device context here, so a memory one stands for the grid window's.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  SelectCellFont(dc, cell);
  ItemPlace place;
  hit.laidOut = ItemLayout(dc, rect, hit.item, &place);
  hit.inIcon = hit.laidOut && place.icon.PtInRect(point);
  hit.inText = hit.laidOut && place.text.PtInRect(point);
  return hit;
}

BOOL CUGListCell::Clicked(int col, int row, int updn, const RECT& rect, const POINT& point, bool left) {
  const bool down = updn == 1;
  // Set up before the first return, so each release clears the press record whichever branch ends
  // it, but only after the comparison below has used it.
  const ScopeGuard afterUp([&] {
    if (!down) ForgetPress();
  });
  if (!m_clickCallback) return FALSE;
  if (!m_itemCountCallback || !m_itemTextCallback) {
    m_clickCallback(col, row, -1, true, left);
    return FALSE;
  }
  const Hit hit = HitAt(col, row, rect, point);
  // A release below the last item is a click on the cell, wherever the press was: with 3 lines of
  // 20, a release 70 below the top gives item 3 and reports -1.
  if (!down && hit.item >= m_itemCountCallback()) {
    m_clickCallback(col, row, -1, true, left);
    return FALSE;
  }
  if (down) {
    m_pressedCol = col;
    m_pressedRow = row;
    m_pressedItem = hit.item;
    m_bPressedInText = hit.inText;
    m_bPressedInIcon = hit.inIcon;
    return TRUE;
  }
  // Dragging to another cell or item between press and release cancels the click.
  if (col != m_pressedCol || row != m_pressedRow || hit.item != m_pressedItem) return FALSE;
  // Both ends must also lie on the same part, so pressing on the icon and releasing on the text is
  // no click.
  const bool onText = m_bPressedInText && hit.inText, onIcon = m_bPressedInIcon && hit.inIcon;
  if (!onText && !onIcon) return FALSE;
  const int item = static_cast<int>(hit.item);
  // Only a link's text is reported. Plain text returns FALSE and, without a query callback, text
  // returns TRUE, both without a call.
  if (hit.laidOut && onText) {
    if (!m_itemQueryCallback) return TRUE;
    if (!m_itemQueryCallback(item, UGLC_QUERY_LINK)) return FALSE;
    m_clickCallback(col, row, item, true, left);
    return TRUE;
  }
  // Only the icon is left here. Its rectangle exists even for an item that shows no icon, so the
  // query decides whether the click is reported; with no query callback it counts as a click on
  // the cell.
  if (m_itemQueryCallback) {
    if (m_itemQueryCallback(item, UGLC_QUERY_ICON) && onIcon) m_clickCallback(col, row, item, false, left);
    return TRUE;
  }
  m_clickCallback(col, row, -1, true, left);
  return FALSE;
}

BOOL CUGListCell::OnMouseMove(int col, int row, POINT* point, UINT nFlags) {
  CRect rect;
  if (!m_itemCountCallback || !m_itemTextCallback || !m_ctrl || m_ctrl->GetCellRect(col, row, &rect) != 0) return TRUE;
  const Hit hit = HitAt(col, row, rect, *point);
  if (!hit.laidOut) return TRUE;
  const int item = static_cast<int>(hit.item);
  // The hand appears over a link only when a click callback could receive the click; a shown icon
  // does not need one. The callbacks are tested first, as calling an empty std::function throws.
  const bool overLink = hit.inText && m_clickCallback && m_itemQueryCallback && m_itemQueryCallback(item, UGLC_QUERY_LINK);
  const bool overIcon = hit.inIcon && m_itemQueryCallback && m_itemQueryCallback(item, UGLC_QUERY_ICON);
  if (overLink || overIcon) SetCursor(LoadCursor(nullptr, IDC_HAND));
  return TRUE;
}
