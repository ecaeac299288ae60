// CDisabledPrintDlg: the reduced print dialog of a print job (template 1538): page range, copies and
// options, but no printer list and no properties button, so the job prints on the application's printer.
#pragma once

#include "platform/mfc/print_info.h"

class CDisabledPrintDlg : public CPrintDialog {
  VZ_DECLARE_DYNAMIC(CDisabledPrintDlg)

 public:
  explicit CDisabledPrintDlg(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION,
                             CWnd* parent = nullptr);

  // Puts the reduced dialog in place of the job's, pages 1 to 65535; nothing without a print dialog.
  static void OverridePrintDialog(CPrintInfo* info);
};
