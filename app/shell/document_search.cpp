// The document's search loop: the Search dialog, the criterion it chose, and the scan over the events.
#include "app/dialogs/search_dlg.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int32_t kAddToSelectionScope = 2;
constexpr int32_t kDatePage = 1;

// The Date page's own criterion; otherwise the simple one or the document's, as the flag says.
const CCriterion& ChosenCriterion(const CSearchDlg& dialog) {
  if (dialog.m_nNextPage == kDatePage) return dialog.m_DateCriterion;
  return dialog.m_bUseSimple ? dialog.m_SimpleCriterion : *dialog.m_pCriterion;
}

}  // namespace

bool CYarnlogDoc::SearchEvents(const ARRAY<const cEVENT*>& events, int selectedCount, ARRAY<int>& found,
                               bool& replaceSelection) {
  found.Clear();
  replaceSelection = false;
  // One dialog for every try, so that what the user typed is offered again after a failed search.
  CSearchDlg dialog(&m_events.m_Categories, AfxGetMainWnd());
  dialog.m_pCriterion = &m_searchCriterion;
  dialog.m_nEventCount = events.Length();
  dialog.m_nSelectedCount = selectedCount;
  dialog.m_pDocument = this;
  for (;;) {
    if (dialog.DoModal() != IDOK) return false;
    // The dialog may have edited the stored criterion, which the document file keeps.
    if (dialog.m_nNextPage != kDatePage) SetModifiedFlag();
    const CCriterion& criterion = ChosenCriterion(dialog);
    // Each try decides the flag afresh: a failed try's scope says nothing about the next one.
    replaceSelection = false;
    if (!criterion.isEmpty()) {
      scanEvents(events, criterion, found);
      replaceSelection = criterion.m_nScope != kAddToSelectionScope;
    }
    if (found.Length() > 0) return true;
    AfxMessageBox(L"No matches found");
  }
}
