// The download pass's progress dialog.
#include "tools/patchwarden/progress_dlg.h"

#include "platform/mfc/data_exchange.h"
#include "platform/text/encoding.h"
#include "tools/patchwarden/patchwarden_ids.h"

// Ties the bar member to its control and shows UTF-8 text; Cancel only sets a flag, which the
// downloading code reads through Cancelled.
CProgressDialog::CProgressDialog() : CDialog(IDD_PROGRESS) {}

void CProgressDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_PROGRESS_BAR, m_bar); }

BOOL CProgressDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // A dialog initialised again starts uncancelled.
  m_cancelled = false;
  return TRUE;
}

void CProgressDialog::SetText(const std::string& text) {
  SetDlgItemText(IDC_PROGRESS_TEXT, text::FromUtf8(text).c_str());
}
