// The page-setup dialog as a replaceable service, on the printer's device mode and names and the
// margins: the program shows the toolkit's, tests script it, and without a user it answers OK at once.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/answer_queue.h"
#include "platform/ui/print_dialog.h"
#include "platform/win/page_setup.h"

namespace ui {

class PageSetupDialogService {
 public:
  virtual ~PageSetupDialogService() = default;
  // True on OK with psd updated; false on Cancel (CommDlgExtendedError 0) or failure.
  virtual bool PageSetupDlg(PAGESETUPDLGW& psd) = 0;
};

void SetPageSetupDialogService(PageSetupDialogService* service);

}  // namespace ui

// With PSD_RETURNDEFAULT no dialog shows: the default printer's new handles are put in psd (whose
// handles must be null), FALSE when there is none.
BOOL PageSetupDlg(PAGESETUPDLGW* psd);

namespace ui {

// A service for tests: records what each dialog opened on and answers from a queue, then cancels.
class ScriptedPageSetupDialog : public PageSetupDialogService {
 public:
  struct Choice {
    PrinterChoice printer;
    std::optional<RECT> margins;  // with PSD_MARGINS set
  };

  ScriptedPageSetupDialog() { SetPageSetupDialogService(this); }
  ~ScriptedPageSetupDialog() override { SetPageSetupDialogService(nullptr); }
  ScriptedPageSetupDialog(const ScriptedPageSetupDialog&) = delete;
  ScriptedPageSetupDialog& operator=(const ScriptedPageSetupDialog&) = delete;

  void Choose(Choice choice) { m_Answers.Push(Answer{std::move(choice), true, 0}); }
  void Cancel() { m_Answers.Push(Answer{{}, false, 0}); }
  void Fail(DWORD error) { m_Answers.Push(Answer{{}, false, error}); }
  const std::vector<PAGESETUPDLGW>& Requests() const { return m_Requests; }

  bool PageSetupDlg(PAGESETUPDLGW& psd) override;

 private:
  struct Answer {
    Choice choice;
    bool confirmed;
    DWORD error;
  };
  std::vector<PAGESETUPDLGW> m_Requests;
  AnswerQueue<Answer> m_Answers;
};

}  // namespace ui
