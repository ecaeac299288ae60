// The reduced print dialog and its replacement of a job's dialog.
#include "libs/pagequilt/disabled_print_dlg.h"

#include "libs/pagequilt/pagequilt_module.h"

// Swaps a job's print dialog for one on the library's own template. The new dialog is set up in
// full before the old one is deleted, and it comes from the heap because the print info deletes
// its dialog.
VZ_IMPLEMENT_DYNAMIC(CDisabledPrintDlg, CPrintDialog)

CDisabledPrintDlg::CDisabledPrintDlg(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : CPrintDialog(printSetupOnly, flags, parent) {}

void CDisabledPrintDlg::OverridePrintDialog(CPrintInfo* info) {
  if (!info || !info->m_pPD) return;
  auto* dialog = new CDisabledPrintDlg(FALSE, PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION, nullptr);
  dialog->m_pd.nMinPage = 1;
  dialog->m_pd.nMaxPage = 0xFFFF;
  dialog->m_pd.hInstance = pagequilt::PagequiltModule();
  dialog->m_pd.lpPrintTemplateName = MAKEINTRESOURCE(pagequilt::IDD_TILE_PRINT);
  // Without this flag the template name and module are ignored.
  dialog->m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
  delete info->m_pPD;
  info->m_pPD = dialog;
}
