// The document's charts: make them (asking which events), duplicate, delete and select them, lay them
// out, and mark checked events.
#include <memory>

#include "app/dialogs/which_events_dlg.h"
#include "app/resources/resource_ids.h"
#include "app/shell/app_options.h"
#include "app/shell/app_options_keys.h"
#include "app/shell/data_files.h"
#include "app/shell/document_hints.h"
#include "app/shell/new_chart_looks.h"
#include "app/shell/progress.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_slide.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "core/foundations/journal_guard.h"
#include "core/foundations/path_helpers.h"
#include "core/styles/theme.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/win_app.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"

namespace {

// Position 0 and 98 charts: a stack this long takes no more.
constexpr int kFullStack = 99;
// A choice rather than a kind the stack knows: NewChart turns it into kind 2 with a vertical axis.
constexpr int kVerticalFlagChart = 3;
constexpr int kThemeErrorChars = 519;

// Reads the ini file afresh at each call, so defaults stored by AskWhichEvents apply from the next
// call on.
CAppOptions LoadedOptions() {
  CAppOptions options;
  options.SetDefaults();
  options.Load(GetAppIniFilePath());
  return options;
}

// Whether any event of the list is charted in the chart.
bool HasChartedEvents(CReportEngine& chart, EVENT_ARRAY& events) {
  for (long i = 0; i < events.Length(); ++i)
    if (chart.GetUseable(events[i])) return true;
  return false;
}

// Journals a view and its slide as one change of the stack.
void JournalViewAndSlide(CChartStack& stack, CChartView& view, CChartSlide& slide, JOURNAL_OPERATIONS op) {
  // Both are marked dirty for this one jwrite and cleared straight after, so a later write does
  // not pick them up again.
  stack.jstartTransaction();
  view.SetDirty(true);
  slide.SetDirty(true);
  stack.jwrite(op);
  view.SetDirty(false);
  slide.SetDirty(false);
}

}  // namespace

// Turns anything but 0, 2 and 3 into 0, so a stray ini value such as 7 starts with kind 0.
int GetStartChartKind(int startChart) {
  return (startChart == 0 || startChart == 2 || startChart == kVerticalFlagChart) ? startChart : 0;
}

int GetStartChartKind() { return GetStartChartKind(LoadedOptions().m_nStartChart); }

// With no default set, or its file gone, the theme stays cleared, and RelayoutChart then merges it
// like that. Read reports success as 0.
bool LoadDefaultTheme(CTheme& theme) {
  theme.Clear();
  const CAppOptions options = LoadedOptions();
  if (options.m_strDefaultTheme.IsEmpty() || !FileExists(options.m_strDefaultTheme)) return false;
  wchar_t error[kThemeErrorChars] = {};
  if (theme.Read(options.m_strDefaultTheme, error, kThemeErrorChars) != 0) return false;
  theme.TurnOffNonApplicableDefaults();
  theme.LockAllStyles(true);
  return true;
}

// Edits land in the working copy at position 0; this copies it back over the chart it stands for.
// An index of -1 or 0 means that no chart is current, and nothing is copied.
void CYarnlogDoc::StoreWorkingChart() {
  CChartStack& stack = *m_events.m_ChartStack;
  if (m_nCurrentChartIndex > 0 && m_nCurrentChartIndex < stack.Length()) stack[m_nCurrentChartIndex] = stack[0];
}

