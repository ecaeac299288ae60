// CBaseChartView's blending of one bitmap over another at an opacity, a key colour left out.
#include "app/mainwnd/base_chart_view.h"

#include "core/devices/bmp_painter.h"
#include "platform/gdi/bitmaps.h"

void CBaseChartView::BlendBitmap(CBitmap* destination, CBitmap* source, int x, int y, int opacity, COLORREF key) {
  // Drawing on either must reach its bytes first.
  GdiFlush();
  BmpPainter::BlendIndirect(destination, source, x, y, opacity, key);
}
