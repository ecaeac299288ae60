// CPageSetupDialog: the page-setup dialog on a printer's device mode and names and the margins.
#pragma once

#include "platform/mfc/object.h"
#include "platform/ui/page_setup_dialog.h"

class CWnd;
struct gdi_device;
using HDC = gdi_device*;

class CPageSetupDialog : public CObject {
 public:
  explicit CPageSetupDialog(DWORD flags = PSD_MARGINS, CWnd* parent = nullptr);

  // IDOK or IDCANCEL; 0 when the dialog failed (CommDlgExtendedError tells why). An unattended run
  // answers IDOK without asking.
  virtual INT_PTR DoModal();
  // A printer context of the dialog's printer (its handles stay the dialog's); null without one.
  HDC CreatePrinterDC();

  PAGESETUPDLGW m_psd{};
  CWnd* m_pParentWnd;
};
