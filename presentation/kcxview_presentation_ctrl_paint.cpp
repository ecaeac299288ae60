// The control's picture for the host's draw request: nothing without a file, the status picture when
// the chart or its file is gone, else (from the second request on) a thumbnail of the current chart.
#include "app/shell/yarnlog_doc.h"
#include "core/devices/bmp_painter.h"
#include "core/devices/image_layer.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "platform/gdi/dc.h"
#include "presentation/kcxview_presentation_ctrl.h"
#include "presentation/kcxview_presentation_ids.h"

namespace {

constexpr int kFrameWidth = 4;
// Turns pixels into the inches that drawThumbnail is given.
constexpr double kScreenDpi = 96.0;

// The null brush leaves the inside of the rectangle as painted. The old pen must be selected again
// before the local pen is destroyed at the end.
void FrameBounds(CDC* pdc, const CRect& bounds) {
  CPen pen(PS_SOLID, kFrameWidth, RGB(0, 0, 0));
  CPen* oldPen = pdc->SelectObject(&pen);
  CGdiObject* oldBrush = pdc->SelectStockObject(NULL_BRUSH);
  pdc->Rectangle(bounds);
  pdc->SelectObject(oldPen);
  pdc->SelectObject(static_cast<CBrush*>(oldBrush));
}

}  // namespace

namespace showdeck {

// Draws the picture at its fixed size with its top left corner at the given point. The id selects
// only the last line of text: any id but IDB_CHART_BROKEN gives the one for a missing file. Font,
// text colour and background mode are put back, since the device context belongs to the caller.
void PaintStatusPicture(CDC* pdc, int left, int top, UINT picture) {
  const CRect whole(left, top, left + kStatusPictureWidth, top + kStatusPictureHeight);
  pdc->FillSolidRect(whole, RGB(255, 255, 255));
  pdc->FillSolidRect(left, top, kStatusPictureWidth, 48, RGB(0, 51, 102));
  const int oldMode = pdc->SetBkMode(TRANSPARENT);
  const COLORREF oldColor = pdc->SetTextColor(RGB(255, 255, 255));
  CFont banner, heading, line;
  // CreatePointFont counts in tenths of a point, so 140 is 14 points; the negative height given to
  // CreateFont below asks for a character height of 20 units instead of a cell height.
  banner.CreatePointFont(140, L"Arial", pdc);
  heading.CreateFont(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, L"Arial");
  line.CreatePointFont(90, L"Arial", pdc);
  CFont* oldFont = pdc->SelectObject(&banner);
  pdc->TextOut(left + 16, top + 12, CString(L"Vuruzudo"));
  pdc->SetTextColor(RGB(153, 0, 0));
  pdc->SelectObject(&heading);
  pdc->TextOut(left + 16, top + 96, CString(L"Chart Missing"));
  pdc->SetTextColor(RGB(0, 0, 0));
  pdc->SelectObject(&line);
  pdc->TextOut(left + 16, top + 140,
               CString(picture == IDB_CHART_BROKEN ? L"This chart no longer exists in the document file."
                                                    : L"The document file cannot be found."));
  // The local fonts are destroyed on return, so none of them may still be selected then.
  pdc->SelectObject(oldFont);
  pdc->SetTextColor(oldColor);
  pdc->SetBkMode(oldMode);
}

}  // namespace showdeck

// A status picture takes precedence over the thumbnail, which also needs the host's static image
// flag and an earlier request. Requests without a current file return before the flag is set and
// so do not count as that earlier one.
void CKCXViewPresentationCtrl::OnDraw(CDC* pdc, const CRect& bounds, const CRect&) {
  if (m_strCurrentFile.IsEmpty()) return;
  if (!DrawStatusPicture(pdc, bounds) && m_nDrawStaticImage != 0 && m_bPaintedOnce) DrawThumbnail(pdc, bounds);
  m_bPaintedOnce = true;
}

bool CKCXViewPresentationCtrl::DrawStatusPicture(CDC* pdc, const CRect& bounds) {
  if (!m_bBroken && !m_bFileMissing) return false;
  // Broken wins: the chart's file may be missing as well, but the chart was the host's question.
  const UINT picture = m_bBroken ? showdeck::IDB_CHART_BROKEN : showdeck::IDB_FILE_MISSING;
  // Centres the picture: bounds 482 wide leave 50 pixels on each side. In bounds 282 wide the
  // offset is -50, and the picture sticks out equally at both sides.
  showdeck::PaintStatusPicture(pdc, bounds.left + (bounds.Width() - showdeck::kStatusPictureWidth) / 2,
                               bounds.top + (bounds.Height() - showdeck::kStatusPictureHeight) / 2, picture);
  FrameBounds(pdc, bounds);
  return true;
}

// Finds the current chart in the cached document, selects it and lays it out, renders it into a
// bitmap and stretches that over the bounds. False means that no picture was drawn.
bool CKCXViewPresentationCtrl::DrawThumbnail(CDC* pdc, const CRect& bounds) {
  if (bounds.Width() <= 0 || bounds.Height() <= 0) return false;
  CYarnlogDoc* doc = GetCachedDocument(m_strCurrentFile);
  CChartStack* stack = doc ? doc->m_events.m_ChartStack.get() : nullptr;
  if (!stack) return false;
  // Entry 0 is left out of the search because it is the slot the selected chart is laid out in and
  // drawn from below. With a length of 4, entries 1 to 3 are tried and an index of 4 means not
  // found.
  int index = 1;
  while (index < stack->Length() && (*stack)[index].GetUniqueId() != m_nCurrentChartId) ++index;
  if (index >= stack->Length() || !doc->SelectChartByNumber(index) || !doc->RelayoutChart(0)) return false;
  CReportEngine* chart = (*stack)[0].GetActiveChart();
  if (!chart) return false;
  _BITMAPHANDLE thumbnail{};
  thumbnail.m_nStructSize = kBitmapHandleStamp;
  // Bounds of 480 by 288 pixels ask for a thumbnail of 5 by 3 inches.
  if (!BmpPainter(chart).drawThumbnail(&thumbnail, bounds.Width() / kScreenDpi, bounds.Height() / kScreenDpi, 1)) return false;
  const HDC leadDc = L_CreateLeadDC(&thumbnail);
  bool drawn = false;
  // A missing device context does not return early, because the bitmap must still be freed below.
  if (leadDc) {
    CDC source;
    source.Attach(leadDc);
    pdc->SetStretchBltMode(HALFTONE);
    drawn = pdc->StretchBlt(bounds.left, bounds.top, bounds.Width(), bounds.Height(), &source, 0, 0,
                            thumbnail.m_nWidth, thumbnail.m_nHeight, SRCCOPY);
    // Detached first, or the destructor of source would delete the context that L_DeleteLeadDC
    // releases.
    source.Detach();
    FrameBounds(pdc, bounds);
    L_DeleteLeadDC(leadDc);
  }
  L_FreeBitmap(&thumbnail);
  return drawn;
}
