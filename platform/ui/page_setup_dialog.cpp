// The page-setup dialog service registry, the default printer's handles and the scripted form.
#include "platform/ui/page_setup_dialog.h"

namespace {
ui::PageSetupDialogService* g_pageSetup = nullptr;
}  // namespace

namespace ui {

void SetPageSetupDialogService(PageSetupDialogService* service) { g_pageSetup = service; }

bool ScriptedPageSetupDialog::PageSetupDlg(PAGESETUPDLGW& psd) {
  m_Requests.push_back(psd);
  const std::optional<Answer> answer = m_Answers.Next();
  if (!answer || !answer->confirmed) {
    SetCommDlgError(answer ? answer->error : 0);
    return false;
  }
  // A dialog that opened without a printer confirms the default one, as the system's does.
  if (!psd.hDevNames && !psd.hDevMode) OpenOnDefaultPrinter(psd.hDevMode, psd.hDevNames);
  if (!ApplyPrinterChoice(answer->choice.printer, psd.hDevMode, psd.hDevNames)) {
    SetCommDlgError(PDERR_PRINTERNOTFOUND);
    return false;
  }
  if (answer->choice.margins) {
    psd.rtMargin = *answer->choice.margins;
    psd.Flags |= PSD_MARGINS;
  }
  return true;
}

}  // namespace ui

BOOL PageSetupDlg(PAGESETUPDLGW* psd) {
  ui::SetCommDlgError(0);
  if (!psd) return FALSE;
  if (psd->Flags & PSD_RETURNDEFAULT) {
    if (psd->hDevMode || psd->hDevNames || !ui::OpenOnDefaultPrinter(psd->hDevMode, psd->hDevNames)) {
      ui::SetCommDlgError(PDERR_NODEFAULTPRN);
      return FALSE;
    }
    return TRUE;
  }
  return !g_pageSetup || g_pageSetup->PageSetupDlg(*psd);
}
