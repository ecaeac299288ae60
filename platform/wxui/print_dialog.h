// The print-dialog service on wxWidgets, with the conversions between PRINTDLG and the dialog's data.
#pragma once

#include <wx/cmndata.h>

#include "platform/ui/print_dialog.h"

namespace wxui {

// What the dialog opens on: the printer choice, the allowed range (the chosen one when PD_PAGENUMS is
// set, else all of it), the copies, and page numbers and selection unless the flags leave them out.
wxPrintDialogData PrintDialogDataFor(const PRINTDLG& pd, const wxPrintData& printer);
void TakePrintChoice(const wxPrintDialogData& data, PRINTDLG& pd);

class WxPrintDialog : public ui::PrintDialogService {
 public:
  // printerData, when given, is the wxPrintData the job prints with.
  bool PrintDlg(PRINTDLG& pd, void* printerData) override;
};

}  // namespace wxui
