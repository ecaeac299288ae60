// The page-setup dialog through the page-setup service.
#include "platform/mfc/page_setup_dialog.h"

#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

// Runs the page-setup service on m_psd, which carries the caller's flags in and the chosen
// settings out.
CPageSetupDialog::CPageSetupDialog(DWORD flags, CWnd* parent) : m_pParentWnd(parent) {
  m_psd.lStructSize = sizeof(m_psd);
  m_psd.Flags = flags;
}

INT_PTR CPageSetupDialog::DoModal() {
  CWinApp* app = AfxGetApp();
  // PSD_RETURNDEFAULT still goes through when unattended, because it fetches the default printer's
  // settings without showing a dialog.
  if (app && app->IsUnattended() && !(m_psd.Flags & PSD_RETURNDEFAULT)) return IDOK;
  if (PageSetupDlg(&m_psd)) return IDOK;
  return CommDlgExtendedError() ? 0 : IDCANCEL;
}

HDC CPageSetupDialog::CreatePrinterDC() { return AfxCreateDC(m_psd.hDevNames, m_psd.hDevMode); }
