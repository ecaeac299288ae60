// The tile list: tile geometry and placement, selection and scrolling, painting through the hooks, and
// the clicks, tips and key releases of the tiles.
#include "app/controls/custom_list_ctrl.h"

#include <algorithm>
#include <iterator>

#include "core/devices/convert_pix.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/tool_tips.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

// Sizes the list view's icons with an image list of blank pictures, so the control's own icon
// layout spaces the tiles. The tile size is held in inches and turned into pixels when needed; the
// rectangles start from the icon rectangle the control reports. Custom draw hands each item to
// PaintItem, which calls the drawing hooks and replaces the control's own painting. Tips use the
// item index plus one as tool id, from the hit test to the text request.
VZ_IMPLEMENT_DYNAMIC(CCustomListCtrl, CListCtrl)

const CMessageMap* CCustomListCtrl::GetThisMessageMap() {
  static const CMessageMap map{CListCtrl::GetThisMessageMap(),
                               {msgmap::NotifyReflect(NM_CUSTOMDRAW, &CCustomListCtrl::OnCustomDraw),
                                msgmap::NotifyRange(TTN_GETDISPINFOW, 0, 0xFFFF, &CCustomListCtrl::OnToolTipText),
                                msgmap::KeyUp(&CCustomListCtrl::OnKeyUp),
                                msgmap::Decoded<CCustomListCtrl>(WM_SHOWWINDOW, [](CCustomListCtrl& t, MessageCall&) {
                                  t.OnShowWindow();
                                })}};
  return &map;
}

namespace {

constexpr double kGapInches = 0.03;
// The list's own key-release notice.
constexpr UINT kKeyReleased = 1;
// The framework's marks of a tool that is no button and whose tip always shows.
constexpr UINT kListToolFlags = 0xC0000000;
constexpr UINT kToolInfoSize = 72;

}  // namespace

LONG CCustomListCtrl::InchesToPixels(double inches, bool vertical) const {
  return ConvertPix::InchToPix(inches, nullptr, vertical ? ConvertPix::AXIS_Y : ConvertPix::AXIS_X);
}

void CCustomListCtrl::SetTileSize(double width, double height) {
  // The inches are stored before the early return below, so they are up to date even when the new
  // size comes to the same pixels.
  m_dTileWidth = width;
  m_dTileHeight = height;
  const int cx = InchesToPixels(width, false), cy = InchesToPixels(height, true);
  // The list still holds its own pictures at those pixels: making them again would only have the
  // toolkit lay every item out anew.
  int heldX = 0, heldY = 0;
  // The sizes are compared after raising them to 1, as the pictures were created; otherwise a zero
  // size would never match and would rebuild the list each time.
  if (GetImageList(LVSIL_NORMAL) == &m_imageList && m_imageList.GetSafeHandle() &&
      m_imageList.GetIconSize(&heldX, &heldY) && heldX == std::max(cx, 1) && heldY == std::max(cy, 1))
    return;
  m_imageList.DeleteImageList();
  m_imageList.Create(std::max(cx, 1), std::max(cy, 1), ILC_MASK | ILC_COLOR4, 1, 1);
  // The toolkit sizes an item's icon by a picture it has.
  m_imageList.SetImageCount(1);
  CImageList* previous = SetImageList(&m_imageList, LVSIL_NORMAL);
  // A picture list set by someone else is destroyed when it is replaced, so it must not be shared
  // with another control.
  if (previous && previous != &m_imageList) previous->DeleteImageList();
}

void CCustomListCtrl::SetTileSizeAndGrid(double width, double height) {
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  SetTileSize(width, height);
  const double clientWidth = ConvertPix::PixToInch(client.Width(), nullptr, ConvertPix::AXIS_X);
  const double clientHeight = ConvertPix::PixToInch(client.Height(), nullptr, ConvertPix::AXIS_Y);
  // Only whole tiles count: a client 5 inches wide with tiles of 1.5 gives 3 columns. Without a
  // window the client is empty and the grid is 1 by 1.
  m_nColumns = width > 0 ? std::max(1, static_cast<int>(clientWidth / width)) : 1;
  m_nRows = height > 0 ? std::max(1, static_cast<int>(clientHeight / height)) : 1;
}

void CCustomListCtrl::UpdateTileLayout(bool roomForScrollBar) {
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  if (m_theme.IsLoaded()) {
    EnableGroupView(FALSE);
  } else {
    POINT origin{};
    GetOrigin(&origin);
    client.DeflateRect(origin.x, origin.y);
    if (roomForScrollBar) client.right -= GetSystemMetrics(SM_CXVSCROLL);
  }
  if (m_dTileWidth > 0 && m_dTileHeight > 0) return;
  m_nRows = m_nColumns = 1;
  // The shorter side decides: a client of 300 by 200 pixels gives a tile about 200 pixels square.
  // The insets are cleared afterwards, so the preview gets the whole tile less the gaps.
  const double side = ConvertPix::PixToInch(std::max(0, std::min(client.Width(), client.Height())), nullptr,
                                            ConvertPix::AXIS_X);
  SetTileSize(side, side);
  m_margins = CTRect<double>(0, 0, 0, 0);
}

