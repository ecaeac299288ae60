// The main window's settings commands: the options, the time scale's date range, the category names and
// the start screen.
#include "app/dialogs/app_options_dlg.h"
#include "app/dialogs/edit_categories.h"
#include "app/dialogs/open_file_wizard.h"
#include "app/format/preferences_dlg.h"
#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/chronology_view.h"
#include "app/mainwnd/flag_chart_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/main_frame_ids.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/resources/resource_ids.h"
#include "app/shell/app_options.h"
#include "app/shell/app_options_readers.h"
#include "app/shell/date_settings_apply.h"
#include "app/shell/data_files.h"
#include "app/shell/preferences_bundle.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/cursor.h"
#include "platform/ui/message_box.h"

namespace {

constexpr uint32_t kAllOptionPages = 0x1F;

// One undoable step on the chart: every part journaled before and after the change.
template <typename Change>
void JournaledChartChange(CReportEngine& chart, Change change) {
  chart.SetAllDirty();
  chart.jstartTransaction();
  chart.jwrite(JOURNAL_BEFORE);
  change();
  chart.jwrite(JOURNAL_AFTER);
  chart.ClearDirty();
}

// 0: the chart picks its increments itself; n >= 1: the menu's choice n - 1, kept whatever the dates.
void ApplyTimeIncrement(CReportEngine& chart, int display) {
  JournaledChartChange(chart, [&] {
    if (display >= 1) {
      chart.SetReqTimeIncrement(static_cast<unsigned long>(display - 1));
      chart.SetManualTimeIncrement(true);
    } else {
      chart.SetManualTimeIncrement(false);
    }
  });
}

// The identifier names a category of this pool that has not been removed.
bool NamesLiveCategory(const CCategoryList& pool, const CCategoryID& id) {
  const int32_t index = pool.GetIndexFromID(id);
  return index >= 0 && pool.Get(id) == &pool[index];
}

}  // namespace

void CMainFrame::OnOptions() {
  const CString ini = GetAppIniFilePath();
  CAppOptionsDlg dialog(kAllOptionPages);
  CAppOptions options;
  options.Load(ini);
  const int createChartWith = options.m_nCreateChartWith;
  const int timeIncrements = options.m_nTimeIncrementsDisplay;
  if (dialog.DoModal() != IDOK) return;
  // The dialog saved its options to the INI file.
  options.Load(ini);
  if (options.m_nCreateChartWith != createChartWith) WriteShowCreateChartWith(ini, true);
  ApplyDateSettings(options);
  if (options.m_nTimeIncrementsDisplay != timeIncrements) ApplyTimeIncrementToCharts(options);
  RefreshActiveView();
}

void CMainFrame::ApplyTimeIncrementToCharts(const CAppOptions& options) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return;
  // Selecting a chart rebuilds the working copy the views' selections point into.
  ClearChartSelections();
  const int remembered = doc->GetCurrentChartIndex();
  const CChartStack& stack = *doc->m_events.m_ChartStack;
  for (int i = 0; i < stack.Length(); ++i) {
    // Position 0 selects nothing: the working copy itself is changed.
    doc->SelectChartByNumber(i);
    const CChartView* view = doc->GetCurrentChartView();
    if (!view) continue;
    if (CGVuvaZova* bar = view->GetBarChart()) ApplyTimeIncrement(*bar, options.m_nTimeIncrementsDisplay);
    if (CGFlagChart* flag = view->GetFlagChart()) ApplyTimeIncrement(*flag, options.m_nTimeIncrementsDisplay);
    if (CChronology* chronology = view->GetChron()) ApplyTimeIncrement(*chronology, options.m_nTimeIncrementsDisplay);
  }
  doc->SelectChartByNumber(remembered);
}

void CMainFrame::RefreshActiveView() {
  CView* active = GetActiveView();
  if (!active) return;
  if (active == static_cast<CView*>(m_pEntryView)) {
    m_pEntryView->RedrawGrid();
  } else if (active == static_cast<CView*>(m_pVuvaZovaView) || active == static_cast<CView*>(m_pFlagChartView)) {
    static_cast<CBaseChartView*>(active)->OnChartChanged();
  }
  if (m_nCurrentPage == main_frame_ids::kChronologyPage && m_pChronologyView)
    m_pChronologyView->UpdateReport(m_pEntryView ? m_pEntryView->GetGrid() : nullptr);
}

