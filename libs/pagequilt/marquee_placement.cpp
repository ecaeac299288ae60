// Where the marquee (the picture at its user scale) lies on the grid of sheets on the screen.
#include <algorithm>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/win/mul_div.h"

void CTilePrintPreview::PositionMarquee(CRect& marquee) {
  const CSize v = CalcViewportExt(), x = CalcWindowExt();
  if (v.cx == 0 || v.cy == 0) {
    marquee.SetRectEmpty();
    return;
  }
  // The picture's size passes through whole printer pixels before it is scaled.
  const int a = static_cast<int>(v.cx * m_dImageWidth / x.cx), b = static_cast<int>(v.cy * m_dImageHeight / x.cy);
  const int a2 = static_cast<int>(static_cast<double>(a) * x.cx / v.cx), b2 = static_cast<int>(static_cast<double>(b) * x.cy / v.cy);
  SetMarqueeScaledSize(CSize(static_cast<int>(a2 * m_dUserScale), static_cast<int>(b2 * m_dUserScale)), marquee);
}

void CTilePrintPreview::SetMarqueeScaledSize(const CSize& size, CRect& r) {
  const CSize ratio = m_pPageInfo[0].sizeZoomOutRatio;
  const CSize v = CalcViewportExt(), x = CalcWindowExt();
  r.SetRectEmpty();
  if (ratio.cx == 0 || ratio.cy == 0 || v.cx == 0 || v.cy == 0) return;
  const int n = ratio.cx, d = ratio.cy;
  const CSize display = CalcPageDisplaySize();
  const long across = nTilesWide(), down = nTilesHigh();
  r.SetRect(0, 0, MulDiv(size.cx, n, d), MulDiv(size.cy, n, d));
  const CSize grid = m_pPageInfo[0].sizeUnscaled;
  const LONG sheetW = MulDiv(static_cast<int>(grid.cx / across), n, d), sheetH = MulDiv(static_cast<int>(grid.cy / down), n, d);
  r.OffsetRect((display.cx - sheetW * across) / 2 + 7, (display.cy - sheetH * down) / 2 + 7);
  if (m_bCentered) r.OffsetRect((sheetW * across - r.Width()) / 2 - 1, (sheetH * down - r.Height()) / 2 - 1);
  r.right += 3;
  r.bottom += 3;
  // Whole printer pixels across and down.
  const int t = static_cast<int>(static_cast<double>(r.right - r.left) * v.cx / x.cx + r.left + 0.5);
  r.right = static_cast<int>(static_cast<double>(t - r.left) * x.cx / v.cx + r.left + 0.5);
  const int u = static_cast<int>(static_cast<double>(r.bottom - r.top) * v.cy / x.cy + r.top + 0.5);
  r.bottom = static_cast<int>(static_cast<double>(u - r.top) * x.cy / v.cy + r.top + 0.5);
  // The page margins lie inside the printer's frame, as the print measures them: the picture moves in
  // by their whole width.
  if (m_sizePrinterPPI.cx <= 0 || m_sizePrinterPPI.cy <= 0) return;
  const double zoom = static_cast<double>(n) / d;
  r.OffsetRect(static_cast<int>(zoom * cxPixelsPerInch * std::max<LONG>(0, m_rectMargins.left) / m_sizePrinterPPI.cx),
               static_cast<int>(zoom * cyPixelsPerInch * std::max<LONG>(0, m_rectMargins.top) / m_sizePrinterPPI.cy));
}
