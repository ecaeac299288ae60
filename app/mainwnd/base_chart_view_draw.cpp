// CBaseChartView's drawing: the chart is drawn whole into the view's back buffer, and only the part the
// paint needs is copied to the paint context.
#include "app/mainwnd/base_chart_view.h"
#include "core/devices/bmp_painter.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"

void CBaseChartView::CreateBackBuffer() {
  DeleteBackBuffer();
  CRect client;
  GetClientRect(&client);
  // An empty client area leaves the view without a back buffer.
  BmpPainter::Create32BitDIBSection(m_BackBuffer, client.Width(), client.Height());
  if (!m_BackBuffer.GetSafeHandle()) return;
  // Selected once for the buffer's life: selecting a bitmap hands its pixels to the drawing surface and
  // back, which costs several times a chart's whole drawing at every paint.
  m_BackBufferDC.CreateCompatibleDC(nullptr);
  m_pBufferDCBitmap = m_BackBufferDC.SelectObject(&m_BackBuffer);
}

void CBaseChartView::DeleteBackBuffer() {
  if (m_BackBufferDC.GetSafeHdc()) {
    if (m_pBufferDCBitmap) m_BackBufferDC.SelectObject(m_pBufferDCBitmap);
    m_BackBufferDC.DeleteDC();
  }
  m_pBufferDCBitmap = nullptr;
  if (m_BackBuffer.GetSafeHandle()) m_BackBuffer.DeleteObject();
}

CRect CBaseChartView::CopiedArea(const CRect& clip, double zoom) {
  CRect area = clip;
  // Above 100 % a chart pixel covers several screen pixels: the neighbours of the clip box's edge
  // pixels come along, so no seam shows where two paints meet.
  if (zoom > 1.0) area.InflateRect(static_cast<int>(zoom), static_cast<int>(zoom));
  return area;
}

void CBaseChartView::OnDraw(CDC* dc) {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  const int saved = dc->SaveDC();
  const CTSize<double> sizeBefore = chart->GetSize();
  CRect client;
  GetClientRect(&client);
  CRect clip;
  if (dc->GetClipBox(&clip) <= NULLREGION) {
    dc->RestoreDC(saved);
    return;
  }
  PrepareChartDC(dc);

  // The memory context that holds the back buffer; without a buffer, one holding nothing of the view's.
  CDC spare;
  if (!m_BackBufferDC.GetSafeHdc()) spare.CreateCompatibleDC(dc);
  CDC& memory = m_BackBufferDC.GetSafeHdc() ? m_BackBufferDC : spare;
  const int unprepared = memory.SaveDC();
  memory.FillSolidRect(&client, RGB(255, 255, 255));
  PrepareChartDC(&memory);

  if (m_hWnd) {
    CRect drawing = client;
    const CPoint paintOrigin = dc->GetViewportOrg();
    drawing.OffsetRect(-paintOrigin.x, -paintOrigin.y);
    if (!clip.IsRectEmpty() && AfxGetApp()) {
      // The chart draws its rectangle's top-left at the context's origin: the drawing rectangle, in the
      // chart's logical pixels, says which part that is.
      const CPoint prepared = memory.SetViewportOrg(0, 0);
      memory.DPtoLP(&drawing);
      chart->DrawAll(&memory, &drawing, &drawing);
      DrawBreakHighlight(&memory);
      // The selection's marks lie above the chart, where the view's prepared mapping puts them.
      memory.SetViewportOrg(prepared);
      DrawSelectionMarks(&memory);
    }
    // The page boundaries lie over the chart and its marks, where the chart itself was drawn.
    memory.SetViewportOrg(0, 0);
    DrawPageGrid(&memory, chart->GetChartRect(), drawing);
  }

  dc->RestoreDC(saved);
  dc->SetViewportOrg(0, 0);
  // The back buffer's pixels go over one for one, whatever the chart's mapping.
  memory.RestoreDC(unprepared);
  // The hover icons lie above the chart, its marks and the page grid.
  if (m_hWnd) DrawHoverIcons(dc, m_BackBufferDC.GetSafeHdc() ? &m_BackBuffer : nullptr, client);
  // The clip box read above lies in the scrolled view's coordinates; the copy needs the window's.
  CRect shown;
  if (dc->GetClipBox(&shown) > NULLREGION) {
    const CRect area = CopiedArea(shown, m_dZoom);
    dc->BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, area.left, area.top, SRCCOPY);
  }

  const CTSize<double> sizeAfter = chart->GetSize();
  if (sizeAfter.cx != sizeBefore.cx || sizeAfter.cy != sizeBefore.cy) {
    m_pHitIndex.reset();
    // The scroll bars follow a chart that grew or shrank while it drew: the view's own size handling
    // counts its pages again.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  }
}
