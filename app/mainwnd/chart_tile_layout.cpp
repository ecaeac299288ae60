// The tile geometry of the chart list.
#include "app/mainwnd/chart_tile_layout.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"

// Works out where the parts of a chart tile lie, with the outer gaps scaled from the measured size
// of "99" so that the layout follows the font. ChartListDigitsExtent supplies that size.
ChartTileLayout LayOutChartTile(const CRect& tile, CSize digits) {
  const int w = digits.cx, h = digits.cy;
  ChartTileLayout layout;
  layout.frame = CRect(tile.left + w * 3 / 2, tile.top + w / 4, tile.right, tile.bottom - (w / 4 + h));
  layout.picture = layout.frame;
  layout.picture.DeflateRect(2, 2);
  layout.name = CRect(layout.frame.left, layout.frame.bottom + h / 2, layout.frame.right, tile.bottom);
  layout.selection = CRect(tile.left + w + w / 4 + w / 8, tile.top + w / 8, tile.right - w / 8,
                           tile.bottom - (h + w / 4 + w / 8));
  // With w at 16 the frame starts 24 pixels in and the number ends at 16, just the width of two
  // digits.
  layout.numberRight = layout.frame.left - w / 2;
  return layout;
}

void SelectChartListFont(CDC& dc) { dc.SelectStockObject(DEFAULT_GUI_FONT); }

CSize ChartListDigitsExtent(CDC* dc) {
  CDC own;
  // Only the DC made here gets the list's font; a caller's dc is measured with the font it already
  // has selected.
  if (!dc) {
    if (!own.CreateCompatibleDC(nullptr)) return CSize();
    SelectChartListFont(own);
    dc = &own;
  }
  return dc->GetTextExtent(L"99", 2);
}
