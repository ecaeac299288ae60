// The tile list: tile geometry and placement, selection and scrolling, and painting through the hooks.
#include "app/controls/custom_list_ctrl.h"

#include <algorithm>

#include "core/devices/convert_pix.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

VZ_IMPLEMENT_DYNAMIC(CCustomListCtrl, CListCtrl)

const CMessageMap* CCustomListCtrl::GetThisMessageMap() {
  static const CMessageMap map{CListCtrl::GetThisMessageMap(),
                               {msgmap::NotifyReflect(NM_CUSTOMDRAW, &CCustomListCtrl::OnCustomDraw)}};
  return &map;
}

namespace {

constexpr double kGapInches = 0.03;

}  // namespace

LONG CCustomListCtrl::InchesToPixels(double inches, bool vertical) const {
  return ConvertPix::InchToPix(inches, nullptr, vertical ? ConvertPix::AXIS_Y : ConvertPix::AXIS_X);
}

void CCustomListCtrl::SetTileSize(double width, double height) {
  m_dTileWidth = width;
  m_dTileHeight = height;
  const int cx = InchesToPixels(width, false), cy = InchesToPixels(height, true);
  SetImageList(nullptr, LVSIL_NORMAL);
  m_imageList.DeleteImageList();
  m_imageList.Create(std::max(cx, 1), std::max(cy, 1), ILC_MASK, 1, 1);
  m_imageList.SetImageCount(1);
  SetImageList(&m_imageList, LVSIL_NORMAL);
}

void CCustomListCtrl::SetTileSizeAndGrid(double width, double height) {
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  SetTileSize(width, height);
  const double clientWidth = ConvertPix::PixToInch(client.Width(), nullptr, ConvertPix::AXIS_X);
  const double clientHeight = ConvertPix::PixToInch(client.Height(), nullptr, ConvertPix::AXIS_Y);
  m_nColumns = width > 0 ? std::max(1, static_cast<int>(clientWidth / width)) : 1;
  m_nRows = height > 0 ? std::max(1, static_cast<int>(clientHeight / height)) : 1;
}

void CCustomListCtrl::UpdateTileLayout(bool roomForScrollBar) {
  if (m_dTileWidth > 0 && m_dTileHeight > 0) return;
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  if (roomForScrollBar) client.right -= GetSystemMetrics(SM_CXVSCROLL);
  m_nRows = m_nColumns = 1;
  const double side = ConvertPix::PixToInch(std::max(0, std::min(client.Width(), client.Height())), nullptr,
                                            ConvertPix::AXIS_X);
  SetTileSize(side, side);
}

CSize CCustomListCtrl::GetCellSize() const {
  const double gx = InchesToPixels(kGapInches, false), gy = InchesToPixels(kGapInches, true);
  double cx = 0, cy = 0;
  ConvertPix::InchToPix(nullptr, ConvertPix::AXIS_X, m_dTileWidth, cx);
  ConvertPix::InchToPix(nullptr, ConvertPix::AXIS_Y, m_dTileHeight, cy);
  return CSize(static_cast<int>(std::max(0.0, cx - 2 * gx)), static_cast<int>(std::max(0.0, cy - 2 * gy)));
}

CRect CCustomListCtrl::GetItemTileRect(int item) const {
  CRect tile;
  if (!GetItemRect(item, &tile, LVIR_ICON)) return CRect();
  const CSize cell = GetCellSize();
  // A cell narrower than the list view's icon keeps its own size, centred in it.
  if (cell.cx < tile.Width()) {
    tile.left += (tile.Width() - cell.cx) / 2;
    tile.right = tile.left + cell.cx;
  }
  if (cell.cy < tile.Height()) {
    tile.top += (tile.Height() - cell.cy) / 2;
    tile.bottom = tile.top + cell.cy;
  }
  return tile;
}