void CCustomListCtrl::Reset() {
  if (m_hWnd) {
    DeleteAllItems();
    // The control lets go of the pictures before they are deleted below, so it does not keep a
    // dead handle. The insets are not reset.
    SetImageList(nullptr, LVSIL_NORMAL);
  }
  m_dTileWidth = m_dTileHeight = 0;
  m_nRows = m_nColumns = 1;
  m_imageList.DeleteImageList();
  m_bForceGrid = false;
}

CSize CCustomListCtrl::TileSizeLessGaps(double width, double height) const {
  const double gx = InchesToPixels(kGapInches, false), gy = InchesToPixels(kGapInches, true);
  double cx = 0, cy = 0;
  ConvertPix::InchToPix(nullptr, ConvertPix::AXIS_X, width, cx);
  ConvertPix::InchToPix(nullptr, ConvertPix::AXIS_Y, height, cy);
  // One gap comes off each side: with gaps of 3 pixels, a tile of 100 becomes 94. The floor of 0
  // keeps large insets from giving a negative size.
  return CSize(static_cast<int>(std::max(0.0, cx - 2 * gx)), static_cast<int>(std::max(0.0, cy - 2 * gy)));
}

CSize CCustomListCtrl::GetCellSize() const { return TileSizeLessGaps(m_dTileWidth, m_dTileHeight); }

CSize CCustomListCtrl::GetContentSize() const {
  return TileSizeLessGaps(m_dTileWidth - m_margins.left - m_margins.right,
                          m_dTileHeight - m_margins.top - m_margins.bottom);
}

CRect CCustomListCtrl::GetItemTileRect(int item) const {
  CRect tile;
  if (!GetItemRect(item, &tile, LVIR_ICON)) return CRect();
  const CSize cell = GetCellSize();
  // A cell narrower than the list view's icon keeps its own size, centred in it.
  if (cell.cx < tile.Width()) {
    // An icon 100 wide with a cell of 94 moves the left edge in by 3, which leaves 3 on the right
    // too.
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
  // An empty tile is returned as it is, since taking the gaps off it would turn the rectangle
  // inside out.
  if (tile.IsRectEmpty()) return tile;
  const int gx = InchesToPixels(kGapInches, false), gy = InchesToPixels(kGapInches, true);
  return CRect(tile.left + gx, tile.top + gy, tile.right - 3 * gx, tile.bottom - 3 * gy);
}

CRect CCustomListCtrl::GetItemPreviewRect(int item) const {
  const CRect tile = GetItemTileRect(item);
  if (tile.IsRectEmpty()) return tile;
  const CPoint corner(tile.left + InchesToPixels(m_margins.left, false), tile.top + InchesToPixels(m_margins.top, true));
  return CRect(corner, GetContentSize());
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
  // Each search goes on after the previous hit, so the highest selected index remains, or -1 if
  // the first search finds nothing.
  for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED)) last = i;
  return last;
}

void CCustomListCtrl::ScrollToItem(int item) {
  CRect icon, client;
  // Also catches the -1 that OnShowWindow passes when nothing is selected.
  if (!GetItemRect(item, &icon, LVIR_ICON)) return;
  GetClientRect(&client);
  // Scroll takes a distance, not a position: an icon at (120, 340) scrolls by just that much and
  // ends at the corner.
  Scroll(CSize(icon.left - client.left, icon.top - client.top));
}

bool CCustomListCtrl::IsItemFullyVisible(int item) const {
  if (item < 0 || item >= GetItemCount()) return false;
  CRect client, both;
  GetClientRect(&client);
  const CRect tile = GetItemTileRect(item);
  both.IntersectRect(&client, &tile);
  // The intersection equals the tile only if no part of it is cut off, so a tile larger than the
  // client area never counts as fully visible.
  return both == tile;
}

void CCustomListCtrl::RedrawItem(int item, bool deferred) {
  if (deferred) {
    RedrawItems(item, item);
    return;
  }
  // Paints straight into the client area, without waiting for a paint message.
  CClientDC dc(this);
  PaintItem(dc.m_hDC, item);
}