// Returns the new chart's position, or -1 if the stack is full or adds no view. The new chart is
// not selected: the current index stays as it was.
int CYarnlogDoc::NewChart(int kind) {
  CChartStack& stack = *m_events.m_ChartStack;
  StoreWorkingChart();
  if (stack.Length() >= kFullStack) {
    AfxMessageBox(IDS_MAX_CHARTS);
    return -1;
  }
  bool vertical = kind == kVerticalFlagChart;
  if (vertical) kind = 2;
  CChartView* view = stack.Add(KcxTypes::KCX_REPORT_TYPES(kind), -1);
  if (!view) return -1;
  CReportEngine* current = nullptr;
  // The length already counts the view just added, so more than 1 means a working chart was there
  // before. Its engine is still null if that view holds neither a bar nor a flag chart.
  if (stack.Length() > 1) {
    CChartView& working = stack[0];
    current = working.GetBarChart() ? static_cast<CReportEngine*>(working.GetBarChart()) : working.GetFlagChart();
  }
  CReportEngine* chart = view->GetActiveChart();
  // The new chart's setup is no change of its own: the chart reaches the journal whole, as the stack's
  // insertion, and a record of it before would be replayed into the working chart.
  const bool wasQuiet = chart && chart->IsJournalingSuppressed();
  if (chart) chart->SuppressJournaling(true);

  CTheme theme;
  if (chart && LoadDefaultTheme(theme)) chart->GetTheme() = theme;
  const CAppOptions options = LoadedOptions();
  if (chart) {
    chart->SetManualTimeIncrement(options.m_nTimeIncrementsDisplay >= 1);
    // The option is one higher than the increment it stands for, since 0 means no manual
    // increment: an option of 4 requests 3.
    if (options.m_nTimeIncrementsDisplay >= 1) chart->SetReqTimeIncrement(options.m_nTimeIncrementsDisplay - 1);
  }
  int eventsChoice = options.m_nCreateChartWith;
  int orientation = options.m_nChartOrientation;
  if (current && options.m_bShowCreateChartWith && !m_bImportRunning && HasChartedEvents(*current, m_events))
    AskWhichEvents(kind, eventsChoice, orientation);
  if (orientation == 1) vertical = true;

  if (chart) {
    chart->SetAxisOrientation(vertical ? 1 : 0);
    for (long i = 0; i < m_events.Length(); ++i) {
      cEVENT& event = m_events[i];
      // Choice 1 carries over each event's flag from the working chart; any other choice, or no
      // current chart, charts every event.
      chart->SetUseable(event, eventsChoice == 1 && current ? current->GetUseable(event) : 1);
    }
    ApplyNewChartLooks(*chart, options);
  }
  view->SetName(L"Untitled");

  CChartSlide* slide = stack.InsertSlide(view, -1);
  if (slide) {
    ApplyNewSlideSettings(*slide, *view, options, m_columns);
    if (m_bDocumentReady) JournalViewAndSlide(stack, *view, *slide, JOURNAL_INSERT);
  }
  if (chart) chart->SuppressJournaling(wasQuiet);
  SetModifiedFlag(TRUE);
  const int position = stack.Length() - 1;
  // RelayoutChart passes this flag to its journaling guard, so with it down the first layout
  // leaves no record of its own.
  m_bDocumentReady = false;
  RelayoutChart(position);
  m_bDocumentReady = true;
  return position;
}

int CYarnlogDoc::DuplicateChart(int n) {
  CChartStack& stack = *m_events.m_ChartStack;
  if (n <= 0 || n >= stack.Length()) return -1;
  if (stack.Length() >= kFullStack) {
    AfxMessageBox(IDS_MAX_CHARTS);
    return -1;
  }
  // The current chart's latest edits are still in the working copy; without this a duplicate of it
  // would miss them.
  StoreWorkingChart();
  CChartView* copy = stack.Add(stack[n].GetActive(), -1);
  if (!copy) return -1;
  *copy = stack[n];
  CString name = L"Copy of ";
  name += stack[n].GetName();
  copy->SetName(name);
  const int position = stack.Length() - 1;
  const int sourceSlide = stack.GetSlideIndex(&stack[n]);
  // A source slide at 4 puts the copy's at 5; without a source slide the -1 is the same position
  // NewChart passes.
  CChartSlide* slide = stack.InsertSlide(copy, sourceSlide >= 0 ? sourceSlide + 1 : -1);
  if (slide) {
    if (const CChartSlide* source = sourceSlide >= 0 ? stack.GetSlide(sourceSlide) : nullptr) {
      slide->m_bInPresentation = source->m_bInPresentation;
      slide->m_nHighlight = source->m_nHighlight;
      slide->m_nJustify = source->m_nJustify;
      slide->m_bFitHeight = source->m_bFitHeight;
    }
    if (m_bDocumentReady) JournalViewAndSlide(stack, *copy, *slide, JOURNAL_INSERT);
  }
  SetModifiedFlag(TRUE);
  RelayoutChart(position);
  return position;
}

