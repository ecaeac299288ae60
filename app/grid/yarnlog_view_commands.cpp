// The event entry view's event commands: delete, search, select all or by category, show and hide on
// the chart, the linked files of the selected rows, and the automatic height of the context menu's row.
#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/events/event.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

bool CYarnlogView::CellAreaHasFocus() const {
  return m_pGrid && m_pGrid->GetGridWnd() && CWnd::GetFocus() == m_pGrid->GetGridWnd();
}

void CYarnlogView::OnDeleteEvent() {
  if (IsEditingCell()) {
    if (CWnd* editor = GetCellEditor()) editor->SendMessage(WM_COMMAND, ID_EDIT_CUT, reinterpret_cast<LPARAM>(m_pGrid.get()));
    return;
  }
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || !CellAreaHasFocus()) return;
  EVENT_ARRAY& events = doc->m_events;
  ARRAY<long> selected;
  if (events.GetSelection(selected) == 0) return;
  if (AfxMessageBox(IDS_DELETE_EVENTS_QUESTION, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  events.jstartTransaction();
  ARRAY<int32_t> indexes(1);
  for (int32_t i = 0; i < selected.Length(); ++i) indexes.Insert(static_cast<int32_t>(selected[i]));
  doc->RemoveEvents(indexes, true);
  // The event now in the current row is the only one selected; none on the blank row.
  ARRAY<long> current(1);
  if (const int index = m_pGrid->RowToEventIndex(m_pGrid->GetCurrentRow()); index >= 0) current.Insert(index);
  events.ResetSelection();
  events.SetSelection(current);
}

void CYarnlogView::OnUpdateDeleteEvent(CCmdUI* cmdUI) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  const bool onEvent = doc && doc->m_events.Length() > 0 && CellAreaHasFocus() &&
                       m_pGrid->RowToEventIndex(m_pGrid->GetCurrentRow()) >= 0;
  cmdUI->Enable(IsEditingCell() || onEvent);
}

void CYarnlogView::OnSearch() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || !m_pGrid) return;
  EVENT_ARRAY& events = doc->m_events;
  ARRAY<const cEVENT*> all;
  events.AsConstPointers(all);
  ARRAY<int> found;
  bool replace = false;
  if (!doc->SearchEvents(all, static_cast<int>(events.GetNumSelected()), found, replace)) return;
  if (replace) events.SetAllSelected(false);
  for (int32_t i = 0; i < found.Length(); ++i) {
    if (found[i] >= 0 && found[i] < events.Length()) events[found[i]].SetSelected(true);
  }
  ShowSelectedEvents(found.Length() > 0 ? found[0] : -1);
}

void CYarnlogView::OnSelectAll() {
  if (IsEditingCell()) {
    if (CWnd* editor = GetCellEditor()) editor->SendMessage(WM_COMMAND, ID_SELECT_ALL, reinterpret_cast<LPARAM>(m_pGrid.get()));
    return;
  }
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || !m_pGrid) return;
  doc->m_events.SetAllSelected(true);
  m_pGrid->SelectEventRows();
}

BOOL CYarnlogView::OnSelectCategory(UINT id) {
  // The extended id of the Edit menu's pop-up is no category: the command goes on to the others.
  if (id < kFirstCategoryCommand) return FALSE;
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || !m_pGrid) return TRUE;
  EVENT_ARRAY& events = doc->m_events;
  const int32_t index = static_cast<int32_t>(id - kFirstCategoryCommand);
  if (index >= events.m_Categories.Length()) return TRUE;
  // The identifier is a counted share of the category: its destructor releases it on every road.
  const CCategoryID category = events.m_Categories.GetPermanentID(index);
  if (!category.IsValid()) return TRUE;
  int32_t first = -1;
  for (int32_t i = 0; i < events.Length(); ++i) {
    const bool inCategory = events[i].GetCategoryID().MatchItem(category);
    events[i].SetSelected(inCategory);
    if (inCategory && first < 0) first = i;
  }
  ShowSelectedEvents(first);
  return TRUE;
}

void CYarnlogView::ShowSelectedEvents(int32_t goTo) {
  if (goTo >= 0) m_pGrid->GotoRow(m_pGrid->EventIndexToRow(goTo));
  m_pGrid->SelectEventRows();
}

void CYarnlogView::OnShowEvents() {
  if (CYarnlogDoc* doc = GetYarnlogDoc()) doc->CheckSelectedEvents(1);
}

void CYarnlogView::OnHideEvents() {
  if (CYarnlogDoc* doc = GetYarnlogDoc()) doc->CheckSelectedEvents(0);
}

void CYarnlogView::OnLinkedFiles() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || !m_pGrid) return;
  std::vector<long> rows;
  m_pGrid->GetSelectedRows(nullptr, nullptr, &rows);
  for (long row : rows) {
    cEVENT* event = m_pGrid->GetEventAtRow(row);
    if (!event || !doc->ShowLinkedFilesDialog(*event)) continue;
    doc->SetModifiedFlag(TRUE);
    m_pGrid->RedrawRow(row);
  }
}

void CYarnlogView::OnUpdateLinkedFiles(CCmdUI* cmdUI) { cmdUI->Enable(m_pGrid && m_pGrid->CountSelectedRows() > 0); }

void CYarnlogView::OnAutoAdjustRowHeight() {
  // Before any cell menu there is no row to adjust; -1 would mean every row.
  if (m_pGrid && m_pGrid->GetContextMenuRow() >= 0) m_pGrid->AutoAdjustRowHeight(m_pGrid->GetContextMenuRow());
}
