// The printer side of the tiling: the unprintable frame, tile counts, print areas, margins, offsets,
// the scale from the marquee and the extents that map picture units to printer pixels.
#include <algorithm>
#include <cmath>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/gdi/printer_dc.h"
#include "platform/win/mul_div.h"

namespace {

// A rest at most this large is rounding, not picture.
constexpr double kNoRest = 5e-7;
// A strip narrower than this (inches) never costs a sheet.
constexpr double kNarrowestStrip = 0.021;
// The crop marks' room beyond the printer's own worst edge.
constexpr double kMarkRoomInches = 0.25;
// The print dialog counts pages in 16 bits, so no grid is wider or higher than that.
constexpr long kMostTiles = 0xFFFF;

}  // namespace

// The result holds edge widths, not a rectangle. The four edges are compared in inches because the
// axes may differ in resolution, and the widest one sets all sides. At 600 ppi a widest edge of
// 100 pixels gives 0.1667 + 0.25 inch, so 250 pixels.
CRect CTilePrintPreview::UnprintableArea(CDC* dc) {
  if (!dc || !dc->GetSafeHdc()) return CRect();
  POINT offset{}, page{};
  dc->Escape(GETPRINTINGOFFSET, 0, nullptr, &offset);
  dc->Escape(GETPHYSPAGESIZE, 0, nullptr, &page);
  const double ppx = dc->GetDeviceCaps(LOGPIXELSX), ppy = dc->GetDeviceCaps(LOGPIXELSY);
  if (ppx <= 0 || ppy <= 0) return CRect();
  const double left = offset.x / ppx, right = (page.x - dc->GetDeviceCaps(HORZRES) - offset.x) / ppx;
  const double top = offset.y / ppy, bottom = (page.y - dc->GetDeviceCaps(VERTRES) - offset.y) / ppy;
  const double m = std::max({left, right, top, bottom}) + kMarkRoomInches;
  const int across = static_cast<int>(ppx * m + 0.5), down = static_cast<int>(ppy * m + 0.5);
  return CRect(across, down, across, down);
}

// A 5100 x 6600 sheet with a frame of 250 keeps 4600 x 6100. Without a printer DC this is 0 x 0,
// which TilesAcross answers with one sheet.
CSize CTilePrintPreview::PrintableArea(CDC* dc) {
  const CSize page = GetPhysicalPageSize(dc);
  const CRect frame = UnprintableArea(dc);
  return CSize(page.cx - frame.left - frame.right, page.cy - frame.top - frame.bottom);
}

CSize CTilePrintPreview::GetPhysicalPageSize(CDC* dc) {
  POINT page{};
  if (!dc || !dc->GetSafeHdc() || dc->Escape(GETPHYSPAGESIZE, 0, nullptr, &page) <= 0) return CSize(0, 0);
  return CSize(page.x, page.y);
}

long CTilePrintPreview::TilesAcross(double scale, double imageExtent, int printerPpi, int screenPpi, int printable,
                                    int marginA, int marginB) const {
  // Without a printer, or with a sheet that holds nothing, one sheet is all there can be.
  if (printerPpi <= 0 || printable <= 0) return 1;
  const double extent = scale * imageExtent * (static_cast<double>(printerPpi) / screenPpi);
  // Both outer margins come off the first sheet's room, and each further sheet adds its full
  // printable extent. A 960-unit picture at scale 1 is 6000 pixels at 600 ppi; with 4600 printable
  // and margins of 1 the room is 4598, then 9198: two tiles.
  double capacity = printable - (std::max(0, marginA) + std::max(0, marginB));
  double rest = extent - capacity;
  if (rest <= kNoRest) return 1;
  long tiles = 1;
  // The rest is judged in inches: at 600 ppi, 12 pixels (0.02) are dropped while 13 (0.0217) take
  // another sheet.
  while (rest / printerPpi >= kNarrowestStrip && tiles < kMostTiles) {
    capacity += printable;
    rest = extent - capacity;
    ++tiles;
    if (rest <= kNoRest) break;
  }
  return tiles;
}

