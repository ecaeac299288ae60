// The print dialog as a replaceable service: the program shows the real one, tests script it, and
// without a user the job prints with what it already has.
#pragma once

#include <vector>

#include "platform/ui/answer_queue.h"
#include "platform/win/types.h"

// Dialog options keep their Windows values.
inline constexpr DWORD PD_ALLPAGES = 0x0, PD_SELECTION = 0x1, PD_PAGENUMS = 0x2, PD_NOSELECTION = 0x4,
                       PD_NOPAGENUMS = 0x8, PD_PRINTTOFILE = 0x20, PD_PRINTSETUP = 0x40, PD_RETURNDC = 0x100,
                       PD_RETURNDEFAULT = 0x400, PD_USEDEVMODECOPIES = 0x40000,
                       PD_HIDEPRINTTOFILE = 0x100000;

// What the dialog opens on and what it gives back: the options, the chosen range within the allowed
// one and the copies.
struct PRINTDLG {
  DWORD Flags = 0;
  WORD nFromPage = 0xFFFF, nToPage = 0xFFFF, nMinPage = 1, nMaxPage = 0xFFFF, nCopies = 1;
};

namespace ui {

class PrintDialogService {
 public:
  virtual ~PrintDialogService() = default;
  // printerData is the toolkit's printer choice that the job prints with (a wxPrintData for the
  // program's dialog), read and updated; null when the caller keeps none. True on OK with pd updated;
  // false on Cancel with both left alone.
  virtual bool PrintDlg(PRINTDLG& pd, void* printerData) = 0;
};

// Installs the service (not owned); null restores the unattended one, which answers OK at once.
void SetPrintDialogService(PrintDialogService* service);
bool PrintDlg(PRINTDLG& pd, void* printerData = nullptr);

// A service for tests: records what each dialog opened on and answers from a queue, then cancels.
class ScriptedPrintDialog : public PrintDialogService {
 public:
  // A confirmed dialog: all pages (from = 0) or the range from..to, and the copies.
  struct Choice {
    WORD from = 0, to = 0, copies = 1;
  };

  ScriptedPrintDialog() { SetPrintDialogService(this); }
  ~ScriptedPrintDialog() override { SetPrintDialogService(nullptr); }
  ScriptedPrintDialog(const ScriptedPrintDialog&) = delete;
  ScriptedPrintDialog& operator=(const ScriptedPrintDialog&) = delete;

  void Choose(Choice choice) { m_Answers.Push(choice); }
  void Cancel() { m_Answers.Push(std::nullopt); }
  const std::vector<PRINTDLG>& Requests() const { return m_Requests; }

  bool PrintDlg(PRINTDLG& pd, void* printerData) override;

 private:
  std::vector<PRINTDLG> m_Requests;
  AnswerQueue<std::optional<Choice>> m_Answers;
};

// Writes a confirmed choice into pd: a range sets PD_PAGENUMS, all pages clears it. Shared by every
// form of the dialog so they all leave the same record behind.
void TakePrintChoice(PRINTDLG& pd, bool allPages, WORD from, WORD to, WORD copies);

}  // namespace ui
