// Renaming a chart in place: the name field over the tile's name line, and the new name journaled on
// the chart stack when the field lets the focus go.
#include "app/mainwnd/chart_list.h"

#include "core/engine/chart_stack.h"
#include "platform/mfc/document.h"
#include "platform/mfc/frame_wnd.h"

bool CChartList::BeginRename(int item) {
  if (!ItemAt(item) || !m_hWnd) return false;
  m_pRenameView = ItemAt(item)->view;
  m_nRenameItem = item;
  CRect place = GetItemNameRect(item);
  place.InflateRect(2, 0, 2, 4);
  if (!m_pEditCtrl) {
    m_pEditCtrl = std::make_unique<CChartListEditCtrl>();
    if (!m_pEditCtrl->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, place, this, kEditId)) {
      m_pEditCtrl.reset();
      m_pRenameView = nullptr;
      m_nRenameItem = -1;
      return false;
    }
  }
  m_pEditCtrl->MoveWindow(&place);
  m_pEditCtrl->ShowWindow(SW_SHOW);
  m_pEditCtrl->SetWindowText(m_pRenameView->GetName());
  m_pEditCtrl->SetFocus();
  m_pEditCtrl->SetSel(0, -1);
  return true;
}

bool CChartList::BeginRenameAtStackIndex(int stackIndex) { return BeginRename(FindItemOfStackIndex(stackIndex)); }

void CChartList::OnEditKillFocus() {
  if (!m_pEditCtrl) return;
  FinishRename(!m_pEditCtrl->IsCancelled());
}

void CChartList::FinishRename(bool commit) {
  const CString name = m_pEditCtrl->GetWindowTextString();
  if (commit && !name.IsEmpty() && m_pChartStack && m_pRenameView) {
    m_pChartStack->jstartTransaction();
    m_pRenameView->SetDirty(true);
    m_pChartStack->jwrite(JOURNAL_BEFORE);
    m_pRenameView->SetName(name);
    if (m_nRenameItem == GetLastSelectedItem()) (*m_pChartStack)[0].SetName(name);
    m_pChartStack->jwrite(JOURNAL_AFTER);
    m_pRenameView->SetDirty(false);
    if (CFrameWnd* frame = GetParentFrame())
      if (CDocument* doc = frame->GetActiveDocument()) doc->SetModifiedFlag();
    if (m_nRenameItem >= 0) RedrawItem(m_nRenameItem, true);
  }
  m_pRenameView = nullptr;
  m_nRenameItem = -1;
  // The field is inside its own focus event: it goes once that is over.
  m_pEditCtrl->ShowWindow(SW_HIDE);
  m_pRetiredEdit = std::move(m_pEditCtrl);
  PostMessage(kDropEditMessage);
}

LRESULT CChartList::OnDropEdit(WPARAM, LPARAM) {
  if (m_pRetiredEdit && m_pRetiredEdit->m_hWnd) m_pRetiredEdit->DestroyWindow();
  m_pRetiredEdit.reset();
  return 0;
}