// A trial scale leaves m_dUserScale alone. The sheet size is asked of the printer DC at each call,
// but the resolution is the stored m_sizePrinterPPI, so both must describe the same printer.
long CTilePrintPreview::nTilesWide(const double* scale) const {
  return TilesAcross(scale ? *scale : m_dUserScale, m_dImageWidth, m_sizePrinterPPI.cx, cxPixelsPerInch,
                     PrintableArea(PrinterDC()).cx, m_rectMargins.right, m_rectMargins.left);
}

long CTilePrintPreview::nTilesHigh(const double* scale) const {
  return TilesAcross(scale ? *scale : m_dUserScale, m_dImageHeight, m_sizePrinterPPI.cy, cyPixelsPerInch,
                     PrintableArea(PrinterDC()).cy, m_rectMargins.top, m_rectMargins.bottom);
}

CRect CTilePrintPreview::GetMargins() {
  const PAGE_INFO& first = m_pPageInfo[0];
  if (!m_bCentered || first.sizeScaleRatio.cx == 0) return m_rectMargins;
  const PAGE_INFO& last = m_pPageInfo[m_nMaxPages > 0 ? m_nMaxPages - 1 : 0];
  const double width = first.rectScreen.Width(), height = first.rectScreen.Height();
  if (width <= 0 || height <= 0) return m_rectMargins;
  CRect marquee;
  PositionMarquee(marquee);
  const CSize printable = PrintableArea(PrinterDC());
  const auto side = [](double extent, double fraction, LONG least) {
    return static_cast<LONG>(std::max(extent * fraction, static_cast<double>(least)));
  };
  // Each gap between marquee and grid edge becomes a share of the sheet: 46 of 460 screen pixels,
  // on 4600 printable pixels, is a margin of 460. The set margin stays the lower bound, even for a
  // negative gap.
  return CRect(side(printable.cx, (marquee.left - first.rectScreen.left) / width, m_rectMargins.left),
               side(printable.cy, (marquee.top - first.rectScreen.top) / height, m_rectMargins.top),
               side(printable.cx, (last.rectScreen.right - marquee.right) / width, m_rectMargins.right),
               side(printable.cy, (last.rectScreen.bottom - marquee.bottom) / height, m_rectMargins.bottom));
}

CRect CTilePrintPreview::CalcPagePrintArea(int column, int row) {
  const CRect margins = GetMargins();
  const CSize printable = PrintableArea(PrinterDC());
  // Only the grid's outer sides lose a margin; inner edges print to the frame. With margins of 100
  // and two columns of 4600, column 0 covers 100 to 4600 and column 1 covers 0 to 4500.
  // OnQueryTileDesc sums these widths for its window origin.
  const LONG left = column == 0 ? margins.left : 0, top = row == 0 ? margins.top : 0;
  const LONG right = column == nTilesWide() - 1 ? margins.right : 0, bottom = row == nTilesHigh() - 1 ? margins.bottom : 0;
  CRect area(0, 0, printable.cx - left - right, printable.cy - top - bottom);
  area.OffsetRect(left, top);
  return area;
}

