// The print information and the system's print dialog.
#include "platform/mfc/print_info.h"

#include <wx/cmndata.h>
#include <wx/printdlg.h>

#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : m_pParentWnd(parent), m_printData(std::make_shared<wxPrintData>()) {
  m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : 0);
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal() {
  CWinApp* app = AfxGetApp();
  if (app && app->IsUnattended()) return IDOK;
  wxPrintDialogData data(*static_cast<wxPrintData*>(m_printData.get()));
  data.SetMinPage(m_pd.nMinPage);
  data.SetMaxPage(m_pd.nMaxPage);
  data.SetFromPage(m_pd.nMinPage);
  data.SetToPage(m_pd.nMaxPage);
  data.EnablePageNumbers(!(m_pd.Flags & PD_NOPAGENUMS));
  data.EnableSelection(!(m_pd.Flags & PD_NOSELECTION));
  CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  wxPrintDialog dialog(owner ? owner->GetWx() : nullptr, &data);
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  wxPrintDialogData chosen = dialog.GetPrintDialogData();
  *static_cast<wxPrintData*>(m_printData.get()) = chosen.GetPrintData();
  if (!chosen.GetAllPages()) {
    m_pd.Flags |= PD_PAGENUMS;
    m_pd.nFromPage = static_cast<WORD>(chosen.GetFromPage());
    m_pd.nToPage = static_cast<WORD>(chosen.GetToPage());
  }
  m_pd.nCopies = static_cast<WORD>(chosen.GetNoCopies());
  return IDOK;
}

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE)) {}

CPrintInfo::~CPrintInfo() { delete m_pPD; }

void CPrintInfo::SetPrintDialog(CPrintDialog* dialog) {
  if (!dialog || dialog == m_pPD) return;
  // The new dialog keeps the page range the job already has.
  dialog->m_pd.nMinPage = m_pPD->m_pd.nMinPage;
  dialog->m_pd.nMaxPage = m_pPD->m_pd.nMaxPage;
  delete m_pPD;
  m_pPD = dialog;
}
