// Answers the Search dialogs of one search, one script each in turn, from inside their modal waits; a
// dialog opened past the last script is cancelled.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "app/dialogs/search_dlg.h"
#include "platform/mfc/control_messages.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"

namespace search_test {

// The Search dialog on screen, or null. A dialog that has ended waits hidden for the toolkit to delete it.
inline CSearchDlg* ShownSearch() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* search = dynamic_cast<CSearchDlg*>(CWnd::FromHandlePermanent(HandleOf(window))))
      if (window->IsShown()) return search;
  return nullptr;
}

// A list's choice as the user makes it: the entry, then the list's notice to its page.
inline void Choose(CWnd& page, CComboBox& list, int index) {
  list.SetCurSel(index);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
}

// A click in the middle of the tab: the press and the release.
inline void ClickTab(CTabCtrl& tabs, int index) {
  CRect tab;
  if (!tabs.GetItemRect(index, &tab)) return;
  const LPARAM middle = MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y);
  tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, middle);
  tabs.SendMessage(WM_LBUTTONUP, 0, middle);
}

// The Simple page's field chosen, the text typed and "Select" clicked.
inline INT_PTR SimpleTry(CSearchDlg& search, CSearchSimpleDlg::Kind kind, const wchar_t* text) {
  CSearchSimpleDlg& simple = search.m_SimplePage;
  Choose(simple, simple.m_Field, simple.m_nKindIndex[kind]);
  simple.TextBox()->SetWindowText(text);
  mfctest::Click(search, IDOK);
  return 0;
}

using Answer = std::function<INT_PTR(CSearchDlg&)>;

// Each script edits the open dialog and answers how it ends: IDOK or IDCANCEL through EndDialog, or 0
// when the script closed the dialog itself (through its buttons). The dialog comes back only after the
// box that tells of a search without a match, so that box arms the next script: armed any earlier, the
// script would run in the wait that is ending, on the dialog it just answered. The boxes go on to the
// fixture's own recorder.
class SearchScript : public ui::MessageBoxService {
 public:
  SearchScript(ui::ScriptedMessageBoxes& boxes, std::vector<Answer> answers)
      : m_boxes(boxes), m_state(std::make_shared<State>(std::move(answers))) {
    ui::SetMessageBoxService(this);
    Arm();
  }
  ~SearchScript() override { ui::SetMessageBoxService(&m_boxes); }
  SearchScript(const SearchScript&) = delete;
  SearchScript& operator=(const SearchScript&) = delete;

  // The dialogs answered, in turn.
  const std::vector<CSearchDlg*>& Seen() const { return m_state->seen; }

  int Show(const std::wstring& text, const std::wstring& caption, UINT type) override {
    const int answer = m_boxes.Show(text, caption, type);
    ArmWhenClosed();
    return answer;
  }
  int ShowWithHelp(const std::wstring& text, const std::wstring& caption, UINT type, DWORD helpTopic) override {
    const int answer = m_boxes.ShowWithHelp(text, caption, type, helpTopic);
    ArmWhenClosed();
    return answer;
  }

 private:
  struct State {
    explicit State(std::vector<Answer> scripts) : answers(std::move(scripts)) {}
    std::vector<Answer> answers;
    std::vector<CSearchDlg*> seen;
  };

  // A box shown over the open dialog (a date message) belongs to that dialog's answer.
  void ArmWhenClosed() {
    if (!m_state->seen.empty() && !m_state->seen.back()->GetSafeHwnd()) Arm();
  }
  // The state is shared with the waiting script, which may outlive a search that showed no dialog.
  void Arm() {
    mfctest::WhenModal([state = m_state] {
      CSearchDlg* search = ShownSearch();
      if (!search) return;
      state->seen.push_back(search);
      const size_t run = state->seen.size() - 1;
      INT_PTR result = run < state->answers.size() ? state->answers[run](*search) : IDCANCEL;
      // An answer cut short by a failed assertion may have left the dialog open.
      if (result == 0 && ::testing::Test::HasFatalFailure()) result = IDCANCEL;
      if (result != 0 && search->GetSafeHwnd()) search->EndDialog(static_cast<int>(result));
    });
  }

  ui::ScriptedMessageBoxes& m_boxes;
  std::shared_ptr<State> m_state;
};

}  // namespace search_test
