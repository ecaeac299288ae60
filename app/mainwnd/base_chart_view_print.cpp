// CBaseChartView's printing: the chart goes to paper as a grid of tiles that the tiled print preview
// lays out, through the framework's print protocol; on screen the same pages show as a dotted grid.
#include <algorithm>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/frame_messages.h"
#include "app/shell/yarnlog_doc.h"
#include "core/devices/convert_pix.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/engine/report_engine.h"
#include "libs/pagequilt/disabled_print_dlg.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/win/system_metrics.h"

namespace {

// The image sizes the two kinds of tiled preview read while a job runs; one job runs at a time.
CSize g_directPrintSize;
CSize g_previewSize;

constexpr wchar_t kQueryTileDescName[] = L"01549749-AB41-4ae2-96DA-B9175404E3F5";
constexpr wchar_t kPrintCropAndPageName[] = L"23ABAEAF-B1E5-4404-B647-EB4B0F21E85D";
constexpr int kDottedPen = PS_DOT;
// The chart views' Print Setup has the number the framework gives its direct print.
constexpr UINT kPrintSetupCommand = ID_FILE_PRINT_DIRECT;
constexpr COLORREF kGridColour = 0xFFFF00, kGridGapColour = 0xFF0000;

}  // namespace

std::vector<MessageMapEntry> CBaseChartView::PrintCommandEntries() {
  return {
      msgmap::Command(ID_FILE_PRINT, &CBaseChartView::OnPrintChart),
      msgmap::Command(kPrintSetupCommand, &CBaseChartView::OnFilePrintSetup),
      msgmap::Command(ID_FILE_PRINT_PREVIEW, &CBaseChartView::OnPrintPreviewChart),
      msgmap::Update(ID_FILE_PRINT, &CBaseChartView::OnUpdatePrint),
      msgmap::Update(ID_FILE_PRINT_PREVIEW, &CBaseChartView::OnUpdatePrintPreview),
      msgmap::Command(kPublishChartCommand, &CBaseChartView::OnPublishChart),
  };
}

CSize CBaseChartView::GetChartPixelSize() {
  CReportEngine* chart = GetChart();
  if (!chart) return CSize(0, 0);
  const CTRect<double> rect = chart->GetChartRect();
  return ConvertPix::InchToPix(CTSize<double>(rect.Width(), rect.Height()), nullptr);
}

void CBaseChartView::OnPrintChart() { DoTiledPrint(GetChartPixelSize()); }

void CBaseChartView::OnPrintPreviewChart() { DoTiledPrintPreview(); }

void CBaseChartView::OnFilePrintSetup() {
  if (CWinApp* app = AfxGetApp()) app->OnFilePrintSetup();
}

void CBaseChartView::OnUpdatePrint(CCmdUI* cmdUI) {
  CYarnlogDoc* doc = GetDocument();
  cmdUI->Enable(doc && doc->CanPrint());
}

void CBaseChartView::OnUpdatePrintPreview(CCmdUI* cmdUI) { OnUpdatePrint(cmdUI); }

int CBaseChartView::DoTiledPrintPreview() {
  const int started = CTilePrintPreview::DoPrintPreview(this, 0, 256);
  if (!started) AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
  return started;
}

CTilePrintPreview* CBaseChartView::DoTiledPrint(CSize chartPixels) {
  if (m_bPageRangeReady) {
    OnFilePrint();
    return m_pDirectPrint;
  }
  g_directPrintSize = chartPixels;
  m_bPageRangeReady = true;
  m_pDirectPrint = CTilePrintPreview::StartDirectPrint(this, &g_directPrintSize);
  if (!m_pDirectPrint) {
    // No tiles are known: a later Print must try the preview again rather than print without one.
    m_bPageRangeReady = false;
    AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
  }
  return m_pDirectPrint;
}

BOOL CBaseChartView::OnPreparePrinting(CPrintInfo* info) {
  CDisabledPrintDlg::OverridePrintDialog(info);
  // A preview (the hidden one of a direct print too) only measures pages: the PDF printer is the job's.
  if (m_bPublishPdf && !info->m_bPreview && !PreparePdfPrinting(info)) return FALSE;
  return DoPreparePrinting(info);
}

