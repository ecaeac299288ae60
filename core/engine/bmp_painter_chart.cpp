// BmpPainter's rendering of a chart into image-layer pictures: whole or in part, and as a thumbnail.
#include <algorithm>

#include "core/devices/bmp_painter.h"
#include "core/devices/convert_pix.h"
#include "core/devices/lead_dc_wrapper.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"

namespace {

void FillWhite(CDC& dc, const CRect& area) { dc.FillSolidRect(&area, RGB(255, 255, 255)); }

// A borrowed context as a CDC for the scope; the context stays its maker's.
class BorrowedDC : public CDC {
 public:
  explicit BorrowedDC(HDC dc) { Attach(dc); }
  // Without the Detach, the CDC destructor would delete a context that its maker still has to
  // release.
  ~BorrowedDC() override { Detach(); }
};

LONG Pixels(double inches, ConvertPix::_AXIS axis) { return ConvertPix::InchToPix(inches, nullptr, axis); }

}  // namespace

int BmpPainter::draw(pBITMAPHANDLE handle, const CTRect<double>& rect, void*) {
  if (!handle || !m_pEngine) return kNoDrawingBitmap;
  // An empty rectangle asks for the whole chart.
  const CTRect<double> inches = rect.IsRectEmpty() ? m_pEngine->GetChartRect() : rect;
  CTRect<double> exact;
  ConvertPix::InchToPix(nullptr, inches, exact);
  // Left and top drop their fraction while right and bottom round to the nearest pixel: 10.7 to
  // 50.5 becomes 10 to 51, a picture 41 pixels wide.
  CRect pixels(static_cast<LONG>(exact.left), static_cast<LONG>(exact.top), static_cast<LONG>(exact.right + 0.5),
               static_cast<LONG>(exact.bottom + 0.5));
  LeadDCWrapper wrapper;
  HDC drawing = wrapper.CreateDrawingDC(pixels.Width(), pixels.Height());
  if (!drawing) return wrapper.LastResult() == -1 ? kOutOfMemory : kNoDrawingBitmap;
  {
    // The inner block ends the borrowing before CopyTo takes the finished picture out of the
    // wrapper.
    BorrowedDC dc(drawing);
    const CRect all(0, 0, pixels.Width(), pixels.Height());
    FillWhite(dc, all);
    dc.SetWindowOrg(0, 0);
    CRgn clip;
    clip.CreateRectRgnIndirect(&all);
    // The context works with a copy of the region, so clip may be destroyed while the context
    // lives on.
    dc.SelectClipRgn(&clip);
    // The picture starts at 0,0, but pixels keeps the position on the chart, which tells the
    // engine what part to paint. The background goes first because the foreground lies over it.
    m_pEngine->PaintBackground(&dc, &pixels, &pixels);
    m_pEngine->PaintForeground(&dc, &pixels, &pixels);
  }
  const int copied = wrapper.CopyTo(handle);
  return copied == kImageSuccess ? kDrawn : copied;
}

bool BmpPainter::drawThumbnail(pBITMAPHANDLE handle, double width, double height, double scale) {
  if (!handle || !m_pEngine || width <= 0 || height <= 0) return false;
  const CTRect<double> chart = m_pEngine->GetChartRect();
  const double w = std::min(width * scale, chart.Width()), h = std::min(height * scale, chart.Height());
  // The smaller ratio is used, so the thumbnail is filled and what exceeds it is cut off. For a 2
  // by 1.5 inch thumbnail showing 8 by 3 inches, the ratios are 4 and 2; t is 2 and the target is
  // 4 by 1.5 inches, its right half outside. The lower limit of 1 keeps a small chart from being
  // enlarged.
  const double t = std::max(1.0, std::min(w / width, h / height));
  const LONG chartW = Pixels(w, ConvertPix::AXIS_X), chartH = Pixels(h, ConvertPix::AXIS_Y);
  _BITMAPHANDLE full;
  if (L_CreateBitmap(&full, kBitmapHandleStamp, 0, chartW, chartH, 24, 1) != kImageSuccess) return false;
  if (L_CreateBitmap(handle, kBitmapHandleStamp, 0, Pixels(width, ConvertPix::AXIS_X), Pixels(height, ConvertPix::AXIS_Y),
                     24, 1) != kImageSuccess) {
    // The full-size picture already exists here and has to be released before leaving.
    L_FreeBitmap(&full);
    return false;
  }
  bool painted = false;
  if (HDC fullDC = L_CreateLeadDC(&full)) {
    {
      BorrowedDC dc(fullDC);
      CRect all(0, 0, chartW, chartH);
      FillWhite(dc, all);
      m_pEngine->DrawAll(&dc, &all, &all);
    }
    L_DeleteLeadDC(fullDC);  // the picture leaves the context before it is painted elsewhere
    if (HDC thumbDC = L_CreateLeadDC(handle)) {
      {
        BorrowedDC dc(thumbDC);
        // A small chart does not cover the whole thumbnail, so the rest must already be white.
        FillWhite(dc, CRect(0, 0, handle->m_nWidth, handle->m_nHeight));
      }
      const RECT source{0, 0, chartW, chartH};
      const RECT target{0, 0, static_cast<LONG>(chartW / t), static_cast<LONG>(chartH / t)};
      painted = L_PaintDC(thumbDC, &full, &source, nullptr, &target, nullptr, SRCCOPY) == kImageSuccess;
      L_DeleteLeadDC(thumbDC);
    }
  }
  L_FreeBitmap(&full);
  // On failure the caller's bitmap is released too; after a true answer it is the caller's to
  // free.
  if (!painted) L_FreeBitmap(handle);
  return painted;
}
