// The main window's pages: switching between them as undoable steps, the chart selection, the tab strip
// and the commands that show each page.
#include <array>

#include "app/controls/custom_tab_ctrl.h"
#include "app/format/style_picker_wnd.h"
#include "app/format/theme_wnd.h"
#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/chronology_view.h"
#include "app/mainwnd/flag_chart_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/main_frame_ids.h"
#include "app/mainwnd/toggle_view.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

namespace {

using main_frame_ids::kChartTab;
using main_frame_ids::kChronologyTab;
using main_frame_ids::kEntryTab;
using main_frame_ids::kBarChartPage;
using main_frame_ids::kChronologyPage;
using main_frame_ids::kEntryPage;
using main_frame_ids::kFlagChartPage;

constexpr LPARAM kPageSwitchedHint = 3;
// A chart shown at zoom 0.8 is laid out first at 0.8 * 1.25 = 1.0 and then again at 0.8.
constexpr double kFirstChartTabNudge = 1.25;
constexpr DWORD kFirstBrowserVersion = 4;

// The frame's pages and the document's own numbering of them, in one table.
struct PageEntry {
  // The two numberings differ: the frame works with page, the document keeps tab as its active
  // tab, and tabIndex is the place in the tab strip.
  int page;
  DocTab tab;
  int tabIndex;
  UINT command;
};
// Both chart pages share one tab and one command, so neither tells which of the two is showing;
// only the page number does. The event entry row has to stay first, because EntryOfPage falls back
// on it.
constexpr std::array<PageEntry, 4> kPages{{
    {kEntryPage, DocTab::EventEntry, kEntryTab, ID_VIEW_EVENT_ENTRY},
    {kBarChartPage, DocTab::BarChart, kChartTab, ID_VIEW_CHART},
    {kChronologyPage, DocTab::Chronology, kChronologyTab, ID_VIEW_CHRONOLOGY},
    {kFlagChartPage, DocTab::FlagChart, kChartTab, ID_VIEW_CHART},
}};

// Any page number but the three chart pages' is the event entry page.
const PageEntry& EntryOfPage(int page) {
  for (const PageEntry& entry : kPages) {
    if (entry.page == page) return entry;
  }
  return kPages[0];
}

// Indexed by the tab strip's selection in OnTabSelChange, so the order here has to follow the
// order of the tabs.
constexpr std::array<UINT, 3> kTabCommands{ID_VIEW_EVENT_ENTRY, ID_VIEW_CHART, ID_VIEW_CHRONOLOGY};

bool HasBarChart(const CYarnlogDoc& doc) {
  const CChartView* view = doc.GetCurrentChartView();
  return view && view->GetBarChart();
}
bool HasFlagChart(const CYarnlogDoc& doc) {
  const CChartView* view = doc.GetCurrentChartView();
  return view && view->GetFlagChart();
}

}  // namespace

// The default has to agree with EntryOfPage's fallback, or a page would be recorded with another
// page's view. The result can be null, and SwitchPage tests for that.
CView* CMainFrame::ViewOfPage(int page) const {
  switch (page) {
    case kBarChartPage: return m_pVuvaZovaView;
    case kChronologyPage: return m_pChronologyView;
    case kFlagChartPage: return m_pFlagChartView;
    default: return m_pEntryView;
  }
}

// The fallback stands in only for an index of -1; without a document the result is 0 whatever the
// caller passed.
int CMainFrame::CurrentChartIndexOr(int fallback) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return 0;
  const int index = doc->GetCurrentChartIndex();
  return index == -1 ? fallback : index;
}

void CMainFrame::ClearChartSelections() {
  if (m_pFlagChartView) m_pFlagChartView->ClearSelection();
  if (m_pVuvaZovaView) m_pVuvaZovaView->ClearSelection();
}

