// The print information and the system's print dialog.
#include "platform/mfc/print_info.h"

#include <wx/cmndata.h>

#include "platform/mfc/message_ids.h"
#include "platform/mfc/print_template_dialog.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

// Runs the print dialog and keeps its answers in m_pd, from which the printer DC is made and
// CPrintInfo reads its page range. CPrintInfo owns its dialog and deletes it, also when
// SetPrintDialog swaps in another.
CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : m_pParentWnd(parent), m_printData(std::make_shared<wxPrintData>()) {
  m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : 0);
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal() {
  CWinApp* app = AfxGetApp();
  if (app && app->IsUnattended()) return IDOK;
  if (m_pd.Flags & PD_ENABLEPRINTTEMPLATE) return mfc_detail::RunPrintTemplate(*this);
  if (ui::PrintDlg(m_pd, m_printData.get())) return IDOK;
  // An error code of 0 means the user cancelled; any other means the dialog itself failed.
  return CommDlgExtendedError() ? 0 : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults() {
  m_pd.Flags |= PD_RETURNDEFAULT;
  const bool found = ui::PrintDlg(m_pd, m_printData.get());
  // The flag is dropped again so that a later DoModal shows the dialog.
  m_pd.Flags &= ~PD_RETURNDEFAULT;
  return found ? TRUE : FALSE;
}

HDC CPrintDialog::CreatePrinterDC() { return AfxCreateDC(m_pd.hDevNames, m_pd.hDevMode); }

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE)) {}

CPrintInfo::~CPrintInfo() { delete m_pPD; }

void CPrintInfo::SetPrintDialog(CPrintDialog* dialog) {
  // Passing the current dialog again must do nothing, or it would be deleted below and then kept.
  if (!dialog || dialog == m_pPD) return;
  // The new dialog keeps the page range the job already has.
  dialog->m_pd.nMinPage = m_pPD->m_pd.nMinPage;
  dialog->m_pd.nMaxPage = m_pPD->m_pd.nMaxPage;
  delete m_pPD;
  m_pPD = dialog;
}