void CBaseChartView::BeginChartPrinting(CDC*, CPrintInfo* info, CSize chartPixels) {
  if (info->m_bPreview) {
    g_previewSize = chartPixels;
    info->m_lpUserData = &g_previewSize;
  } else if (m_pDirectPrint) {
    info->SetMaxPage(m_pDirectPrint->GetMaxPage());
    info->SetMinPage(m_pDirectPrint->GetMinPage());
  } else {
    info->SetMaxPage(m_PrintInfo.GetMaxPage());
    // The preview counts its sheets from 0; a job's pages count from 1, or page 1 prints twice.
    info->SetMinPage(std::max(1u, m_PrintInfo.GetMinPage()));
  }
  if (m_bPublishPdf) {
    CAppOptions options;
    options.Load(GetAppIniFilePath());
    SetUpPdfProfile(m_szPdfPath, m_bOpenPdfAfter || options.m_bLaunchPdfViewer);
  } else if (IsPdfPrinterDevNames(info->m_pPD->m_pd.hDevNames)) {
    RegisterSpoolerProcessIfReady();
  }
}

void CBaseChartView::OnPrint(CDC*, CPrintInfo* info) {
  if (!info->m_bPreview) return;
  m_PrintInfo.SetMaxPage(info->GetMaxPage());
  m_PrintInfo.SetMinPage(info->GetMinPage());
  m_bPageRangeReady = true;
}

CWnd* CBaseChartView::GetTilePreview() {
  if (m_pDirectPrint) return m_pDirectPrint;
  auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  CFrameWnd* frame = main ? main->GetActiveFrame() : nullptr;
  return frame ? frame->GetActiveView() : nullptr;
}

int CBaseChartView::PrintTilePage(CDC* dc, CPrintInfo* info) {
  CBaseChartView::OnPrint(dc, info);
  CReportEngine* chart = GetChart();
  CWnd* tiles = GetTilePreview();
  if (!chart || !tiles) return 0;
  const CSize viewportExt = dc->GetViewportExt(), windowExt = dc->GetWindowExt();
  const CPoint viewportOrg = dc->GetViewportOrg(), windowOrg = dc->GetWindowOrg();

  const UINT query = pagequilt::Registered(__TPP_QUERY_TILE_DESC, kQueryTileDescName);
  const auto* tile = reinterpret_cast<const TPP_TILE_DESC*>(
      tiles->SendMessage(query, info->m_nCurPage, reinterpret_cast<LPARAM>(dc)));
  // A window that is no tiled preview answers nothing: there is no tile to print.
  if (!tile) return 0;
  CRect device = tile->rcPrintArea;
  dc->LPtoDP(&device);
  if (!info->m_bPreview) {
    dc->SetMapMode(MM_TEXT);
    CRgn clip;
    clip.CreateRectRgnIndirect(&device);
    dc->SelectClipRgn(&clip);
    clip.DeleteObject();
  }
  dc->SetMapMode(MM_ANISOTROPIC);
  dc->SetWindowExt(tile->rcWindow.right, tile->rcWindow.bottom);
  dc->SetWindowOrg(tile->rcWindow.left, tile->rcWindow.top);
  dc->SetViewportExt(tile->sizeViewportExt);
  dc->SetViewportOrg(device.left, device.top);

  const CPoint tileOrigin = dc->GetWindowOrg();
  CRect drawing = tile->rcPrintArea;
  drawing.OffsetRect(-device.left, -device.top);
  drawing.OffsetRect(tileOrigin.x, tileOrigin.y);
  CRect image = tile->rcImage;
  chart->PaintBackground(dc, &drawing, &image);
  chart->PaintForeground(dc, &drawing, &image);

  dc->SetWindowOrg(tileOrigin);
  dc->SetViewportExt(viewportExt);
  dc->SetWindowExt(windowExt);
  dc->SetViewportOrg(viewportOrg);
  dc->SetWindowOrg(windowOrg);
  // The crop marks and the number lie outside the tile: its clip would cut them away.
  if (!info->m_bPreview) dc->SelectClipRgn(nullptr);

  if (info->m_bPreview) {
    if (info->m_nCurPage == info->GetMaxPage()) {
      if (CWnd* main = GetMainWindow()) main->PostMessage(WM_REFRESH_STATUS_TEXTS, 0, 0);
    }
    return 0;
  }
  const UINT marks = pagequilt::Registered(__TPP_PRINT_CROP_AND_PAGE, kPrintCropAndPageName);
  return static_cast<int>(tiles->SendMessage(marks, info->m_nCurPage, reinterpret_cast<LPARAM>(dc)));
}

