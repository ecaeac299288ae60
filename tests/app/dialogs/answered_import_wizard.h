// Answers the delimited-text import wizard that the code under test runs modally, through its own
// pages and buttons: step 1 on a field delimiter, then Next and Finish, or Cancel.
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/toplevel.h>

#include "app/dialogs/import_page1.h"
#include "app/dialogs/wizard_dlg.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/wnd.h"
#include "tests/platform/mfc/toolkit.h"

namespace importtest {

// The import wizard shown now; null when there is none.
inline CWizardDlg* ShownImportWizard() {
  for (wxWindow* top : wxTopLevelWindows) {
    if (!top->IsShown()) continue;
    if (auto* wizard = dynamic_cast<CWizardDlg*>(CWnd::FromHandlePermanent(HandleOf(top)))) return wizard;
  }
  return nullptr;
}

// Answers the next wizard once its modal wait runs. Until the wizard shows, the answer waits for the
// following turn of the event loop, so a pump before the wizard (a progress report) does not lose it;
// it stops waiting when this object goes.
class AnsweredImportWizard {
 public:
  // delimiter: the entry chosen in step 1's box ("," "{tab}" …); finish false cancels on step 1.
  explicit AnsweredImportWizard(const wchar_t* delimiter = L",", bool finish = true)
      : m_state(std::make_shared<State>(State{delimiter, finish})) {
    Post(m_state);
  }
  ~AnsweredImportWizard() {
    m_state->armed = false;
    EXPECT_TRUE(m_state->answered) << "the import wizard never showed";
  }
  AnsweredImportWizard(const AnsweredImportWizard&) = delete;
  AnsweredImportWizard& operator=(const AnsweredImportWizard&) = delete;

 private:
  struct State {
    const wchar_t* delimiter;
    bool finish;
    bool armed = true;
    bool answered = false;
  };

  static void Post(std::shared_ptr<State> state) {
    wxTheApp->CallAfter([state] {
      if (!state->armed) return;
      CWizardDlg* wizard = ShownImportWizard();
      if (!wizard) {
        Post(state);
        return;
      }
      state->answered = true;
      Answer(*wizard, *state);
    });
  }

  static void Answer(CWizardDlg& wizard, const State& state) {
    // Whatever goes wrong, the wizard is closed: a wizard left open would hold the test for ever.
    auto* first = dynamic_cast<CPage1*>(wizard.GetActivePage());
    const int entry = first ? first->m_Delimiter.FindStringExact(-1, state.delimiter) : -1;
    if (entry < 0) {
      ADD_FAILURE() << (first ? "no such delimiter entry" : "the wizard did not open on its first step");
      wizard.PressButton(PSBTN_CANCEL);
      return;
    }
    CComboBox& box = first->m_Delimiter;
    box.SetCurSel(entry);
    first->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_IMPORT_DELIMITER, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(box.m_hWnd));
    if (!state.finish) {
      wizard.PressButton(PSBTN_CANCEL);
      return;
    }
    wizard.PressButton(PSBTN_NEXT);
    mfctest::Pump(10);
    wizard.PressButton(PSBTN_FINISH);
    mfctest::Pump(10);
    // A refused Finish keeps the wizard open.
    if (wizard.m_strResult == L"cancel") {
      ADD_FAILURE() << "Finish left the import wizard open";
      wizard.PressButton(PSBTN_CANCEL);
    }
  }

  std::shared_ptr<State> m_state;
};

}  // namespace importtest