CRect CCustomListCtrl::GetItemContentRect(int item) const {
  CRect tile = GetItemTileRect(item);
  if (tile.IsRectEmpty()) return tile;
  const int gx = InchesToPixels(kGapInches, false), gy = InchesToPixels(kGapInches, true);
  return CRect(tile.left + gx, tile.top + gy, tile.right - 3 * gx, tile.bottom - 3 * gy);
}

void CCustomListCtrl::PlaceItem(int item) {
  // The toolkit's icon view flows its items by itself; the grid it keeps is that of the cell size,
  // which the image list gives it.
  if (item < 0 || item >= GetItemCount()) return;
  RedrawItems(item, item);
}

void CCustomListCtrl::PlaceItems(int first) {
  for (int i = std::max(first, 0); i < GetItemCount(); ++i) PlaceItem(i);
}

void CCustomListCtrl::SelectItem(int item) {
  const int last = GetLastSelectedItem();
  if (last >= 0) SetItemState(last, 0, LVIS_SELECTED | LVIS_FOCUSED);
  SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int CCustomListCtrl::GetLastSelectedItem() const {
  int last = -1;
  for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED)) last = i;
  return last;
}

void CCustomListCtrl::ScrollToItem(int item) {
  CRect icon, client;
  if (!GetItemRect(item, &icon, LVIR_ICON)) return;
  GetClientRect(&client);
  Scroll(CSize(icon.left - client.left, icon.top - client.top));
}

bool CCustomListCtrl::IsItemFullyVisible(int item) const {
  if (item < 0 || item >= GetItemCount()) return false;
  CRect client, both;
  GetClientRect(&client);
  const CRect tile = GetItemTileRect(item);
  both.IntersectRect(&client, &tile);
  return both == tile;
}

void CCustomListCtrl::RedrawItem(int item, bool deferred) {
  if (deferred) {
    RedrawItems(item, item);
    return;
  }
  CClientDC dc(this);
  PaintItem(dc.m_hDC, item);
}

void CCustomListCtrl::PaintItem(HDC handle, int item) {
  if (item < 0 || item >= GetItemCount() || !handle) return;
  CRect client;
  GetClientRect(&client);
  const CRect tile = GetItemTileRect(item);
  if (tile.top > client.bottom || tile.left > client.right || tile.right < client.left || tile.bottom < client.top)
    return;
  CDC dc;
  dc.Attach(handle);
  const int saved = dc.SaveDC();
  const CRect content = GetItemContentRect(item);
  DrawItemBackground(&dc, client, CRect(tile.TopLeft(), content.Size()), item);
  const UINT state = GetItemState(item, LVIS_SELECTED | LVIS_DROPHILITED);
  if (state & LVIS_DROPHILITED) DrawItemDropHighlight(&dc, client, tile, item);
  else if (state & LVIS_SELECTED) DrawItemSelection(&dc, client, tile, item);
  const bool drawn = DrawItemContent(&dc, client, content, item);
  dc.RestoreDC(saved);
  dc.Detach();
  if (!drawn && item < GetItemCount()) DeleteItem(item);
}

CString CCustomListCtrl::GetItemTip(int item) {
  if (item < 0 || item >= GetItemCount()) return CString();
  // The tip's text buffer of the list view's tooltips: 260 characters and the terminating zero.
  wchar_t buffer[261] = {};
  return GetItemToolTip(item, L"%ls", buffer, 261) ? CString(buffer) : CString();
}

void CCustomListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
  auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(header);
  *result = 0;
  if (draw->dwDrawStage == CDDS_PREPAINT) {
    if (m_bRenewLayout) {
      m_bRenewLayout = false;
      PlaceItems();
    }
    *result = CDRF_NOTIFYITEMDRAW;
  } else if (draw->dwDrawStage == CDDS_ITEMPREPAINT) {
    PaintItem(draw->hdc, static_cast<int>(draw->dwItemSpec));
    *result = CDRF_SKIPDEFAULT;
  }
}
