// CBaseChartView's zoom: the view's mapping, the eleven zoom steps, fitting the chart to the window
// and the zoom commands with their menu marks.
#include <cmath>

#include <wx/menu.h>

#include "app/mainwnd/base_chart_view.h"
#include "core/devices/convert_pix.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/win_app.h"
#include "platform/win/system_metrics.h"

const CBaseChartView::ZoomStep CBaseChartView::kZoomTable[kZoomSteps] = {
    {0.25, 12941}, {0.33, 13285}, {0.5, 12940}, {0.66, 13286}, {0.75, 12939}, {1.0, 12938},
    {1.25, 13287}, {1.5, 13183},  {2.0, 12937}, {3.0, 13288},  {4.0, 12936},
};

namespace {

// A zoom change this small is no change.
constexpr double kZoomTolerance = 0.005;
// A zoom this near a step shows that step's mark.
constexpr double kStepTolerance = 0.009;
// A client area under 50 pixels either way keeps its zoom.
constexpr double kSmallClient = 0.02;

// The zoom menu: the last submenu of the main window's third menu; null when there is none.
wxMenu* ZoomMenu() {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
  if (!bar || bar->GetMenuCount() < 3) return nullptr;
  wxMenu* third = bar->GetMenu(2);
  wxMenu* last = nullptr;
  for (wxMenuItem* item : third->GetMenuItems()) {
    if (item->IsSubMenu()) last = item->GetSubMenu();
  }
  return last;
}

}  // namespace

void CBaseChartView::PrepareChartDC(CDC* dc) {
  const int x = dc->GetDeviceCaps(LOGPIXELSX), y = dc->GetDeviceCaps(LOGPIXELSY);
  const double z = m_dZoom;
  dc->SetMapMode(MM_ANISOTROPIC);
  dc->SetWindowExt(x, y);
  // Extents in hundredths below 100 % (tenths above) keep small zooms from rounding to nothing.
  const double f = z < 1 ? 100 : 10;
  // Both directions scale by the horizontal resolution, so a circle stays one on a screen whose
  // resolutions differ.
  const int viewport = static_cast<int>(x * f * z);
  dc->SetViewportExt(viewport, viewport);
  dc->SetWindowExt(static_cast<int>(x * f), static_cast<int>(y * f));
  const CPoint origin = ConvertPix::InchToPix(m_ptOrigin, dc);
  dc->SetViewportOrg(-static_cast<int>(origin.x * z), -static_cast<int>(origin.y * z));
}

double CBaseChartView::SetZoom(double zoom) {
  const double previous = m_dZoom;
  if (zoom <= 0 || std::fabs(zoom - m_dZoom) <= kZoomTolerance) return previous;
  CRect client;
  GetClientRect(&client);
  if (kSmallClient * client.Width() < 1 || kSmallClient * client.Height() < 1) return previous;
  m_dZoom = zoom;
  ApplyZoomToWindow();
  return previous;
}

void CBaseChartView::ApplyZoomToWindow() {
  if (!m_hWnd) return;
  m_bZoomResizing = true;
  RecalcScrollSizes();
  m_bZoomResizing = false;
  Invalidate(TRUE);
}

void CBaseChartView::OnZoomCommand(UINT id) {
  if (id != kFitToWindowCommand) m_bFitToWindow = false;
  if (id == kFitToWindowCommand) {
    ZoomToFit();
    return;
  }
  for (const ZoomStep& step : kZoomTable) {
    if (step.command == id) SetZoom(step.factor);
  }
}

void CBaseChartView::ZoomToFit() {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  const CTRect<double> rect = chart->GetChartRect();
  FitSizeToWindow(rect.Width(), rect.Height());
}

void CBaseChartView::FitSizeToWindow(double width, double height) {
  // A chart without an extent has no zoom that fits it.
  if (!(width > 0) || !(height > 0)) return;
  CRect client;
  GetClientRect(&client);
  // Room for bars that are not there yet, so the fit still holds once they appear.
  if (!(GetStyle() & WS_HSCROLL)) client.bottom -= GetSystemMetrics(SM_CYHSCROLL) + 1;
  if (!(GetStyle() & WS_VSCROLL)) client.right -= GetSystemMetrics(SM_CXVSCROLL) + 1;
  const CTRect<double> inches = ConvertPix::PixToInch(client, nullptr);
  SetZoom(std::min(inches.Width() / width, inches.Height() / height));
  m_bFitToWindow = true;
}

int CBaseChartView::FindZoomStep(UINT command) const {
  int nearest = 0;
  for (int i = 1; i < kZoomSteps; ++i) {
    // Strictly nearer only: on a tie the lower step counts.
    if (std::fabs(kZoomTable[i].factor - m_dZoom) < std::fabs(kZoomTable[nearest].factor - m_dZoom)) nearest = i;
  }
  const int step = nearest + (command == kZoomInCommand ? 1 : -1);
  return step >= 0 && step < kZoomSteps ? step : -1;
}

int CBaseChartView::FindZoomIndex() const {
  for (int i = 0; i < kZoomSteps; ++i) {
    if (std::fabs(kZoomTable[i].factor - m_dZoom) <= kStepTolerance) return i;
  }
  return -1;
}

void CBaseChartView::OnZoomInOut(UINT id) {
  const int step = FindZoomStep(id);
  if (step < 0) return;
  m_bFitToWindow = false;
  SetZoom(kZoomTable[step].factor);
}

void CBaseChartView::OnUpdateZoomInOut(CCmdUI* cmdUI) { cmdUI->Enable(FindZoomStep(cmdUI->m_nID) >= 0); }

void CBaseChartView::OnUpdateZoomCommand(CCmdUI*) {
  wxMenu* menu = ZoomMenu();
  if (!menu) return;
  CMenu zoom;
  zoom.Attach(menu, false);
  for (int i = 0; i < zoom.GetMenuItemCount(); ++i) zoom.CheckMenuItem(zoom.GetMenuItemID(i), MF_UNCHECKED);
  const int index = FindZoomIndex();
  zoom.CheckMenuItem(m_bFitToWindow || index < 0 ? kFitToWindowCommand : kZoomTable[index].command, MF_CHECKED);
}

void CBaseChartView::ResetZoomAndScroll() {
  HideEventPopup();
  SetZoom(1.0);
  m_ptScroll = CPoint(0, 0);
  UpdateBars();
  Invalidate(TRUE);
  SetOrigin(CTPoint<double>(0, 0));
}
