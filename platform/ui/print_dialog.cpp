// The print-dialog service registry, the shared choice record and the scripted form.
#include "platform/ui/print_dialog.h"

namespace ui {
namespace {
PrintDialogService* g_printDialog = nullptr;
}  // namespace

void SetPrintDialogService(PrintDialogService* service) { g_printDialog = service; }

bool PrintDlg(PRINTDLG& pd, void* printerData) { return !g_printDialog || g_printDialog->PrintDlg(pd, printerData); }

void TakePrintChoice(PRINTDLG& pd, bool allPages, WORD from, WORD to, WORD copies) {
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
  m_Requests.push_back(pd);
  const std::optional<std::optional<Choice>> answer = m_Answers.Next();
  if (!answer || !*answer) return false;
  const Choice& c = **answer;
  TakePrintChoice(pd, c.from == 0, c.from, c.to, c.copies);
  return true;
}

}  // namespace ui
