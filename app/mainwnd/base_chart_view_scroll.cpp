// CBaseChartView's scrolling: the scroll range over whole pages, scrolling the chart's origin, and the
// conversions between client pixels, logical pixels, chart inches and scroll positions.
#include <algorithm>
#include <cmath>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/devices/convert_pix.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/message_ids.h"

namespace {

// The scroll range's limit in each direction.
constexpr LONG kMaxScroll = 0x7FFF;
// The range reaches this far past the last page.
constexpr LONG kPastLastPage = 10;
// Far below a pixel, far above a double's rounding of a chart's inches.
constexpr double kInchRounding = 1e-9;
// Without a document the page is the one charts are laid out for without a printer.
constexpr double kNoDocumentWidth = 7.5, kNoDocumentHeight = 10.0;

// A window DC and the screen's memory DC share the screen's resolution; the conversions use the latter,
// so converting never draws on the window.
class ScreenDC : public CDC {
 public:
  ScreenDC() { CreateCompatibleDC(nullptr); }
};

// The pixels of whole pages plus the margin past the last, unzoomed.
CSize PagePixels(CSize pages, const CTSize<double>& page) {
  return CSize(ConvertPix::InchToPix(pages.cx * page.cx, nullptr, ConvertPix::AXIS_X) + kPastLastPage,
               ConvertPix::InchToPix(pages.cy * page.cy, nullptr, ConvertPix::AXIS_Y) + kPastLastPage);
}

}  // namespace

CSize CBaseChartView::CountPages(const CTSize<double>& page, const CTRect<double>& chart) {
  const CTSize<double> pixel = ConvertPix::PixToInch(CSize(1, 1), nullptr);
  auto count = [](double length, double pageLength, double onePixel) {
    if (!(pageLength > 0)) return LONG{0};
    LONG pages = static_cast<LONG>(std::floor(length / pageLength));
    // A remainder that is a pixel but for the rounding of its inches still counts as a pixel.
    if (std::fmod(length, pageLength) >= onePixel - kInchRounding) ++pages;
    return pages;
  };
  return CSize(count(chart.Width(), page.cx, pixel.cx), count(chart.Height(), page.cy, pixel.cy));
}

CTSize<double> CBaseChartView::DocumentPageSize() const {
  CYarnlogDoc* doc = GetDocument();
  if (!doc) return CTSize<double>(kNoDocumentWidth, kNoDocumentHeight);
  double width = 0, height = 0;
  doc->GetPrintableAreaInches(width, height);
  return CTSize<double>(width, height);
}

CSize CBaseChartView::ZoomedSize(CSize logical) {
  ScreenDC dc;
  PrepareChartDC(&dc);
  dc.LPtoDP(&logical);
  return CSize(std::abs(logical.cx), std::abs(logical.cy));
}

CSize CBaseChartView::GetScrollLimits() const {
  CRect client;
  GetClientRect(&client);
  return CSize(std::max(LONG{0}, static_cast<LONG>(m_totalDev.cx - client.Width())),
               std::max(LONG{0}, static_cast<LONG>(m_totalDev.cy - client.Height())));
}

void CBaseChartView::UpdateScrollSizes(CSize pages) {
  m_ptDocOnScreen = GetDocumentOriginOnScreen();
  if (!GetDocument()) return;
  const CSize total = ZoomedSize(PagePixels(pages, DocumentPageSize()));
  SetScrollSizes(MM_TEXT, CSize(std::min(total.cx, kMaxScroll), std::min(total.cy, kMaxScroll)));
}

