// The print preview window: its pages' places, their drawing through the preview DC, and Close.
#include "platform/mfc/preview_view.h"

#include <algorithm>

#include "platform/gdi/image_target.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/print_job.h"
#include "platform/mfc/win_app.h"
#include "platform/win/mul_div.h"

// Shows a print view's pages on the screen by having that view print them onto a preview DC that
// measures on the printer. SetPrintView comes first: it gets the page range, makes the printer DC
// and then lays the preview DC over it. OnDraw then walks the shown pages, places a page when it
// is first needed through PositionPage and SetScaledSize, and runs the view's OnPrepareDC and
// OnPrint for it. Closing hands the preview's objects to the original view, which ends the
// preview.
VZ_IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

namespace {

// A page's measures without a printer behind them: drawing on it is kept nowhere.
class PageCapsTarget : public gdi::Target {
 public:
  explicit PageCapsTarget(const gdi::DeviceCaps& caps) : m_caps(caps) {}
  cairo_t* Context() override { return m_scratch.Context(); }
  const gdi::DeviceCaps& Caps() const override { return m_caps; }

 private:
  gdi::DeviceCaps m_caps;
  // One pixel is enough, since the context only has to exist; the page's size and resolution come
  // from m_caps.
  gdi::ImageTarget m_scratch{1, 1};
};

constexpr int kGap = 8;  // screen pixels around and between pages
constexpr int kScreenPpi = 96;

}  // namespace

const CMessageMap* CPreviewView::GetThisMessageMap() {
  static const CMessageMap map{CScrollView::GetThisMessageMap(),
                               {
                                   msgmap::Command(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose),
                                   msgmap::Command(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint),
                               }};
  return &map;
}

CPreviewView::CPreviewView() : m_pageInfoArray(2) {
  // Pointing at the vector's own data is what makes UsesOwnPageInfo true, and m_nMaxPages has to
  // match the array behind the pointer.
  m_pPageInfo = m_pageInfoArray.data();
  m_nMaxPages = 2;
}

CPreviewView::~CPreviewView() = default;

BOOL CPreviewView::SetPrintView(CView* printView) {
  if (!printView) return FALSE;
  m_pPrintView = printView;
  m_pPreviewInfo = std::make_unique<CPrintInfo>();
  m_pPreviewInfo->m_bPreview = TRUE;
  if (!printView->OnPreparePrinting(m_pPreviewInfo.get())) return FALSE;
  // The pages take the application's printer's measures when it has one, else a PDF page's.
  m_dcPrint.DeleteDC();
  CWinApp* app = AfxGetApp();
  if (!app || !app->GetPrinterDeviceDefaults(&m_pPreviewInfo->m_pPD->m_pd) || !app->CreatePrinterDC(m_dcPrint))
    m_dcPrint.CreateOnTarget(std::make_shared<PageCapsTarget>(mfc_detail::PdfPageCaps()));
  m_sizePrinterPPI = CSize(m_dcPrint.GetDeviceCaps(LOGPIXELSX), m_dcPrint.GetDeviceCaps(LOGPIXELSY));
  m_pPreviewDC = std::make_unique<CPreviewDC>();
  // The attribute context is borrowed from m_dcPrint, so that DC must be made before this line and
  // outlive the preview DC.
  m_pPreviewDC->SetAttribDC(m_dcPrint.m_hAttribDC);
  // OnPreparePrinting has set the range by now; a minimum page of 0 still starts at page 1.
  m_nCurrentPage = std::max<UINT>(1, m_pPreviewInfo->GetMinPage());
  // Marks the records as not placed, so the next OnDraw computes them from the new printer's
  // measures.
  for (UINT i = 0; i < m_nMaxPages; ++i) m_pPageInfo[i].sizeScaleRatio.cx = 0;
  printView->OnBeginPrinting(m_pPreviewDC.get(), m_pPreviewInfo.get());
  return TRUE;
}

// The result is negative when the client area is narrower than two gaps; CalcScaleRatio raises
// such sides to 1.
CSize CPreviewView::CalcPageDisplaySize() {
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  return CSize(client.Width() - 2 * kGap, client.Height() - 2 * kGap);
}

CSize CPreviewView::CalcScaleRatio(CSize screen, CSize actual) const {
  // An empty page gets 1/1, which keeps the denominator usable and the numerator off 0, the mark
  // for "not placed".
  if (actual.cx <= 0 || actual.cy <= 0) return CSize(1, 1);
  screen.cx = std::max<LONG>(screen.cx, 1);
  screen.cy = std::max<LONG>(screen.cy, 1);
  // The tighter direction decides.
  if (int64_t(screen.cx) * actual.cy < int64_t(screen.cy) * actual.cx) return CSize(screen.cx, actual.cx);
  return CSize(screen.cy, actual.cy);
}

void CPreviewView::PositionPage(UINT page) {
  const CSize display = CalcPageDisplaySize();
  const int pages = static_cast<int>(std::max<UINT>(m_nPages, 1));
  PAGE_INFO& info = m_pPageInfo[page];
  // Printer pixels become screen pixels at 96 per inch: the PDF page's 2550 x 3300 at 300 per inch
  // gives 816 x 1056.
  info.sizeUnscaled = CSize(MulDiv(m_dcPrint.GetDeviceCaps(HORZRES), kScreenPpi, std::max<LONG>(m_sizePrinterPPI.cx, 1)),
                            MulDiv(m_dcPrint.GetDeviceCaps(VERTRES), kScreenPpi, std::max<LONG>(m_sizePrinterPPI.cy, 1)));
  // The pages share the width left after the gaps between them. With a display of 1000 x 800 and
  // two pages, each gets (1000 - 8) / 2 = 496 x 800; for an 816 x 1056 page the width is tighter,
  // so the ratio is 496/816.
  info.sizeZoomOutRatio = CalcScaleRatio(CSize((display.cx - (pages - 1) * kGap) / pages, display.cy), info.sizeUnscaled);
  SetScaledSize(page);
}