// The way to a page when its content is ready: the Show...Page methods prepare their view and then
// come here through WM_SWITCH_PAGE. A journaled switch writes the page and chart before and after
// it as one undoable step.
void CMainFrame::SwitchPage(int page, bool journal) {
  if (!m_pPreviousView) m_pPreviousView = m_pEntryView;
  cKCXtoggleView record;
  CYarnlogDoc* doc = GetYarnlogDoc();
  // Leaving before the journal is touched means that showing the current page again, as
  // ShowCurrentPage does, adds no step to undo.
  if (page == m_nCurrentPage) return;
  HideEventPopups();
  ClearChartSelections();
  // The caller's wish is not enough: m_bNoPageJournal also holds off the record while a page
  // record is replayed or a presentation ends.
  const bool journaled = journal && !m_bNoPageJournal;
  if (journaled) {
    record.m_nPage = m_nCurrentPage;
    record.m_nChart = CurrentChartIndexOr(0);
    record.jstartTransaction();
    record.jwrite(JOURNAL_BEFORE);
  }
  const PageEntry& entry = EntryOfPage(page);
  CView* view = ViewOfPage(entry.page);
  if (entry.page == kEntryPage && doc && m_pEntryView) {
    ARRAY<int32_t> rows;
    // Events that map to no row give a negative number and are left out of the selection.
    for (int32_t i = 0; i < doc->m_events.Length(); ++i) {
      const int32_t row = m_pEntryView->EventIndexToRow(i);
      if (row >= 0) rows.Insert(row);
    }
    m_pEntryView->SetSelectedRows(rows);
  }
  if (doc) doc->m_nActiveTab = entry.tab;
  if (!view) return;
  // Set before the second half of the record is written, so that the after image holds the new
  // page and redo leads to it.
  m_nCurrentPage = entry.page;
  m_pPreviousView = view;
  if (journaled) {
    record.m_nPage = m_nCurrentPage;
    record.m_nChart = CurrentChartIndexOr(0);
    record.jwrite(JOURNAL_AFTER);
  }
  // A view joins the document when it is first shown; UpdateAllViews below reaches only views the
  // document has in its list.
  if (!view->GetDocument() && doc) doc->AddView(view);
  m_formWnd.SetActivePage(m_nPageForm[entry.page]);
  UpdateMenusForPage(entry.page);
  SetActiveView(view, TRUE);
  RecalcLayout(TRUE);
  m_tabCtrl.SetCurSel(entry.tabIndex);
  if (CYarnlogDoc* shown = GetYarnlogDoc()) {
    shown->m_nActiveTab = entry.tab;
    shown->UpdateAllViews(nullptr, kPageSwitchedHint);
  }
}

// Runs the current page's full preparation again, and may end on another page: the chart pages are
// chosen by what the current chart view holds.
void CMainFrame::ShowCurrentPage() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return;
  CWaitCursor wait;
  switch (m_nCurrentPage) {
    case kEntryPage: ShowEntryPage(); break;
    case kBarChartPage:
    case kFlagChartPage:
      // The bar chart wins if the view has both. With the flag chart page current and a bar chart
      // selected, this moves the frame to the bar chart page.
      if (HasBarChart(*doc)) {
        ShowBarChartPage();
      } else if (HasFlagChart(*doc)) {
        ShowFlagChartPage();
      }
      break;
    case kChronologyPage: ShowChronologyPage(); break;
    default: break;
  }
  Invalidate(TRUE);
  RecalcLayout(TRUE);
  if (CYarnlogDoc* shown = GetYarnlogDoc()) shown->UpdateAllViews(nullptr, kPageSwitchedHint);
}

void CMainFrame::ShowEntryPage() {
  SendMessage(WM_SWITCH_PAGE, 1, kEntryPage);
  MyCug* grid = m_pEntryView ? m_pEntryView->GetGrid() : nullptr;
  if (!grid || !grid->m_hWnd) return;
  grid->RedrawAll();
}

// An open cell edit that refuses to end makes WM_PREPARE_TO_LEAVE return 0, and the page then
// stays as it is.
void CMainFrame::OnShowChartPage() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || SendMessage(WM_PREPARE_TO_LEAVE) == 0) return;
  CWaitCursor wait;
  doc->m_printerDC.DeleteDC();
  if (HasBarChart(*doc)) {
    ShowBarChartPage();
  } else if (HasFlagChart(*doc)) {
    ShowFlagChartPage();
  }
}

void CMainFrame::ShowBarChartPage() {
  SendMessage(WM_PREPARE_TO_LEAVE);
  auto* app = GetYarnlogApp();
  if (app && app->IsBusy()) return;
  if (CReportEngine* chart = m_pVuvaZovaView->GetChart()) chart->RefreshTheme();
  // The view takes in the changed chart before the switch, so the page does not come up with the
  // previous one.
  m_pVuvaZovaView->OnChartChanged();
  SendMessage(WM_SWITCH_PAGE, 1, kBarChartPage);
  if (CYarnlogDoc* doc = GetYarnlogDoc()) doc->ClearPendingTheme();
  if (CReportEngine* chart = m_pVuvaZovaView->GetChart()) {
    // The theme is refreshed a second time because the pending theme has been cleared since; the
    // picker is then filled from the refreshed theme's pool.
    chart->RefreshTheme();
    m_pPicker1->LoadStylePools(&chart->GetTheme().Pool(0));
  }
  m_pTheme1->FillThemeList();
}

