// The main window's Undo and Redo: the walk over the journal's transactions, the page switches that join
// a change, and the steps that follow a replay.
#include <algorithm>
#include <optional>

#include "app/format/theme_wnd.h"
#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/journal_replay.h"
#include "app/mainwnd/main_frame.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/report_engine.h"
#include "core/foundations/scope_guard.h"
#include "platform/mfc/cmd_ui.h"

namespace {

constexpr uint16_t kPageRecord = KcxTypes::KCX_cKCXtoggleView;
constexpr uint16_t kChartStackRecord = KcxTypes::KCX_CChartStack;
// After a redone chart creation or removal, redo goes on through this many page records.
constexpr int kPageRecordsAfterNewChart = 4;
constexpr LPARAM kRedoHint = 3;

// The entry grid draws nothing while a replay changes its rows and columns; the action answered ends
// that and redraws the rows of the events the replay touched (all rows when none).
std::function<void()> HoldGridRedraw(CYarnlogView* entry) {
  MyCug* grid = entry ? entry->GetGrid() : nullptr;
  if (!grid || !grid->GetSafeHwnd()) return [] {};
  grid->SuspendRedraw();
  return [grid] { grid->ResumeRedraw(); };
}

}  // namespace

void CMainFrame::OnEditUndo() {
  m_bReplaying = true;
  m_bNoPageJournal = true;
  slowOutputDebug(L"\n\nUndo:");
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (m_pEntryView && m_pEntryView->IsEditingCell()) {
    // Undo while a cell is edited cancels the edit and nothing else.
    if (CWnd* editor = m_pEntryView->GetCellEditor()) editor->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    doc = nullptr;
  }
  if (!doc) {
    m_bNoPageJournal = false;
    m_bReplaying = false;
    return;
  }
  JournalReplay replay(*this, *doc, true);
  cKCXobject walker;
  bool first = true;
  uint32_t number = 0;
  uint16_t type = 0;
  std::optional<ScopeGuard> redrawHeld(std::in_place, HoldGridRedraw(m_pEntryView));
  while (walker.rewind(&number, &type)) {
    setCursor();
    if (first) {
      replay.transaction = number;
      first = false;
    } else if (number != replay.transaction) {
      // Transactions of page switches only belong to the change before them; the page switch before a
      // chart's creation or removal goes with it.
      const bool joins = !replay.changed || (type == kPageRecord && replay.slideChanged);
      if (!joins) {
        walker.advance(nullptr, nullptr);
        setCursor();
        break;
      }
      replay.transaction = number;
    }
    const int64_t start = journal()->rawTell();
    if (!ReplayRecord(replay, walker)) break;
    journal()->rawSeek(start, SEEK_SET);
  }
  redrawHeld.reset();
  if (replay.listChanged) RefillChartList(replay.chartIndex);
  if (replay.changed) decrementUndoDepth();
  if (replay.themeChanged && m_pTheme1) {
    if (const CTheme* theme = doc->GetCurrentTheme()) m_pTheme1->SetCurrentThemeName(theme->GetName());
  }
  RelayoutAfterReplay();
  doc->SetModifiedFlag(TRUE);
  m_bNoPageJournal = false;
  ResizeEntryViewAfterReplay();
  m_bReplaying = false;
}

void CMainFrame::OnEditRedo() {
  m_bReplaying = true;
  m_bNoPageJournal = true;
  slowOutputDebug(L"\n\nRedo:");
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) {
    m_bNoPageJournal = false;
    m_bReplaying = false;
    return;
  }
  doc->m_bDocumentReady = false;
  JournalReplay replay(*this, *doc, false);
  cKCXobject walker;
  bool first = true;
  int allowance = 0;
  uint32_t number = 0;
  uint16_t type = 0;
  std::optional<ScopeGuard> redrawHeld(std::in_place, HoldGridRedraw(m_pEntryView));
  for (;;) {
    const uint16_t previous = type;
    if (!walker.advance(&number, &type)) break;
    const int64_t end = journal()->rawTell();
    walker.rewind(nullptr, nullptr);
    setCursor();
    if (first) {
      replay.transaction = number;
      first = false;
    } else if (number != replay.transaction) {
      if (type == kPageRecord && previous == kChartStackRecord && replay.slideChanged) {
        // A redone chart creation or removal takes the page switches that follow it along.
        replay.transaction = number;
        if (replay.listChanged) RefillChartList(-1);
        m_bNoPageJournal = false;
        allowance = kPageRecordsAfterNewChart;
      } else if (replay.changed && allowance == 0) {
        break;
      } else {
        replay.transaction = number;
      }
    }
    if (!ReplayRecord(replay, walker)) break;
    if (type == kPageRecord) {
      allowance = std::max(0, allowance - 1);
      replay.listChanged = true;
    }
    journal()->rawSeek(end, SEEK_SET);
    setCursor();
  }
  redrawHeld.reset();
  m_bNoPageJournal = true;
  if (replay.listChanged) RefillChartList(replay.chartIndex);
  m_bNoPageJournal = false;
  if (replay.changed) incrementUndoDepth();
  RelayoutAfterReplay();
  doc->UpdateAllViews(nullptr, kRedoHint);
  doc->SetModifiedFlag(TRUE);
  doc->m_bDocumentReady = true;
  ResizeEntryViewAfterReplay();
  m_bReplaying = false;
}

void CMainFrame::OnUpdateEditUndo(CCmdUI* cmdUI) {
  // While the program is busy the item keeps the state it had.
  if (CYarnlogApp* app = GetYarnlogApp(); app && app->IsBusy()) return;
  cmdUI->Enable(cKCXobject::canUndo());
}

void CMainFrame::OnUpdateEditRedo(CCmdUI* cmdUI) { cmdUI->Enable(cKCXobject::canRedo()); }

// List position p shows stack index p + 1: position 0 of the stack is the working copy.
void CMainFrame::RefillChartList(int reportedIndex) {
  CChartStack* stack = m_chartListWnd.GetChartStack();
  const CChartSlide* selected = m_chartListWnd.GetSelectedSlide();
  m_chartListWnd.RefreshList();
  if (!stack) return;
  // A moved slide no longer stands at its chart's index: the selection follows the chart itself.
  const int chart = reportedIndex >= 0 || !selected ? reportedIndex : static_cast<int>(stack->IndexOf(selected->GetChartView()));
  m_chartListWnd.SelectChart(chart);
}

// The layout must not journal the chart it lays out again: that would cut the redo away.
void CMainFrame::RelayoutAfterReplay() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  CReportEngine* chart = doc ? doc->GetActiveChart() : nullptr;
  const bool held = chart && chart->IsJournalingSuppressed();
  if (chart) chart->SuppressJournaling(true);
  SendMessage(WM_RELAYOUT, 1, 0);
  if (chart) chart->SuppressJournaling(held);
}

void CMainFrame::ResizeEntryViewAfterReplay() {
  if (m_pEntryView) m_pEntryView->LayOutAgain();
}
