// Painting a chart list tile: the thumbnail from the cache (the selected tile's from the working copy),
// its frame, the presentation number and the name shortened to fit; the selection and drop marks.
#include "app/mainwnd/chart_list.h"

#include <algorithm>
#include <cwchar>

#include "app/mainwnd/chart_tile_layout.h"
#include "core/engine/chart_stack.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/win/system_metrics.h"

namespace {

// Draws the rectangle's outline with a 2-pixel pen of the colour and no fill.
void FrameTile(CDC& dc, const CRect& rect, COLORREF colour) {
  CPen pen(PS_SOLID, 2, colour);
  CPen* oldPen = dc.SelectObject(&pen);
  CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(&rect);
  dc.SelectObject(oldPen);
  if (oldBrush) dc.SelectObject(static_cast<CBrush*>(oldBrush));
}

// The name as it fits the width: its last four characters become "..." and one more goes each pass.
CString FittedName(CDC& dc, const CString& name, int width) {
  if (dc.GetTextExtent(name).cx <= width) return name;
  for (int keep = name.GetLength() - 4; keep >= 0; --keep) {
    const CString shortened = name.Left(keep) + L"...";
    if (dc.GetTextExtent(shortened).cx <= width) return shortened;
  }
  return CString();
}

}  // namespace

void CChartList::PaintItem(HDC dc, int item) {
  if (!m_pChartStack || GetItemStackIndex(item) <= 0) return;
  const CChartView* shown = ShownView(item);
  if (!shown || !shown->GetActiveChart()) return;
  CCustomListCtrl::PaintItem(dc, item);
}

bool CChartList::DrawItemContent(CDC* dc, const CRect&, const CRect& content, int item) {
  if (!ItemAt(item) || !m_pChartStack || GetItemStackIndex(item) <= 0) return true;
  SelectChartListFont(*dc);
  const ChartTileLayout layout = LayOutChartTile(content, ChartListDigitsExtent(dc));
  const bool selected = item == GetLastSelectedItem();
  CChartView* shown = ShownView(item);
  CReportEngine* chart = shown ? shown->GetActiveChart() : nullptr;
  const CSize size = layout.picture.Size();
  if (chart && size.cx > 0 && size.cy > 0) {
    // The selected tile shows the working copy, which is rendered again only after a change.
    pBITMAPHANDLE picture = selected ? m_thumbnails.WorkingThumbnail(ItemAt(item)->view, *chart, size)
                                     : m_thumbnails.ThumbnailOf(ItemAt(item)->view, *chart, size);
    if (picture && picture->m_hBitmap) {
      const RECT source{0, 0, picture->m_nWidth, picture->m_nHeight};
      const RECT target{layout.picture.left, layout.picture.top, layout.picture.left + picture->m_nWidth,
                        layout.picture.top + picture->m_nHeight};
      L_PaintDC(dc->m_hDC, picture, &source, nullptr, &target, nullptr, SRCCOPY);
    }
  }
  FrameTile(*dc, layout.frame, GetSysColor(COLOR_BTNSHADOW));
  dc->SetBkMode(TRANSPARENT);
  if (ItemAt(item)->number > 0) {
    CString number;
    number.Format(L"%ld ", static_cast<long>(ItemAt(item)->number));
    const CSize extent = dc->GetTextExtent(number);
    dc->TextOut(layout.numberRight - extent.cx, layout.frame.top + extent.cy / 2, number);
  }
  if (shown) {
    const CString name = FittedName(*dc, CString(shown->GetName()), layout.name.Width());
    if (!name.IsEmpty()) dc->TextOut(layout.name.left, layout.name.top, name);
  }
  return true;
}

bool CChartList::DrawItemSelection(CDC* dc, const CRect&, const CRect& tile, int) {
  FrameTile(*dc, LayOutChartTile(tile, ChartListDigitsExtent(dc)).selection, GetSysColor(COLOR_HIGHLIGHT));
  return true;
}

bool CChartList::DrawItemDropHighlight(CDC* dc, const CRect&, const CRect& tile, int item) {
  if (!m_bDragging || item == m_nDragSource) return true;
  // The line says on which side of the target the tile lands.
  const int y = item > m_nDragSource ? tile.bottom - 2 : tile.top + 1;
  CPen pen(PS_SOLID, 2, GetSysColor(COLOR_HIGHLIGHT));
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(tile.left, y);
  dc->LineTo(tile.right, y);
  dc->SelectObject(old);
  return true;
}

bool CChartList::GetItemToolTip(int item, const wchar_t* format, wchar_t* buffer, int size) {
  const CChartView* view = GetItemView(item);
  if (!view || !buffer || size <= 0) return false;
  const CString name = CString(view->GetName()).Left(size - 1);
  std::swprintf(buffer, static_cast<size_t>(size), format ? format : L"%ls", name.GetString());
  return true;
}

CRect CChartList::GetItemNameRect(int item) const {
  if (!ItemAt(item)) return CRect();
  return LayOutChartTile(GetItemContentRect(item), ChartListDigitsExtent()).name;
}