void CMainFrame::ShowFlagChartPage() {
  SendMessage(WM_PREPARE_TO_LEAVE);
  // Unlike on the bar chart page, the pending theme is cleared before the first refresh here, so
  // both refreshes run without it.
  if (CYarnlogDoc* doc = GetYarnlogDoc()) doc->ClearPendingTheme();
  if (CReportEngine* chart = m_pFlagChartView->GetChart()) chart->RefreshTheme();
  m_pFlagChartView->OnChartChanged();
  SendMessage(WM_SWITCH_PAGE, 1, kFlagChartPage);
  if (CReportEngine* chart = m_pFlagChartView->GetChart()) {
    chart->RefreshTheme();
    m_pPicker2->LoadStylePools(&chart->GetTheme().Pool(0));
  }
  m_pTheme2->FillThemeList();
}

// Every check comes before the first change, so a refusal leaves the page, the report and the
// journal alone.
void CMainFrame::ShowChronologyPage() {
  if (SendMessage(WM_PREPARE_TO_LEAVE) == 0) return;
  CYarnlogApp* app = GetYarnlogApp();
  if (!app || app->IsBusy()) return;
  if (app->m_dwShdocvwVersion[0] < kFirstBrowserVersion) {
    AfxMessageBox(IDS_NEEDS_BROWSER, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The layout has to come before UpdateReport and the switch last, so that the page appears with
  // a report made after the new layout.
  if (CYarnlogDoc* doc = GetYarnlogDoc()) doc->RelayoutChart(doc->GetCurrentChartIndex());
  m_pChronologyView->UpdateReport(m_pEntryView ? m_pEntryView->GetGrid() : nullptr);
  SendMessage(WM_SWITCH_PAGE, 1, kChronologyPage);
}

void CMainFrame::OnViewSwitchUpdate(CCmdUI* cmdUI) {
  // The range test keeps EntryOfPage's fallback from marking event entry as current for a page
  // number outside the four; 0 then stands for no command.
  const UINT current = m_nCurrentPage >= kEntryPage && m_nCurrentPage <= kFlagChartPage
                           ? EntryOfPage(m_nCurrentPage).command
                           : 0;
  if (CYarnlogDoc* doc = GetYarnlogDoc()) doc->UpdateViewSwitchCommand(cmdUI, current);
}

// Selects chart n in the list, the views and the document as one undoable step, then lays the
// frame out again. The list and the document are only told when they hold another index.
void CMainFrame::SetCurrentChart(int n) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return;
  cKCXtoggleView record;
  if (!m_bNoPageJournal) {
    record.m_nPage = m_nCurrentPage;
    // If the document has no current index, the before image takes n itself, so undoing the step
    // selects n again rather than -1.
    record.m_nChart = CurrentChartIndexOr(n);
    record.jstartTransaction();
    record.jwrite(JOURNAL_BEFORE);
  }
  if (m_chartListWnd.GetSelectedChartIndex() != n) m_chartListWnd.SelectChart(n);
  for (CBaseChartView* view : {static_cast<CBaseChartView*>(m_pFlagChartView), static_cast<CBaseChartView*>(m_pVuvaZovaView)}) {
    if (!view) continue;
    view->ClearSelection();
    view->ResetZoomAndScroll();
  }
  if (doc->GetCurrentChartIndex() != n) doc->SelectChartByNumber(n);
  // Position 0 is the working copy, no chart of its own: the entry page shows instead, unjournaled.
  if (n == 0) SendMessage(WM_SWITCH_PAGE, 0, kEntryPage);
  if (m_nCurrentPage == kChronologyPage) UpdateChronologyMenu(kChronologyPage);
  if (!m_bNoPageJournal) {
    // The page is read again because n == 0 may have moved the frame: from the bar chart page, the
    // before image holds that page and the after image the entry page, so one undo brings both
    // back.
    record.m_nPage = m_nCurrentPage;
    record.m_nChart = CurrentChartIndexOr(n);
    record.jwrite(JOURNAL_AFTER);
  }
  SendMessage(WM_RELAYOUT, 1, 0);
}

// Undo applies the before image and redo the after image. The record is read in either case, but
// the image of the other direction changes nothing.
void CMainFrame::ApplyPageRecord(cKCXtoggleView& record, JOURNAL_OPERATIONS op, bool undo) {
  record.cKCXtoggleView::jread(op);
  if (op != (undo ? JOURNAL_BEFORE : JOURNAL_AFTER)) return;
  // The replay around may hold journaling off itself: it is put back as it was, not lowered.
  const bool held = m_bNoPageJournal;
  // SetCurrentChart ends with WM_RELAYOUT, which can switch pages with journaling asked for. The
  // flag keeps those nested switches from adding steps during the replay.
  m_bNoPageJournal = true;
  if (record.m_nPage != m_nCurrentPage) SwitchPage(record.m_nPage, false);
  SetCurrentChart(record.m_nChart);
  m_bNoPageJournal = held;
}

// Returns 0 to refuse and 1 to allow. The chart selections are cleared only once leaving is
// allowed.
LRESULT CMainFrame::OnPrepareToLeave(WPARAM, LPARAM) {
  if (m_pEntryView && m_pEntryView->m_hWnd && m_pEntryView->IsWindowVisible() && m_pEntryView->IsEditingCell()) {
    // The grid ends its cell edit when it loses the focus.
    m_pEntryView->SetFocus();
    if (m_pEntryView->IsEditingCell()) return 0;
  }
  ClearChartSelections();
  return 1;
}

LRESULT CMainFrame::OnSwitchPage(WPARAM journal, LPARAM page) {
  SwitchPage(static_cast<int>(page), journal == 1);
  return 0;
}

void CMainFrame::OnTabSelChange(NMHDR*, LRESULT* result) {
  *result = 0;
  // The strip has already moved to the clicked tab, so each refusal below has to set it back to
  // the entry tab.
  const int tab = m_tabCtrl.GetCurSel();
  CYarnlogApp* app = GetYarnlogApp();
  if (app && app->IsBusy()) {
    if (tab != kEntryTab) {
      SendMessage(WM_COMMAND, ID_VIEW_EVENT_ENTRY);
      m_tabCtrl.SetCurSel(kEntryTab);
      if (m_tabCtrl.IsTabEnabled(kChartTab)) {
        m_tabCtrl.EnableTab(kChartTab, FALSE);
        m_tabCtrl.EnableTab(kChronologyTab, FALSE);
      }
    }
    return;
  }
  if (SendMessage(WM_PREPARE_TO_LEAVE) == 0) {
    m_tabCtrl.SetCurSel(kEntryTab);
    return;
  }
  // The strip gives -1 when no tab is selected, which would otherwise index before the start of
  // kTabCommands.
  if (tab < 0 || tab >= static_cast<int>(kTabCommands.size())) return;
  if (GetYarnlogDoc()) SendMessage(WM_COMMAND, kTabCommands[static_cast<size_t>(tab)]);
  if (tab == kChartTab && m_bFirstChartTab) {
    NudgeChartLayout();
    m_bFirstChartTab = false;
  }
}

// The first showing of a chart lays it out at a larger zoom once and then at its own, so that the chart
// objects placed relative to the window settle.
void CMainFrame::NudgeChartLayout() {
  // The chart command may have left another kind of view active; the cast then gives null and
  // there is nothing to lay out.
  auto* view = dynamic_cast<CBaseChartView*>(GetActiveView());
  if (!view) return;
  const double zoom = view->GetZoom();
  view->SetZoom(zoom * kFirstChartTabNudge);
  ShowCurrentPage();
  view->SetZoom(zoom);
  ShowCurrentPage();
}

void CMainFrame::EnableTabs() {
  m_tabCtrl.EnableTab(kEntryTab, GetYarnlogDoc() != nullptr);
  // Index 0, the working copy, counts as chosen; a negative index means the list has no selection.
  const BOOL chartChosen = m_chartListWnd.GetSelectedChartIndex() >= 0;
  m_tabCtrl.EnableTab(kChronologyTab, chartChosen);
  m_tabCtrl.EnableTab(kChartTab, chartChosen);
  m_tabCtrl.EnableTab(kEntryTab, chartChosen);
}
