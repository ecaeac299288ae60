// The print dialog: PRINTDLG's range, copies and options to and from the toolkit's print dialog data.
#include "platform/wxui/print_dialog.h"

#include "platform/wxui/printers.h"

#include <wx/app.h>
#include <wx/printdlg.h>

namespace wxui {

// Runs the toolkit's print dialog on a PRINTDLG and carries the user's choice back. PrintDlg
// merges the caller's print data with the device mode, has PrintDialogDataFor add range, copies
// and options, and after OK writes the print data, the handles and the PRINTDLG fields.
wxPrintDialogData PrintDialogDataFor(const PRINTDLG& pd, const wxPrintData& printer) {
  wxPrintDialogData data(printer);
  const bool range = (pd.Flags & PD_PAGENUMS) != 0;
  data.SetMinPage(pd.nMinPage);
  data.SetMaxPage(pd.nMaxPage);
  // With pages 3 to 5 chosen out of 1 to 20 the dialog opens on 3 to 5; without PD_PAGENUMS it
  // opens on 1 to 20 with "all" selected.
  data.SetFromPage(range ? pd.nFromPage : pd.nMinPage);
  data.SetToPage(range ? pd.nToPage : pd.nMaxPage);
  data.SetAllPages(!range);
  data.SetNoCopies(pd.nCopies);
  data.EnablePageNumbers(!(pd.Flags & PD_NOPAGENUMS));
  data.EnableSelection(!(pd.Flags & PD_NOSELECTION));
  data.EnablePrintToFile(!(pd.Flags & PD_HIDEPRINTTOFILE));
  return data;
}

void TakePrintChoice(const wxPrintDialogData& data, PRINTDLG& pd) {
  ui::TakePrintChoice(pd, data.GetAllPages(), static_cast<WORD>(data.GetFromPage()),
                      static_cast<WORD>(data.GetToPage()), static_cast<WORD>(data.GetNoCopies()));
}

bool WxPrintDialog::PrintDlg(PRINTDLG& pd, void* printerData) {
  auto* printer = static_cast<wxPrintData*>(printerData);
  // Works on a copy, so a cancelled dialog leaves the caller's print data unchanged.
  wxPrintData opened = printer ? *printer : wxPrintData();
  // The printer's device mode, when the dialog opens on one, says what the toolkit's data says.
  if (GlobalLocked<DEVMODEW> dm(pd.hDevMode); dm.Holds(sizeof(DEVMODEW))) DevModeToPrintData(*dm.get(), opened);
  wxPrintDialogData data = PrintDialogDataFor(pd, opened);
  wxPrintDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &data);
  if (dialog.ShowModal() != wxID_OK) return false;
  wxPrintDialogData& chosen = dialog.GetPrintDialogData();
  if (printer) *printer = chosen.GetPrintData();
  // Handles are made only for a caller that passed one or asked for printer setup, since the new
  // blocks become the caller's.
  if (pd.hDevMode || pd.hDevNames || pd.Flags & PD_PRINTSETUP) PrintDataToHandles(chosen.GetPrintData(), pd.hDevMode, pd.hDevNames);
  TakePrintChoice(chosen, pd);
  return true;
}

}  // namespace wxui
