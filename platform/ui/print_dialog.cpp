// The print-dialog service registry, the default printer's handles, the shared choice record and the
// scripted form.
#include "platform/ui/print_dialog.h"

#include "platform/ui/printers.h"

namespace {
// Runs the print dialog through the installed service, or confirms at once when there is none, and
// keeps the one error code that the print and page-setup dialogs share. PrintDlg clears that code
// before anything else, so a failing path must set it afterwards. The scripted form changes the
// record through ApplyPrinterChoice for the printer and then TakePrintChoice for the pages and
// copies.
ui::PrintDialogService* g_printDialog = nullptr;
DWORD g_commDlgError = 0;
}  // namespace

void ZeroPrintDlg(PRINTDLG& pd) {
  pd = PRINTDLG{};
  // These members have defaults other than 0 (nMinPage is 1, nToPage 0xFFFF), so a fresh record
  // alone would not clear them.
  pd.nFromPage = pd.nToPage = pd.nMinPage = pd.nMaxPage = pd.nCopies = 0;
}

DWORD CommDlgExtendedError() { return g_commDlgError; }

namespace ui {

void SetCommDlgError(DWORD error) { g_commDlgError = error; }

void SetPrintDialogService(PrintDialogService* service) { g_printDialog = service; }

bool OpenOnDefaultPrinter(HGLOBAL& devMode, HGLOBAL& devNames) {
  const std::optional<DeviceNames> names = DefaultPrinter();
  return names && MakePrinterHandles(names->device, devMode, devNames);
}

bool PrintDlg(PRINTDLG& pd, void* printerData) {
  SetCommDlgError(0);
  if (pd.Flags & PD_RETURNDEFAULT) {
    // Handles already in pd are refused because MakePrinterHandles would overwrite them without
    // freeing them.
    if (pd.hDevMode || pd.hDevNames || !OpenOnDefaultPrinter(pd.hDevMode, pd.hDevNames)) {
      SetCommDlgError(PDERR_NODEFAULTPRN);
      return false;
    }
    return true;
  }
  return !g_printDialog || g_printDialog->PrintDlg(pd, printerData);
}

bool ApplyPrinterChoice(const PrinterChoice& choice, HGLOBAL& devMode, HGLOBAL& devNames) {
  if (!choice.device.empty()) {
    HGLOBAL mode = nullptr, names = nullptr;
    // The new pair is made before the old one is freed, so an unknown printer leaves the caller's
    // handles usable.
    if (!MakePrinterHandles(choice.device, mode, names)) return false;
    if (devMode != mode) GlobalFree(devMode);
    if (devNames != names) GlobalFree(devNames);
    devMode = mode;
    devNames = names;
  }
  if (choice.orientation != 0) {
    GlobalLocked<DEVMODEW> dm(devMode);
    if (dm.Holds(sizeof(DEVMODEW))) {
      dm->dmOrientation = choice.orientation;
      // A device mode's orientation counts only when its bit in dmFields is set.
      dm->dmFields |= DM_ORIENTATION;
    }
  }
  return true;
}

void TakePrintChoice(PRINTDLG& pd, bool allPages, WORD from, WORD to, WORD copies) {
  // A count of 0 becomes 1. With all pages, the from and to members keep their earlier values, and
  // the cleared flag says to ignore them.
  pd.nCopies = copies < 1 ? 1 : copies;
  if (allPages) {
    pd.Flags &= ~PD_PAGENUMS;
    return;
  }
  pd.Flags |= PD_PAGENUMS;
  pd.nFromPage = from;
  pd.nToPage = to;
}

bool ScriptedPrintDialog::PrintDlg(PRINTDLG& pd, void*) {
  // Copied before any change, so the tests see what the dialog opened on; the copy holds the
  // handles, not the blocks behind them.
  m_Requests.push_back(pd);
  const std::optional<Answer> answer = m_Answers.Next();
  if (!answer || !answer->confirmed) {
    SetCommDlgError(answer ? answer->error : 0);
    return false;
  }
  const Choice& c = answer->choice;
  // A dialog that opened without a printer confirms the default one, as the system's does.
  if (!pd.hDevNames && !pd.hDevMode) OpenOnDefaultPrinter(pd.hDevMode, pd.hDevNames);
  if (!ApplyPrinterChoice(c.printer, pd.hDevMode, pd.hDevNames)) {
    SetCommDlgError(PDERR_PRINTERNOTFOUND);
    return false;
  }
  TakePrintChoice(pd, c.from == 0, c.from, c.to, c.copies);
  return true;
}

}  // namespace ui
