// The preview lists' values: adding, asking and selecting them, and drawing every value's preview into
// a bitmap that becomes its tile.
#include "app/controls/shape_list_ctrls.h"

#include "core/devices/gdiplus_helpers.h"
#include "core/styles/direction.h"
#include "platform/gdi/dc.h"
#include "platform/win/system_metrics.h"

namespace {

// The nine tiles of a 3 x 3 grid, row by row, by the sides they stand for; the centre is the list's own.
ARRAY<int32_t> DirectionGrid(int32_t centre) {
  // CShadowListCtrl::DrawPreview works from this order: index 5 gives 5 % 3 - 1 = 1 across and 5 /
  // 3 - 1 = 0 down, the right side.
  const int32_t codes[] = {DIR_TOP_LEFT, DIR_TOP, DIR_TOP_RIGHT, DIR_LEFT, centre, DIR_RIGHT,
                           DIR_BOTTOM_LEFT, DIR_BOTTOM, DIR_BOTTOM_RIGHT};
  return ARRAY<int32_t>(codes, 9);
}

}  // namespace

int CPreviewListCtrl::AddValue(int32_t value) {
  for (int i = 0; i < m_values.Length(); ++i)
    if (m_values[i] == value) return i;
  return m_values.Insert(value);
}

int32_t CPreviewListCtrl::GetItemValue(int index) const {
  // The index must lie within both the items and the values, since AddValue extends m_values at
  // once but a tile appears only with RebuildPreviews.
  if (index < 0 || index >= GetItemCount() || index >= m_values.Length()) return m_nOutside;
  return m_values[index];
}

bool CPreviewListCtrl::GetSelectedValue(int32_t& value) const {
  const int selected = GetLastSelectedItem();
  // The caller's value stays untouched here, while a selected "none" tile writes it and still
  // answers false.
  if (selected < 0) return false;
  value = GetItemValue(selected);
  return value != m_nNone;
}

void CPreviewListCtrl::SelectValue(int32_t value) {
  for (int i = 0; i < GetItemCount(); ++i) {
    // Asks through the virtual GetItemValue, so a gradient list compares the data its items carry.
    if (GetItemValue(i) != value) continue;
    SelectItem(i);
    return;
  }
}

void CPreviewListCtrl::RebuildPreviews() {
  if (!m_hWnd) return;
  RemoveAllPictures();
  CSize size;
  _BITMAPHANDLE canvas{};
  GetThumbnailCanvas(size, canvas, nullptr);
  if (size.cx <= 0 || size.cy <= 0) return;
  if (HDC handle = L_CreateLeadDC(&canvas)) {
    CDC dc;
    dc.Attach(handle);
    const CRect area(0, 0, size.cx, size.cy);
    for (int i = 0; i < m_values.Length(); ++i) {
      // One canvas serves all the tiles, so each preview starts by painting over the one before
      // it.
      dc.FillSolidRect(&area, GetSysColor(COLOR_WINDOW));
      if (m_bHighQuality) CGdiPlus::SetGDIPaintQualityHigh(true);
      DrawPreview(&dc, area, i, m_values[i]);
      if (m_bHighQuality) CGdiPlus::SetGDIPaintQualityHigh(false);
      AddBitmap(canvas, ItemData(m_values[i]));
    }
    // Detached first, so that dc no longer holds the handle when L_DeleteLeadDC releases it.
    dc.Detach();
    L_DeleteLeadDC(handle);
  }
  L_FreeBitmap(&canvas);
}

CGradientListCtrl::CGradientListCtrl() : CPreviewListCtrl(0, -1, false, false) { m_values = DirectionGrid(DIR_CENTRE); }

int32_t CGradientListCtrl::GetItemValue(int index) const {
  if (index < 0 || index >= GetItemCount()) return CPreviewListCtrl::GetItemValue(index);
  return static_cast<int32_t>(GetItemData(index));
}

void CGradientListCtrl::SetColors(COLORREF start, COLORREF end) {
  m_StartColor = start;
  m_EndColor = end;
  // Read before the rebuild, which removes the tiles. The index still means the same direction
  // afterwards because m_values does not change.
  const int selected = GetLastSelectedItem();
  RebuildPreviews();
  if (selected >= 0) SelectItem(selected);
}

CShadowListCtrl::CShadowListCtrl() : CPreviewListCtrl(0, -1, true, false) { m_values = DirectionGrid(DIR_NONE); }