void CTilePrintPreview::CalcPageOffset(int column, int row, CRect& offset) {
  offset.SetRectEmpty();
  const long across = nTilesWide(), down = nTilesHigh();
  const long index = row * across + column;
  // Records lie row by row; a tile outside them leaves the offset empty.
  if (column < 0 || row < 0 || index >= static_cast<long>(m_nMaxPages)) return;
  const PAGE_INFO& tile = m_pPageInfo[index];
  if (tile.sizeScaleRatio.cx == 0) return;
  CRect marquee;
  PositionMarquee(marquee);
  if (column == 0) offset.left = marquee.left - tile.rectScreen.left;
  if (column == across - 1) offset.right = tile.rectScreen.right - marquee.right;
  if (row == 0) offset.top = marquee.top - tile.rectScreen.top;
  if (row == down - 1) offset.bottom = tile.rectScreen.bottom - marquee.bottom;
  // Back to 100 %, then to printer pixels.
  const auto toPrinter = [&](LONG value, int printerPpi, int screenPpi) {
    // The ratio cx:cy is the screen scale, so multiplying by cy / cx undoes it: at 1:2 a gap of 24
    // is 48 at 100 %, and 48 x 600 / 96 is 300 printer pixels.
    return MulDiv(MulDiv(value, tile.sizeScaleRatio.cy, tile.sizeScaleRatio.cx), printerPpi, screenPpi);
  };
  offset.left = toPrinter(offset.left, m_sizePrinterPPI.cx, cxPixelsPerInch);
  offset.right = toPrinter(offset.right, m_sizePrinterPPI.cx, cxPixelsPerInch);
  offset.top = toPrinter(offset.top, m_sizePrinterPPI.cy, cyPixelsPerInch);
  offset.bottom = toPrinter(offset.bottom, m_sizePrinterPPI.cy, cyPixelsPerInch);
}

// Diagonals let both sides of the marquee count. For a 300 x 400 picture at a zoom ratio of 1:2, a
// 75 x 100 marquee stands for 150 x 200, and 250 / 500 gives 0.5. While the ratio is unset, scale
// keeps the caller's value.
void CTilePrintPreview::CalcUserScale(double& scale) const {
  const CSize ratio = m_pPageInfo[0].sizeZoomOutRatio;
  if (ratio.cx == 0) return;
  const double w = static_cast<double>(m_rectMarquee.Width()) * ratio.cy / ratio.cx;
  const double h = static_cast<double>(m_rectMarquee.Height()) * ratio.cy / ratio.cx;
  scale = std::sqrt(w * w + h * h) / std::sqrt(m_dImageWidth * m_dImageWidth + m_dImageHeight * m_dImageHeight);
}

// Together with CalcWindowExt, 96 picture units span 300 printer pixels at 600 ppi and scale 0.5.
// A tiny scale is cut to 0, which OnQueryTileDesc checks before dividing.
CSize CTilePrintPreview::CalcViewportExt() const {
  return CSize(static_cast<int>(m_sizePrinterPPI.cx * m_dUserScale), static_cast<int>(m_sizePrinterPPI.cy * m_dUserScale));
}

CSize CTilePrintPreview::CalcWindowExt() const { return CSize(cxPixelsPerInch, cyPixelsPerInch); }

CRect CTilePrintPreview::CalcMargins(const PAGESETUPDLG& psd) const {
  if (!(psd.Flags & PSD_MARGINS)) return CRect();
  const bool metric = (psd.Flags & PSD_INHUNDREDTHSOFMILLIMETERS) != 0;
  // Thousandths of an inch, from hundredths of a millimetre first when the structure holds those.
  const auto toPixels = [&](LONG value, int ppi) {
    // 2540 hundredths of a millimetre become 1000 thousandths of an inch, 600 pixels at 600 ppi.
    const double thousandths = metric ? value / 25.4 * 10 : value;
    return static_cast<LONG>(thousandths * ppi / 1000);
  };
  const int ppx = PrinterDC()->GetSafeHdc() ? PrinterDC()->GetDeviceCaps(LOGPIXELSX) : 0;
  const int ppy = PrinterDC()->GetSafeHdc() ? PrinterDC()->GetDeviceCaps(LOGPIXELSY) : 0;
  return CRect(toPixels(psd.rtMargin.left, ppx), toPixels(psd.rtMargin.top, ppy), toPixels(psd.rtMargin.right, ppx),
               toPixels(psd.rtMargin.bottom, ppy));
}