bool CYarnlogDoc::DeleteChart(int n) {
  CChartStack& stack = *m_events.m_ChartStack;
  if (n <= 0 || n >= stack.Length()) return false;
  if (m_bDocumentReady) {
    const int slideIndex = stack.GetSlideIndex(&stack[n]);
    CChartSlide* slide = slideIndex >= 0 ? stack.GetSlide(slideIndex) : nullptr;
    if (!slide) return false;
    // Has to come before Remove, after which position n no longer holds this view.
    JournalViewAndSlide(stack, stack[n], *slide, JOURNAL_DELETE);
  }
  stack.Remove(n);
  SetModifiedFlag(TRUE);
  // The old index may now name another chart: with current chart 3 gone, the former 4 sits at 3,
  // and StoreWorkingChart would overwrite it with the deleted chart's copy.
  SetCurrentChartIndex(-1);
  return true;
}

void CYarnlogDoc::SetCurrentChartIndex(int n) {
  m_nCurrentChartIndex = n;
  // The working copy carries the id of the chart it stands for, so that undo finds the chart a record
  // was written for whichever chart is current by then.
  CChartStack& stack = *m_events.m_ChartStack;
  if (stack.Length() > 0) stack[0].SetUniqueId(n > 0 && n < stack.Length() ? stack[n].GetUniqueId() : -1);
}

bool CYarnlogDoc::SelectChartByNumber(int n) {
  CChartStack& stack = *m_events.m_ChartStack;
  if (n <= 0 || n >= stack.Length()) return false;
  StoreWorkingChart();
  stack[0] = stack[n];
  // Follows the copy because it writes the id into stack[0], and follows StoreWorkingChart because
  // that still needs the old index.
  SetCurrentChartIndex(n);
  m_pCurrentChartView = &stack[0];
  return true;
}

bool CYarnlogDoc::SelectChartByName(const wchar_t* name) {
  // The working copy at position 0 bears the current chart's name too; the chart itself is the one meant.
  CChartStack& stack = *m_events.m_ChartStack;
  for (int i = 1; i < stack.Length(); ++i) {
    if (name && text::EqualsNoCase(stack[i].GetName(), name)) return SelectChartByNumber(i);
  }
  return false;
}

// Returns false just for a position outside the stack; a chronology or a view without a chart
// counts as done.
bool CYarnlogDoc::RelayoutChart(int n) {
  CChartStack& stack = *m_events.m_ChartStack;
  if (n < 0 || n >= stack.Length()) return false;
  CTheme defaults;
  LoadDefaultTheme(defaults);
  const CAppOptions options = LoadedOptions();
  // Read again for each layout, so a changed footer, gridline or border option reaches a chart
  // when it is next laid out.
  m_chartOptions.m_FooterText = options.m_strFooterText;
  m_chartOptions.m_bShowGridlines = options.m_bShowGridLines;
  m_chartOptions.m_bShowBorders = options.m_bShowBorders;

  // A chronology has no layout of its own.
  if (stack[n].GetActive() == KcxTypes::KCX_CHRONOLOGY) return true;
  // Laid out where it stands: the same layout as in the working slot, without copying the chart
  // there and back (and the working copy aside), which costs more than the layout of a large chart.
  CReportEngine* chart = stack[n].GetActiveChart();
  if (!chart) return true;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  // Text measuring selects its fonts over the one there and puts it back: give it one to put back.
  screen.SelectStockObject(DEFAULT_GUI_FONT);
  {
    const SuppressedJournaling quiet(*chart, !m_bDocumentReady);
    const int saved = screen.SaveDC();
    double width = 0, height = 0;
    GetPrintableAreaInches(width, height);
    CTSize<double> page(width, height);
    chart->Init(&m_chartOptions, page);
    chart->RefreshTheme();
    chart->FixThemeDefaults();
    chart->GetTheme().TurnOffNonApplicableDefaults();
    chart->MergeDefaultTheme(&defaults);
    chart->GetAxis().SetMaxUnitResolution(DTU_SECOND);
    chart->GetSecondAxis().SetMaxUnitResolution(DTU_SECOND);
    chart->Create(&screen);
    // Puts back the font selected before the layout, so that none of the chart's is still held
    // when the DC is deleted.
    screen.RestoreDC(saved);
  }
  screen.DeleteDC();
  return true;
}