void CBaseChartView::OnEndPrinting(CDC*, CPrintInfo* info) {
  if (m_pDirectPrint) {
    CTilePrintPreview::EndDirectPrint(m_pDirectPrint);
    m_pDirectPrint = nullptr;
    m_bPageRangeReady = false;
  }
  if (info->m_bPreview) m_bPageRangeReady = false;
  if (m_bPublishPdf) RestorePdfProfile();
  m_bPublishPdf = false;
  m_bOpenPdfAfter = false;
  if (m_hPdfDevNames) {
    GlobalFree(m_hPdfDevNames);
    m_hPdfDevNames = nullptr;
  }
  if (m_hSavedDevNames) {
    info->m_pPD->m_pd.hDevNames = m_hSavedDevNames;
    m_hSavedDevNames = nullptr;
  }
  if (CWnd* main = GetMainWindow()) main->SendMessage(WM_RELAYOUT, 1, 0);
}

void CBaseChartView::DrawPageGrid(CDC* dc, const CTRect<double>& chart, const CRect& drawing) {
  CYarnlogDoc* doc = GetDocument();
  if (!doc) return;
  CTSize<double> page;
  doc->GetPrintableAreaInches(page.cx, page.cy);
  if (page.cx <= 0 || page.cy <= 0) return;
  const CSize pages = CountPages(page, chart);
  const CTRect<double> area = ConvertPix::PixToInch(drawing, dc);
  // The chart draws relative to the drawing rectangle's top-left, and so do its page boundaries.
  const auto pixelX = [&](double inches) {
    return static_cast<int>(ConvertPix::InchToPix(inches - area.left, dc, ConvertPix::AXIS_X));
  };
  const auto pixelY = [&](double inches) {
    return static_cast<int>(ConvertPix::InchToPix(inches - area.top, dc, ConvertPix::AXIS_Y));
  };
  const double pagesRight = pages.cx * page.cx, pagesBottom = pages.cy * page.cy;

  // Beyond the last page there is nothing to print: the workspace shows there, under the last
  // boundaries, which lie on its edge.
  const COLORREF workspace = GetSysColor(COLOR_APPWORKSPACE);
  const int width = drawing.Width(), height = drawing.Height();
  const int lastColumn = pixelX(pagesRight), lastRow = pixelY(pagesBottom);
  if (lastColumn < width) dc->FillSolidRect(lastColumn, 0, width - lastColumn, height, workspace);
  if (lastRow < height) dc->FillSolidRect(0, lastRow, width, height - lastRow, workspace);

  CPen dotted(kDottedPen, 1, kGridColour);
  CPen* oldPen = dc->SelectObject(&dotted);
  const COLORREF oldBackground = dc->SetBkColor(kGridGapColour);
  const int left = pixelX(std::min(area.left, 0.0)), right = pixelX(std::min(area.right, pagesRight));
  const int top = pixelY(std::min(area.top, 0.0)), bottom = pixelY(std::min(area.bottom, pagesBottom));
  for (double y = chart.top + page.cy;; y += page.cy) {
    if (y >= area.top && y <= area.bottom) CGdiPlus::DrawLine(dc, left, pixelY(y), right, pixelY(y));
    if (y >= chart.bottom) break;
  }
  for (double x = chart.left + page.cx;; x += page.cx) {
    if (x >= area.left && x <= area.right) CGdiPlus::DrawLine(dc, pixelX(x), top, pixelX(x), bottom);
    if (x >= chart.right) break;
  }
  dc->SetBkColor(oldBackground);
  dc->SelectObject(oldPen);
}
