// Answers the Search dialogs that open next, one script each in turn, from inside their modal waits;
// a dialog opened past the last script is cancelled.
#pragma once

#include <cstring>
#include <functional>
#include <typeinfo>
#include <memory>
#include <utility>
#include <vector>

#include <wx/toplevel.h>

#include "app/dialogs/search_dlg.h"
#include "platform/mfc/wnd_private.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"

namespace search_test {

// The Search dialog on screen, or null. Its type is compared by name: the window map hands out the
// object through the platform library, whose type records this program does not share.
inline CSearchDlg* ShownSearch() {
  for (wxWindow* window : wxTopLevelWindows) {
    CWnd* found = mfc_detail::Lookup(window);
    // An answered window loses its caption, so that a window still closing is not answered twice.
    if (found && std::strcmp(typeid(*found).name(), typeid(CSearchDlg).name()) == 0 &&
        found->GetWindowTextString() == L"Search")
      return static_cast<CSearchDlg*>(found);
  }
  return nullptr;
}

using Answer = std::function<INT_PTR(CSearchDlg&)>;

// Each script edits the open dialog and answers how it ends: IDOK or IDCANCEL through EndDialog, or 0
// when the script closed the dialog itself (through its buttons). Counts the dialogs seen.
class SearchScript {
 public:
  explicit SearchScript(std::vector<Answer> answers) : m_answers(std::move(answers)) { Arm(); }
  SearchScript(const SearchScript&) = delete;
  SearchScript& operator=(const SearchScript&) = delete;

  std::vector<CSearchDlg*> m_seen;

 private:
  void Arm() {
    mfctest::WhenModal([this] {
      CSearchDlg* search = ShownSearch();
      if (!search) {
        Arm();
        return;
      }
      search->SetWindowText(L"");
      m_seen.push_back(search);
      const size_t run = m_seen.size() - 1;
      const INT_PTR result = run < m_answers.size() ? m_answers[run](*search) : IDCANCEL;
      if (m_seen.size() <= m_answers.size()) Arm();
      if (result != 0 && search->GetSafeHwnd()) search->EndDialog(static_cast<int>(result));
    });
  }

  std::vector<Answer> m_answers;
};

}  // namespace search_test