// A span of 0 reports no progress. With 4 positions, start 0.5 and span 0.4 the reports run 0.6,
// 0.7, 0.8 and 0.9.
void CYarnlogDoc::RelayoutAllCharts(float start, float span) {
  CWaitCursor wait;
  CChartStack& stack = *m_events.m_ChartStack;
  StoreWorkingChart();
  stack.FixSlides();
  const int length = stack.Length();
  for (int i = length - 1; i >= 0; --i) {
    RelayoutChart(i);
    if (span > 0) ReportProgress(start + span * static_cast<float>(length - i) / static_cast<float>(length));
  }
}

void CYarnlogDoc::CheckSelectedEvents(EV_USEABLE state) {
  if (m_events.Length() == 0) return;
  // The selected events are written before and after the change within one transaction, so that
  // undo has their earlier state to go back to.
  m_events.jstartTransaction();
  m_events.SetSelectedDirty();
  m_events.jwrite(JOURNAL_BEFORE);
  m_events.SetCheckedBySelection(state);
  m_events.jwrite(JOURNAL_AFTER);
  m_events.ClearDirty();
  RelayoutChart(0);
  UpdateAllViews(nullptr, HINT_CHECKED_CHANGED);
  SetModifiedFlag(TRUE);
}

// A pending theme wins over the active chart's. The pointer stays owned by the document or the
// chart, and is null if there is neither.
CTheme* CYarnlogDoc::GetCurrentTheme() const {
  if (m_pPendingTheme) return m_pPendingTheme.get();
  CReportEngine* chart = GetActiveChart();
  return chart ? &chart->GetTheme() : nullptr;
}

CString CYarnlogDoc::GetColumnTitle(int n) const {
  if (n < 0 || n > 14) return CString();
  const auto column = m_columns.GetColumnByID(KcxTypes::EVENT_PROPERTY(n));
  return column ? CString(column->GetTitle().c_str()) : CString();
}

void CYarnlogDoc::AskWhichEvents(int kind, int& eventsChoice, int& orientation) {
  CWhichEventsDlg dialog(static_cast<int>(m_nActiveTab), AfxGetMainWnd());
  dialog.m_nEventsChoice = eventsChoice;
  dialog.m_nOrientation = orientation;
  dialog.m_nOrientationAllowed = kind;
  // Cancel leaves both choices as they came in, and NewChart goes on to make the chart with them.
  if (dialog.DoModal() != IDOK) return;
  eventsChoice = dialog.m_nEventsChoice;
  orientation = dialog.m_nOrientation;
  if (!dialog.m_bSetAsDefault) return;
  using app_options::OptionId;
  app_options::WriteOption(app_options::Key(OptionId::CreateChartWith), GetAppIniFilePath(), eventsChoice);
  app_options::WriteOption(app_options::Key(OptionId::ChartOrientation), GetAppIniFilePath(), orientation);
  // Storing the answers also turns the question off, so later charts take them unasked.
  app_options::WriteOption(app_options::Key(OptionId::ShowCreateChartWith), GetAppIniFilePath(), false);
}
