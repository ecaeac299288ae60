// The print preview window and its DC.
#include "platform/mfc/preview_view.h"

#include <algorithm>

#include "platform/gdi/image_target.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/print_job.h"
#include "platform/mfc/win_app.h"

VZ_IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

namespace {

// The printer page's measures over a cairo context scaled and moved onto the screen picture.
class PreviewTarget : public gdi::Target {
 public:
  PreviewTarget(cairo_surface_t* screen, const gdi::DeviceCaps& caps, double scale, CPoint offset)
      : m_caps(caps), m_cr(cairo_create(screen)) {
    cairo_translate(m_cr, offset.x, offset.y);
    cairo_scale(m_cr, scale, scale);
  }
  ~PreviewTarget() override { cairo_destroy(m_cr); }
  PreviewTarget(const PreviewTarget&) = delete;
  PreviewTarget& operator=(const PreviewTarget&) = delete;

  cairo_t* Context() override { return m_cr; }
  const gdi::DeviceCaps& Caps() const override { return m_caps; }

 private:
  gdi::DeviceCaps m_caps;
  cairo_t* m_cr;
};

constexpr int kGap = 8;  // screen pixels around and between pages

}  // namespace

CPreviewDC::CPreviewDC(cairo_surface_t* screen, const gdi::DeviceCaps& printer, double scale, CPoint offset)
    : m_dScale(scale), m_ptOffset(offset) {
  CreateOnTarget(std::make_shared<PreviewTarget>(screen, printer, scale, offset));
  m_bPrinting = TRUE;
}

CPreviewDC::~CPreviewDC() { DeleteDC(); }

const CMessageMap* CPreviewView::GetThisMessageMap() {
  static const CMessageMap map{CScrollView::GetThisMessageMap(),
                               {
                                   msgmap::Command(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose),
                                   msgmap::Command(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint),
                               }};
  return &map;
}

CPreviewView::CPreviewView() : m_printerCaps(mfc_detail::PdfPageCaps()) {}
CPreviewView::~CPreviewView() = default;

BOOL CPreviewView::SetPrintView(CView* printView) {
  if (!printView) return FALSE;
  m_pPrintView = printView;
  m_pPreviewInfo = std::make_unique<CPrintInfo>();
  m_pPreviewInfo->m_bPreview = TRUE;
  if (!printView->OnPreparePrinting(m_pPreviewInfo.get())) return FALSE;
  // The pages take the application's printer's measures when it has one.
  m_dcPrint.DeleteDC();
  if (CWinApp* app = AfxGetApp(); app && app->GetPrinterDeviceDefaults(&m_pPreviewInfo->m_pPD->m_pd) && app->CreatePrinterDC(m_dcPrint)) {
    m_printerCaps.width = m_dcPrint.GetDeviceCaps(HORZRES);
    m_printerCaps.height = m_dcPrint.GetDeviceCaps(VERTRES);
    m_printerCaps.dpiX = m_dcPrint.GetDeviceCaps(LOGPIXELSX);
    m_printerCaps.dpiY = m_dcPrint.GetDeviceCaps(LOGPIXELSY);
    m_printerCaps.physicalWidth = m_dcPrint.GetDeviceCaps(PHYSICALWIDTH);
    m_printerCaps.physicalHeight = m_dcPrint.GetDeviceCaps(PHYSICALHEIGHT);
    m_printerCaps.physicalOffsetX = m_dcPrint.GetDeviceCaps(PHYSICALOFFSETX);
    m_printerCaps.physicalOffsetY = m_dcPrint.GetDeviceCaps(PHYSICALOFFSETY);
  }
  m_sizePrinterPPI = CSize(m_printerCaps.dpiX, m_printerCaps.dpiY);
  m_nCurrentPage = std::max<UINT>(1, m_pPreviewInfo->GetMinPage());
  gdi::ImageTarget scratch(1, 1);
  CPreviewDC dc(scratch.Surface(), m_printerCaps, 1.0, CPoint());
  printView->OnBeginPrinting(&dc, m_pPreviewInfo.get());
  return TRUE;
}

CRect CPreviewView::PageRect(UINT index, double* scale) {
  CRect client;
  GetClientRect(&client);
  const double fit = std::min(static_cast<double>(client.Height() - 2 * kGap) / m_printerCaps.height,
                              static_cast<double>(client.Width() - (m_nPages + 1) * kGap) / m_nPages / m_printerCaps.width);
  *scale = std::max(fit, 0.01);
  const int width = static_cast<int>(m_printerCaps.width * *scale), height = static_cast<int>(m_printerCaps.height * *scale);
  const int left = kGap + static_cast<int>(index) * (width + kGap);
  return {left, kGap, left + width, kGap + height};
}

void CPreviewView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(128, 128, 128));
  std::shared_ptr<gdi::ImageTarget> screen = GetBackBuffer();
  if (!m_pPrintView || !m_pPreviewInfo || !screen) return;
  for (UINT i = 0; i < m_nPages; ++i) {
    const UINT page = m_nCurrentPage + i;
    if (page > m_pPreviewInfo->GetMaxPage()) break;
    double scale = 1;
    const CRect sheet = PageRect(i, &scale);
    dc->FillSolidRect(&sheet, RGB(255, 255, 255));
    m_pPreviewInfo->m_nCurPage = page;
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    CPreviewDC pageDC(screen->Surface(), m_printerCaps, scale, sheet.TopLeft());
    m_pPrintView->OnPrepareDC(&pageDC, m_pPreviewInfo.get());
    if (!m_pPreviewInfo->m_bContinuePrinting) break;
    CRect area(0, 0, m_printerCaps.width, m_printerCaps.height);
    pageDC.DPtoLP(&area);
    m_pPreviewInfo->m_rectDraw = area;
    m_pPrintView->OnPrint(&pageDC, m_pPreviewInfo.get());
  }
}

void CPreviewView::OnPreviewClose() {
  m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
  gdi::ImageTarget scratch(1, 1);
  CPreviewDC dc(scratch.Surface(), m_printerCaps, 1.0, CPoint());
  // The original view ends the preview; this window goes with it.
  m_pOrigView->OnEndPrintPreview(&dc, m_pPreviewInfo.get(), CPoint(), this);
}

void CPreviewView::OnPreviewPrint() {
  CView* printView = m_pPrintView;
  OnPreviewClose();
  if (printView) printView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}