void CBaseChartView::RecalcScrollSizes() {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

BOOL CBaseChartView::ScrollChart(const CTRect<double>& chart, CSize offset, BOOL doScroll) {
  if (offset.cx == 0 && offset.cy == 0) return TRUE;
  if (!(GetStyle() & WS_HSCROLL)) offset.cx = 0;
  if (!(GetStyle() & WS_VSCROLL)) offset.cy = 0;
  const CSize limit = GetScrollLimits();
  const CPoint next(std::clamp(static_cast<LONG>(m_ptScroll.x + offset.cx), LONG{0}, static_cast<LONG>(limit.cx)),
                    std::clamp(static_cast<LONG>(m_ptScroll.y + offset.cy), LONG{0}, static_cast<LONG>(limit.cy)));
  if (!doScroll || !IsWindowVisible()) return TRUE;

  CRect client;
  GetClientRect(&client);
  const CSize total = ZoomedSize(PagePixels(CountPages(DocumentPageSize(), chart), DocumentPageSize()));
  const CSize extent(total.cx - client.Width(), total.cy - client.Height());
  const bool moved = next != m_ptScroll;
  if (m_bZoomResizing || moved) Invalidate(TRUE);

  // The position's share of its limit is the origin's share of the zoomed extent, unzoomed to inches.
  auto device = [this](LONG position, LONG positionLimit, LONG length) {
    if (positionLimit == 0) return 0.0;
    const LONG zoomed = static_cast<LONG>(static_cast<double>(position) / positionLimit * length);
    return static_cast<double>(static_cast<LONG>(zoomed / m_dZoom));
  };
  CTPoint<double> origin;
  ConvertPix::PixToInch(nullptr, CTPoint<double>(device(next.x, limit.cx, extent.cx), device(next.y, limit.cy, extent.cy)),
                        origin);
  if (moved) {
    m_ptScroll = next;
    UpdateBars();
    // The hovered event moved away from the cursor; a pinned popup follows the document at the repaint.
    CancelEventHover();
    CloseHoverMenu();
  }
  SetOrigin(origin);
  return TRUE;
}

CPoint CBaseChartView::ClientToLogical(CPoint client) {
  ScreenDC dc;
  PrepareChartDC(&dc);
  dc.DPtoLP(&client);
  return client;
}

CTPoint<double> CBaseChartView::ClientToChartPoint(CPoint client) {
  return ConvertPix::PixToInch(ClientToLogical(client), nullptr);
}

CTRect<double> CBaseChartView::ClientRectToChartRect(const CRect& client) {
  const CTPoint<double> topLeft = ClientToChartPoint(client.TopLeft());
  const CTPoint<double> bottomRight = ClientToChartPoint(client.BottomRight());
  return CTRect<double>(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

CPoint CBaseChartView::ChartPointToClient(const CTPoint<double>& chart) {
  ScreenDC dc;
  PrepareChartDC(&dc);
  CPoint point = ConvertPix::InchToPix(chart, nullptr);
  dc.LPtoDP(&point);
  return point;
}

CRect CBaseChartView::ChartRectToClient(const CTRect<double>& chart) {
  const CPoint topLeft = ChartPointToClient(CTPoint<double>(chart.left, chart.top));
  const CPoint bottomRight = ChartPointToClient(CTPoint<double>(chart.right, chart.bottom));
  return CRect(topLeft, bottomRight);
}

CTRect<double> CBaseChartView::GetVisibleChartRect() {
  CRect client;
  GetClientRect(&client);
  return ClientRectToChartRect(client);
}

CPoint CBaseChartView::ClientToDocPixels(CPoint client) const {
  const CPoint origin = ConvertPix::InchToPix(m_ptOrigin, nullptr);
  return CPoint(static_cast<LONG>(origin.x * m_dZoom) + client.x, static_cast<LONG>(origin.y * m_dZoom) + client.y);
}

CPoint CBaseChartView::GetDocumentOriginOnScreen() const {
  CPoint topLeft(0, 0);
  if (m_hWnd) ClientToScreen(&topLeft);
  return CPoint(topLeft.x - m_ptScroll.x, topLeft.y - m_ptScroll.y);
}

CPoint CBaseChartView::ChartPointToScrollPos(const CTPoint<double>& chart) {
  const CSize limit = GetScrollLimits();
  CReportEngine* engine = GetChart();
  const CTSize<double> size = engine ? engine->GetSize() : CTSize<double>(0, 0);
  auto position = [](LONG maximum, double coordinate, double length) {
    return maximum != 0 && length != 0 ? static_cast<LONG>(maximum * coordinate / length) : LONG{0};
  };
  return CPoint(position(limit.cx, chart.x, size.cx), position(limit.cy, chart.y, size.cy));
}

CTPoint<double> CBaseChartView::ScrollPosToChartPoint(CPoint scroll) {
  const CSize limit = GetScrollLimits();
  CReportEngine* engine = GetChart();
  const CTSize<double> size = engine ? engine->GetSize() : CTSize<double>(0, 0);
  auto coordinate = [](LONG maximum, LONG position, double length) {
    return maximum != 0 ? position * length / maximum : 0.0;
  };
  return CTPoint<double>(coordinate(limit.cx, scroll.x, size.cx), coordinate(limit.cy, scroll.y, size.cy));
}
