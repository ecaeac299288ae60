// The view's print loop: prepare, begin, then for every page prepare the DC and print it, then end.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/print_job.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  // The job prints on the application's printer; a preview or a direct job without asking.
  CWinApp* app = AfxGetApp();
  PRINTDLG& pd = info->m_pPD->m_pd;
  if (app && !pd.hDevNames) app->GetPrinterDeviceDefaults(&pd);
  if (info->m_bPreview || info->m_bDirect) return TRUE;
  if (info->m_pPD->DoModal() != IDOK) return FALSE;
  // A printer chosen in the dialog becomes the application's.
  if (app && pd.hDevNames && pd.hDevNames != app->m_hDevNames) app->SelectPrinter(pd.hDevNames, pd.hDevMode);
  return TRUE;
}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
  // Without a known last page, a job prints one page.
  if (info && info->GetMaxPage() == 0xFFFF && info->m_nCurPage > 1) info->m_bContinuePrinting = FALSE;
}

void CView::PageRange(CPrintInfo& info, UINT& first, UINT& last) {
  const bool range = info.m_pPD->PrintRange();
  first = std::max(info.GetMinPage(), range ? info.GetFromPage() : info.GetMinPage());
  last = std::min(info.GetMaxPage(), range ? info.GetToPage() : info.GetMaxPage());
}

bool CView::PrintOnePage(CDC& dc, CPrintInfo& info) {
  dc.m_bPrinting = TRUE;
  OnPrepareDC(&dc, &info);
  if (!info.m_bContinuePrinting) return false;
  CRect area(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  dc.DPtoLP(&area);
  info.m_rectDraw = area;
  OnPrint(&dc, &info);
  return true;
}

BOOL CView::PrintToPdf(CPrintInfo& info) {
  std::unique_ptr<mfc_detail::PageDestination> destination = mfc_detail::OpenPdfDestination(*info.m_pPD);
  CDC dc;
  dc.CreateOnTarget(destination->Page());
  dc.m_bPrinting = TRUE;
  OnBeginPrinting(&dc, &info);
  UINT first = 0, last = 0;
  PageRange(info, first, last);
  for (UINT page = first; page <= last && info.m_bContinuePrinting; ++page) {
    info.m_nCurPage = page;
    if (page > first) {
      // One DC object serves the job; each page gets a fresh context on its own page.
      dc.DeleteDC();
      destination->NextPage();
      dc.CreateOnTarget(destination->Page());
    }
    if (!PrintOnePage(dc, info)) break;
  }
  OnEndPrinting(&dc, &info);
  dc.DeleteDC();
  return destination->Finish() ? TRUE : FALSE;
}

BOOL CView::PrintJob(CPrintInfo& info) {
  if (!OnPreparePrinting(&info)) return FALSE;
  return info.m_pPD->PrintToFile() ? PrintToPdf(info) : PrintToPrinter(info);
}

void CView::OnFilePrint() {
  CPrintInfo info;
  PrintJob(info);
}
