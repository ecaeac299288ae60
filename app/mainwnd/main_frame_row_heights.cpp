// The main window's "Auto-adjust all row heights": every hand-set row height of the event grid dropped
// as one undoable step.
#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/main_frame_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/cmd_ui.h"

void CMainFrame::OnAutoAdjustRowHeights() {
  MyCug* grid = m_pEntryView && GetYarnlogDoc() ? m_pEntryView->GetGrid() : nullptr;
  if (grid) grid->AutoAdjustRowHeight(-1);
}

// Checked while no row has a height of its own.
void CMainFrame::OnUpdateAutoAdjustRowHeights(CCmdUI* cmdUI) {
  const CYarnlogDoc* doc = GetYarnlogDoc();
  cmdUI->Enable(doc && m_pEntryView && m_nCurrentPage == main_frame_ids::kEntryPage);
  cmdUI->SetCheck(doc && doc->m_rowHeights.empty() ? 1 : 0);
}