void CMainFrame::OnDateRange() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  CReportEngine* chart = doc ? doc->GetActiveChart() : nullptr;
  if (!chart) return;
  CPreferencesBundle range;
  range.ReadChartDateRange(*chart);
  cPreferencesDlg dialog(chart->GetThemeColors(), chart->GetDefaultThemeColors(), this);
  dialog.m_Bundle = range;
  if (dialog.DoModal() != IDOK || dialog.m_Bundle == range) return;
  JournaledChartChange(*chart, [&] {
    dialog.m_Bundle.ApplyChartDateRange(*chart);
    doc->RelayoutChart(0);
    chart->CompressEmptySpace();
  });
  // The IsVisible cells compare the events with the chart's new time line.
  if (m_pEntryView) m_pEntryView->RedrawGrid();
  if (ReadAutoArrangeAfterIncrementChange(GetAppIniFilePath()) && m_pVuvaZovaView &&
      GetActiveView() == static_cast<CView*>(m_pVuvaZovaView)) {
    m_pVuvaZovaView->SendMessage(WM_COMMAND, ID_ARRANGE_STAIRCASE_ALL, reinterpret_cast<LPARAM>(this));
  }
  SendMessage(WM_RELAYOUT, 1, 0);
}

void CMainFrame::OnCategoryNames() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return;
  EVENT_ARRAY& events = doc->m_events;
  CCategoryList& pool = events.m_Categories;
  CEditCategories dialog;
  for (int32_t i = 0; i < pool.Length(); ++i) {
    CategoryEditEntry entry;
    entry.category = pool.GetPermanentID(i);
    entry.name = pool[i].m_szDescription;
    dialog.m_Entries.Insert(entry);
  }
  dialog.m_strCaption = L"Edit Category Names";
  if (dialog.DoModal() != IDOK) return;

  CWaitCursor wait;
  // Renames, additions and deletions are one undoable step, begun by the first of them.
  bool begun = false;
  const auto begin = [&] {
    if (!begun) events.jstartTransaction();
    begun = true;
  };
  for (int32_t i = 0; i < dialog.m_Entries.Length(); ++i) {
    CategoryEditEntry& entry = dialog.m_Entries[i];
    if (entry.deleted || !entry.nameChanged || !NamesLiveCategory(pool, entry.category)) continue;
    begin();
    CCategory& category = pool[entry.category];
    category.SetDirty(true);
    events.jwrite(JOURNAL_BEFORE);
    category.m_szDescription = entry.name;
    events.jwrite(JOURNAL_AFTER);
    category.SetDirty(false);
  }
  for (int32_t i = 0; i < dialog.m_Entries.Length(); ++i) {
    CategoryEditEntry& entry = dialog.m_Entries[i];
    if (entry.deleted || NamesLiveCategory(pool, entry.category)) continue;
    begin();
    const CCategoryID added = pool.Add(CCategory(entry.name));
    pool[added].SetDirty(true);
    events.jwrite(JOURNAL_INSERT);
    pool[added].SetDirty(false);
  }
  for (int32_t i = 0; i < dialog.m_Entries.Length(); ++i) {
    CategoryEditEntry& entry = dialog.m_Entries[i];
    if (!entry.deleted || !NamesLiveCategory(pool, entry.category)) continue;
    begin();
    // The events leave the category before its removal is journaled: undo puts the category back
    // first, so that the events find it again at its position.
    events.RemoveCategoryRefs(entry.category);
    const int32_t index = pool.GetIndexFromID(entry.category);
    pool[index].SetDirty(true);
    events.jwrite(JOURNAL_DELETE);
    pool[index].SetDirty(false);
    // The pool removes a category only with its last reference gone: the entry's goes first, and the
    // one handed over is the only other outside the events.
    entry.category.Release();
    events.DeleteCategory(pool.GetPermanentID(index));
  }
  if (MyCug* grid = m_pEntryView ? m_pEntryView->GetGrid() : nullptr) grid->RefreshCategoryList();
  if (m_pEntryView) m_pEntryView->RedrawGrid();
  doc->SetModifiedFlag();
  SendMessage(WM_RELAYOUT, 1, 0);
}

void CMainFrame::OnStartScreen() {
  const CString ini = GetAppIniFilePath();
  CAppOptions options;
  options.Load(ini);
  COpenFileWizard wizard;
  wizard.m_bShowEveryTime = options.m_bShowWizard ? TRUE : FALSE;
  if (wizard.DoModal() != IDOK) return;
  options.m_bShowWizard = wizard.m_bShowEveryTime != FALSE;
  options.Save(ini);
  // A new untitled document is open already.
  if (wizard.m_bCreateNew) return;
  CYarnlogApp* app = GetYarnlogApp();
  if (!app) return;
  if (wizard.m_strFileToOpen.IsEmpty()) {
    app->OnFileOpen();
  } else if (!app->OpenOrImportFile(wizard.m_strFileToOpen, false)) {
    app->CreateNewDocument();
  }
}