void CPreviewView::SetScaledSize(UINT page) {
  PAGE_INFO& info = m_pPageInfo[page];
  info.sizeScaleRatio = info.sizeZoomOutRatio;
  const CSize ratio = info.sizeScaleRatio;
  // Both sides use the one ratio, which keeps the proportions: at 496/816 a page of 816 x 1056
  // becomes 496 x 642, and page 1 starts at 8 + 504 = 512.
  const int width = MulDiv(info.sizeUnscaled.cx, ratio.cx, ratio.cy), height = MulDiv(info.sizeUnscaled.cy, ratio.cx, ratio.cy);
  const int left = kGap + static_cast<int>(page) * (width + kGap);
  info.rectScreen = CRect(left, kGap, left + width, kGap + height);
}

void CPreviewView::OnDisplayPageNumber(UINT page, UINT pagesDisplayed) {
  if (pagesDisplayed <= 1) m_strPageNumber.Format(L"Page %u", page);
  else m_strPageNumber.Format(L"Pages %u-%u", page, page + pagesDisplayed - 1);
}

void CPreviewView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(128, 128, 128));
  // After a SetPrintView that returned FALSE there may be no preview DC, and only the grey
  // background is painted.
  if (!m_pPrintView || !m_pPreviewInfo || !m_pPreviewDC) return;
  if (UsesOwnPageInfo() && m_pageInfoArray.size() < m_nPages) {
    m_pageInfoArray.resize(m_nPages);
    // The resize may move the records, so the pointer is taken again at once; a derived class's
    // own array is left alone.
    m_pPageInfo = m_pageInfoArray.data();
    m_nMaxPages = m_nPages;
  }
  const CPoint origin = dc->GetViewportOrg();
  for (UINT i = 0; i < std::min(m_nPages, m_nMaxPages); ++i) {
    const UINT page = m_nCurrentPage + i;
    if (page > m_pPreviewInfo->GetMaxPage()) break;
    // The view's OnPrepareDC may change the mapping on this context; saving it here lets each page
    // start from the same state.
    const int saved = m_dcPrint.SaveDC();
    m_pPreviewDC->SetOutputDC(dc->m_hDC);
    m_pPreviewInfo->m_nCurPage = page;
    // Set anew for each page, because OnPrepareDC clears it to say that the pages have ended.
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    m_pPrintView->OnPrepareDC(m_pPreviewDC.get(), m_pPreviewInfo.get());
    const bool more = m_pPreviewInfo->m_bContinuePrinting != FALSE;
    if (more) {
      CRect area(0, 0, m_pPreviewDC->GetDeviceCaps(HORZRES), m_pPreviewDC->GetDeviceCaps(VERTRES));
      // Must follow OnPrepareDC, so that the area comes out in the logical units the view has just
      // chosen.
      m_pPreviewDC->DPtoLP(&area);
      m_pPreviewInfo->m_rectDraw = area;
      if (m_pPageInfo[i].sizeScaleRatio.cx == 0) PositionPage(i);
      const PAGE_INFO& info = m_pPageInfo[i];
      dc->FillSolidRect(&info.rectScreen, RGB(255, 255, 255));
      // Called after each page with the count so far, so the text ends up naming just the pages
      // reached: from page 3, "Page 3" and then "Pages 3-4".
      OnDisplayPageNumber(m_nCurrentPage, i + 1);
      m_pPreviewDC->SetScaleRatio(info.sizeScaleRatio.cx, info.sizeScaleRatio.cy);
      // The offset is in the output's device pixels, so the viewport origin is added here; the
      // FillSolidRect above goes through dc's own mapping and needs no such step.
      m_pPreviewDC->SetTopLeftOffset(CSize(info.rectScreen.left + origin.x, info.rectScreen.top + origin.y));
      m_pPrintView->OnPrint(m_pPreviewDC.get(), m_pPreviewInfo.get());
    }
    // Also reached when the view ended the pages, so the output and attribute contexts are put
    // back before the loop is left.
    m_pPreviewDC->ReleaseOutputDC();
    m_dcPrint.RestoreDC(saved);
    if (!more) break;
  }
}

void CPreviewView::OnPreviewClose() {
  if (m_pPreviewInfo) m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
  // Empty objects for a preview closed before SetPrintView made the real ones, so
  // OnEndPrintPreview gets valid pointers either way.
  CPreviewDC unprepared;
  CPrintInfo none;
  // The original view ends the preview; this window goes with it.
  m_pOrigView->OnEndPrintPreview(m_pPreviewDC ? m_pPreviewDC.get() : &unprepared,
                                 m_pPreviewInfo ? m_pPreviewInfo.get() : &none, CPoint(), this);
}

void CPreviewView::OnPreviewPrint() {
  // Copied first because closing ends this window; no member is touched after OnPreviewClose.
  CView* printView = m_pPrintView;
  OnPreviewClose();
  if (printView) printView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}
