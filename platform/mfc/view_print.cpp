// The view's print loop: prepare, begin, then for every page prepare the DC and print it, then end.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/print_doc.h"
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

BOOL CView::PrintOnJobDC(CPrintInfo& info) {
  CDC dc;
  dc.Attach(info.m_pPD->m_pd.hDC);
  dc.m_bPrinting = TRUE;
  DOCINFOW doc{};
  doc.cbSize = sizeof doc;
  doc.lpszDocName = L"Print";
  bool printed = StartDocW(dc.m_hDC, &doc) > 0;
  if (printed) OnBeginPrinting(&dc, &info);
  UINT first = 0, last = 0;
  PageRange(info, first, last);
  for (UINT page = first; printed && page <= last && info.m_bContinuePrinting; ++page) {
    info.m_nCurPage = page;
    if (StartPage(dc.m_hDC) <= 0) {
      printed = false;
      break;
    }
    const bool more = PrintOnePage(dc, info);
    if (EndPage(dc.m_hDC) <= 0) printed = false;
    if (!more) break;
  }
  // The document is delivered before the view cleans up after the job, as a spooler would take it.
  if (printed) printed = EndDoc(dc.m_hDC) > 0;
  else AbortDoc(dc.m_hDC);
  OnEndPrinting(&dc, &info);
  // The job's context is the dialog's; it goes with the job.
  dc.DeleteDC();
  info.m_pPD->m_pd.hDC = nullptr;
  return printed ? TRUE : FALSE;
}

BOOL CView::PrintJob(CPrintInfo& info) {
  if (!OnPreparePrinting(&info)) return FALSE;
  PRINTDLG& pd = info.m_pPD->m_pd;
  if (pd.hDC) return PrintOnJobDC(info);
  if (info.m_pPD->PrintToFile()) return PrintToPdf(info);
  // A stand-in printer prints through its own contexts; the toolkit knows only the system's printers.
  if (HDC printer = AfxCreateDC(pd.hDevNames, pd.hDevMode); printer && PrintsDocuments(printer)) {
    pd.hDC = printer;
    return PrintOnJobDC(info);
  } else if (printer) {
    DeleteDC(printer);
  }
  return PrintToPrinter(info);
}

void CView::OnFilePrint() {
  CPrintInfo info;
  PrintJob(info);
}
