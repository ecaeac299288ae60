// CPrintInfo and CPrintDialog: what one print job or preview knows (page range, current page, where the
// job goes) and the print dialog that sets it, which a program may replace with its own.
#pragma once

#include <memory>

#include "platform/mfc/object.h"
#include "platform/ui/print_dialog.h"
#include "platform/win/cstring.h"
#include "platform/win/rect.h"

class CWnd;
struct gdi_device;
using HDC = gdi_device*;

class CPrintDialog : public CObject {
 public:
  explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION,
                        CWnd* parent = nullptr);
  ~CPrintDialog() override;

  // The print dialog service's dialog, or with PD_ENABLEPRINTTEMPLATE the template lpPrintTemplateName
  // of module hInstance; IDOK, IDCANCEL, or 0 when the dialog failed. An unattended run takes the
  // defaults (IDOK) without asking.
  virtual INT_PTR DoModal();
  // The system's default printer's new handles in m_pd (PD_RETURNDEFAULT); FALSE when there is none.
  BOOL GetDefaults();
  // A printer context of the dialog's printer (its handles stay the dialog's); null without one.
  HDC CreatePrinterDC();

  int GetFromPage() const { return m_pd.Flags & PD_PAGENUMS ? m_pd.nFromPage : 1; }
  int GetToPage() const { return m_pd.Flags & PD_PAGENUMS ? m_pd.nToPage : 0xFFFF; }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  BOOL PrintToFile() const { return !m_strOutputPath.IsEmpty(); }
  // The toolkit's printer choice behind the dialog (a wxPrintData), kept for the job.
  void* PrinterData() const { return m_printData.get(); }

  PRINTDLG m_pd;
  // When set, the job is written as a PDF file there instead of going to a printer.
  CString m_strOutputPath;
  CWnd* m_pParentWnd;

 private:
  std::shared_ptr<void> m_printData;
};

class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = static_cast<WORD>(page); }
  void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(page); }
  UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
  UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
  UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
  UINT GetToPage() const { return m_pPD->m_pd.nToPage; }
  // Puts another print dialog in place of the job's (the object is owned from now on).
  void SetPrintDialog(CPrintDialog* dialog);

  CPrintDialog* m_pPD;
  BOOL m_bDirect = FALSE;    // no dialog: print at once
  BOOL m_bPreview = FALSE;   // the pages go to the preview, not to paper
  BOOL m_bContinuePrinting = TRUE;  // OnPrepareDC clears it to end the job before the last page
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
  void* m_lpUserData = nullptr;
  CRect m_rectDraw;  // the page's printable area in logical units, set before each OnPrint
  CString m_strPageDesc;
  UINT m_nJobNumber = 0;
};