void CCustomListCtrl::PaintItem(HDC handle, int item) {
  if (item < 0 || item >= GetItemCount() || !handle) return;
  CRect client;
  GetClientRect(&client);
  const CRect tile = GetItemTileRect(item);
  // The comparisons are strict, so a tile that just touches the client's edge is still painted.
  if (tile.top > client.bottom || tile.left > client.right || tile.right < client.left || tile.bottom < client.top)
    return;
  CDC dc;
  dc.Attach(handle);
  // The hooks may change clipping, colours or selected objects; restoring the saved state keeps
  // that from reaching the next tile.
  const int saved = dc.SaveDC();
  DrawItemBackground(&dc, client, GetItemPreviewRect(item), item);
  const UINT state = GetItemState(item, LVIS_SELECTED | LVIS_DROPHILITED);
  // The drop mark takes precedence: a selected tile that is also the drop target gets no selection
  // drawing.
  if (state & LVIS_DROPHILITED) DrawItemDropHighlight(&dc, client, tile, item);
  else if (state & LVIS_SELECTED) DrawItemSelection(&dc, client, tile, item);
  const bool drawn = DrawItemContent(&dc, client, GetItemContentRect(item), item);
  dc.RestoreDC(saved);
  dc.Detach();
  // Only the content hook's answer decides. The count is checked again because a hook may itself
  // have removed items, and deleting moves the later items down by one index.
  if (!drawn && item < GetItemCount()) DeleteItem(item);
}

CString CCustomListCtrl::GetItemTip(int item) { return RequestTipText(static_cast<UINT_PTR>(item + 1)); }

BOOL CCustomListCtrl::PreTranslateMessage(MSG* msg) {
  // The range covers presses, releases and double clicks of the left, right and middle buttons.
  // Returning TRUE keeps the message from being dispatched at all.
  if (msg->message >= WM_LBUTTONDOWN && msg->message <= WM_MBUTTONDBLCLK) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    bool onTile = false;
    for (int i = 0; i < GetItemCount() && !onTile; ++i) onTile = GetItemTileRect(i).PtInRect(cursor) != FALSE;
    if (!onTile) return TRUE;
  }
  return CListCtrl::PreTranslateMessage(msg);
}

INT_PTR CCustomListCtrl::OnToolHitTest(CPoint point, TOOLINFO* info) const {
  UINT where = 0;
  const int item = HitTest(point, &where);
  if (item < 0 || !(where & (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON))) return -1;
  info->cbSize = kToolInfoSize;
  info->hwnd = m_hWnd;
  // Index plus one keeps 0 from being an item's id; OnToolTipText takes the one off again.
  info->uId = static_cast<UINT_PTR>(item + 1);
  // The callback marker makes the tip ask for its text when it is about to show, which arrives at
  // OnToolTipText.
  info->lpszText = LPSTR_TEXTCALLBACK;
  // A square of 3 by 3 pixels around the pointer: x = 10 gives 9 to 12, the right edge excluded.
  info->rect = CRect(point.x - 1, point.y - 1, point.x + 2, point.y + 2);
  info->uFlags |= kListToolFlags;
  return static_cast<INT_PTR>(MAKELPARAM(point.x, point.y));
}

void CCustomListCtrl::OnToolTipText(UINT id, NMHDR* header, LRESULT* result) {
  const int item = static_cast<int>(id) - 1;
  if (item < 0 || item >= GetItemCount()) return;
  // Cleared first so that nothing of the previous item's tip is left in the shared buffer.
  std::fill(std::begin(m_szTipText), std::end(m_szTipText), L'\0');
  const bool filled = GetItemToolTip(item, L"%ls", m_szTipText, static_cast<int>(std::size(m_szTipText)));
  // A hook may have filled the whole buffer without its terminating zero.
  m_szTipText[std::size(m_szTipText) - 1] = L'\0';
  if (filled) reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = m_szTipText;
  *result = 0;
}

void CCustomListCtrl::OnShowWindow() {
  const int last = GetLastSelectedItem();
  if (!IsItemFullyVisible(last)) ScrollToItem(last);
}

void CCustomListCtrl::OnKeyUp(UINT key, UINT, UINT flags) {
  NMKEY release{};
  release.hdr.hwndFrom = m_hWnd;
  release.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  release.hdr.code = kKeyReleased;
  release.nVKey = key;
  release.uFlags = flags;
  // SendMessage returns only after the parent has handled the notice, so the record can live on
  // the stack; the parent must not keep its address.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, release.hdr.idFrom, reinterpret_cast<LPARAM>(&release));
}

void CCustomListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
  auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(header);
  *result = 0;
  if (draw->dwDrawStage == CDDS_PREPAINT) {
    // Placing the items asks for their redraw, so the flag has to be cleared here or each paint
    // would order another one.
    if (m_bRenewLayout) {
      m_bRenewLayout = false;
      PlaceItems();
    }
    *result = CDRF_NOTIFYITEMDRAW;
  } else if (draw->dwDrawStage == CDDS_ITEMPREPAINT) {
    // This stage arrives only because the answer to the stage before asked for item notices;
    // skipping the default then keeps the control from drawing its icon and label over the tile.
    PaintItem(draw->hdc, static_cast<int>(draw->dwItemSpec));
    *result = CDRF_SKIPDEFAULT;
  }
}
