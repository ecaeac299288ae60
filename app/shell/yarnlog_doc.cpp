// The document's construction, reset, new and close, its title, queries and chart style defaults.
#include "app/shell/yarnlog_doc.h"

#include <unistd.h>

#include <set>
#include <vector>

#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/chronology_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/date_settings_apply.h"
#include "app/shell/document_hints.h"
#include "app/shell/main_window_send.h"
#include "app/shell/temp_files.h"
#include "app/shell/untitled_name.h"
#include "app/shell/yarnlog_app.h"
#include "core/foundations/array.h"
#include "core/devices/device_text.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "core/foundations/date_format.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/local_clock.h"
#include "core/foundations/path_helpers.h"
#include "core/styles/theme.h"
#include "platform/io/native_path.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/recent_file_list.h"

// Builds, empties and names the document, and answers which chart is current. A new document is
// emptied, given a working chart and a first real chart, laid out, handed to the main window and
// then named. The working chart view belongs to the stack inside the events, so the pointer to it
// is dropped at each reset. Chart style defaults are kept in the INI file, not in the document,
// and are saved before a reset clears them. Code that needs the main window or a view tests for
// null, because a publish job has neither.
VZ_IMPLEMENT_DYNCREATE(CYarnlogDoc, CDocument)

namespace {

constexpr UINT ID_DOC_NOTHING = 13033;
// The chronology page's column commands.
constexpr UINT kFirstReportColumnCommand = 10072, kLastReportColumnCommand = 11030;

// The documents alive in this process: "TODAY" reads through its context only when it is one of them.
std::set<const void*>& LiveDocuments() {
  // Addresses are only compared, never dereferenced, so a pointer to a destroyed document can be
  // looked up too.
  static std::set<const void*> documents;
  return documents;
}

CString TodayText(const wchar_t*, void* context) {
  static CString last;
  // The parser keeps the document's address as context and may outlive it. For a dead document the
  // text of the last successful call is returned, which is empty if there was none.
  if (!CYarnlogDoc::IsLiveDocument(context)) return last;
  const LocalDateTime now = LocalNow();
  last = FormatDateText(now.day, now.month, now.year, GetDLLDateFormat());
  return last;
}

CMainFrame* MainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

// The document paths the running instances show, this one's too.
std::vector<CString> PathsShownByInstances() {
  std::vector<CString> paths;
  CYarnlogApp* app = GetYarnlogApp();
  if (!app) return paths;
  ARRAY<InstanceWindowInfo> list;
  app->CollectInstanceWindowsSorted(list);
  for (int32_t i = 0; i < list.Length(); ++i) paths.emplace_back(list[i].m_szPath);
  return paths;
}

}  // namespace

const CMessageMap* CYarnlogDoc::GetThisMessageMap() {
  static const CMessageMap map{CDocument::GetThisMessageMap(),
                               {
                                   msgmap::Command(ID_DOC_NOTHING, &CYarnlogDoc::OnNothing),
                                   msgmap::Command(ID_FORMAT_TEXT_BOX_TEST, &CYarnlogDoc::OnFormatTextBoxTest),
                                   msgmap::Command(ID_FILE_IMPORT, &CYarnlogDoc::OnFileImport),
                                   msgmap::Command(ID_FILE_EXPORT, &CYarnlogDoc::OnFileExport),
                                   msgmap::Command(ID_FILE_PACKAGE_FOR_SHARING, &CYarnlogDoc::OnPackageForSharing),
                                   msgmap::Command(ID_FILE_NEW, &CYarnlogDoc::OnFileNew),
                                   msgmap::CommandExRange(kFirstReportColumnCommand, kLastReportColumnCommand,
                                                          &CYarnlogDoc::OnToggleReportColumn),
                               }};
  return &map;
}

BOOL CYarnlogDoc::OnToggleReportColumn(UINT id) {
  if (CMainFrame* frame = MainFrame()) {
    if (HTMLView* page = frame->GetChronologyView()) page->ToggleColumn(id);
  }
  return TRUE;
}

bool CYarnlogDoc::IsLiveDocument(const void* candidate) { return LiveDocuments().count(candidate) != 0; }

CYarnlogDoc::CYarnlogDoc() {
  // Entered before TODAY is registered, since the callback answers only for documents in this set.
  LiveDocuments().insert(this);
  RegisterTodayFunction();
  m_chartOptions.ResetToDefaults();
  LoadChartOptions();
}

CYarnlogDoc::~CYarnlogDoc() {
  // Runs while the members still exist. The address leaves the set afterwards, and from then on
  // TODAY falls back to its last text.
  ResetDocument();
  LiveDocuments().erase(this);
  std::free(m_pDevMode);
}

void CYarnlogDoc::RegisterTodayFunction() { CDeviceText::FuncParser().AddSzFunction(L"TODAY", TodayText, this); }

void CYarnlogDoc::ResetDocument() {
  cKCXobject::ResetStack();
  m_chartOptions.Clear();
  ClearPendingTheme();
  m_events.Clear();
  // The view was an element of the chart stack held by the events just cleared.
  m_pCurrentChartView = nullptr;
  m_nCurrentChartIndex = 0;
  m_nDocumentKind = 2;
  m_nPackageUnpackMode = 1;
}

void CYarnlogDoc::DeleteContents() {
  // Must come before ResetDocument, which clears these options; saving later would overwrite the
  // user's defaults with cleared ones.
  SaveChartOptions();
  // The frame lets go of the stack before the events that own it are cleared.
  if (CMainFrame* frame = MainFrame()) frame->SetChartStack(nullptr);
  SendToMainWindow(WM_PREPARE_TO_LEAVE, 0, 0);
  ResetDocument();
  DeleteRegisteredTempFiles();
}

void CYarnlogDoc::InitDocument() {
  ResetDocument();
  CAppOptions options;
  options.Load(GetAppIniFilePath());
  ApplyDateSettings(options);
  RegisterTodayFunction();
  SetDevMode(EnsureDevMode(), false);
  m_events.m_Categories.Init();
  m_chartOptions.ResetToDefaults();
  // The first view added to the emptied stack takes position 0, the working copy. Index -1 says
  // that it stands for no chart yet.
  m_pCurrentChartView = m_events.m_ChartStack->Add(KcxTypes::KCX_REPORT_TYPES(2), -1);
  m_nCurrentChartIndex = -1;
  const int chart = NewChart(GetStartChartKind());
  // Position 0 is the working copy, so only a result of 1 or more is a real chart to name.
  if (chart > 0) (*m_events.m_ChartStack)[chart].SetName(L"Untitled");
  if (m_pCurrentChartView) {
    m_pCurrentChartView->Clear();
    m_pCurrentChartView->ResetChartViewPtrs();
    m_pCurrentChartView->ResetEventArrayPtrs(true);
  }
  // The chart style defaults stay as the user saved them: their date range and header text are the
  // user's, and each reset saves them back.
  LoadChartOptions();
  m_bCellEditActive = false;
  m_strCustomHeading.Empty();
  // Comes last, so that nothing done while building leaves the new document marked as changed.
  SetModifiedFlag(FALSE);
}

BOOL CYarnlogDoc::OnNewDocument() {
  SendToMainWindow(WM_PREPARE_TO_LEAVE, 0, 0);
  if (!CDocument::OnNewDocument()) return FALSE;
  m_strPathName.Empty();
  m_nDocumentKind = 2;
  SendToMainWindow(WM_SWITCH_PAGE, 0, static_cast<LPARAM>(FramePage::EventEntry));
  // While this is false chart changes are not journaled, so building and laying out the first
  // chart leaves no undo steps. It is set again only at the end.
  m_bDocumentReady = false;
  InitDocument();
  RelayoutAllCharts(0, 0);
  if (CMainFrame* frame = MainFrame()) {
    // Gives the frame the rebuilt stack, then selects chart 1, because 0 is the working copy.
    frame->SetChartStack(m_events.m_ChartStack.get());
    frame->SelectChart(1);
  } else {
    // The publish job runs without a window and still needs chart 1 current.
    SelectChartByNumber(1);
  }
  const CString name = MakeUntitledName(PathsShownByInstances());
  // FALSE keeps the made-up name out of the recent file list. The call also publishes the name, so
  // other instances find it among the shown paths.
  SetPathName(name, FALSE);
  m_strDocumentPath = name;
  m_bUntitled = true;
  SendToMainWindow(WM_DOCUMENT_KIND, static_cast<WPARAM>(m_nDocumentKind), 0);
  UpdateAllViews(nullptr, HINT_NEW_DOCUMENT);
  m_bDocumentReady = true;
  return TRUE;
}

void CYarnlogDoc::SetPathName(const wchar_t* path, BOOL addToMRU) {
  CDocument::SetPathName(path, addToMRU);
  if (CWinApp* app = AfxGetApp(); app && app->m_pRecentFileList) app->m_pRecentFileList->WriteList();
  const CString& full = GetPathName();
  // Walks back to just after the last separator: for "/work/log.kcxp" start goes from 14 to 6, and
  // the title becomes "[log.kcxp]". A name without a separator is used whole.
  int start = full.GetLength();
  while (start > 0 && !IsPathSeparator(full[start - 1])) --start;
  // The existence test comes first because access also fails for a missing file, and an unsaved
  // document would then be titled read only.
  const bool readOnly = FileExists(full) && ::access(io::NativePath(full.GetString()).c_str(), W_OK) != 0;
  CString title;
  title.Format(L"[%s]%s", full.Mid(start).GetString(), readOnly ? L" (Read Only)" : L"");
  SetTitle(title);
  if (CYarnlogApp* app = GetYarnlogApp()) app->PublishShownPath(full);
}

void CYarnlogDoc::OnFileNew() {
  CYarnlogApp* app = GetYarnlogApp();
  if (!app) return;
  if (app->ActivateInstanceWithFile(LoadStringResource(IDS_UNTITLED_DOCUMENT))) return;
  app->LaunchNewInstance(nullptr, false);
}

void CYarnlogDoc::OnCloseDocument() {
  const CString& path = GetPathName();
  // Done before the base class closes, which may delete this document and the path with it. An
  // untitled name matches no file, so it does not replace the last used one.
  if (!path.IsEmpty() && FileExists(path)) WriteLastUsedFile(path);
  CDocument::OnCloseDocument();
}

BOOL CYarnlogDoc::CanCloseFrame(CFrameWnd* frame) {
  // An open cell edit refuses the close before the base class can ask about saving.
  if (m_bCellEditActive) return FALSE;
  return CDocument::CanCloseFrame(frame);
}

CGVuvaZova* CYarnlogDoc::GetBarChart() const {
  return m_pCurrentChartView ? m_pCurrentChartView->GetBarChart() : nullptr;
}

CChronology* CYarnlogDoc::GetChronology() const {
  return m_pCurrentChartView ? m_pCurrentChartView->GetChron() : nullptr;
}

CGFlagChart* CYarnlogDoc::GetFlagChart() const {
  return m_pCurrentChartView ? m_pCurrentChartView->GetFlagChart() : nullptr;
}

CReportEngine* CYarnlogDoc::GetActiveTabChart() const {
  // Follows the document's tab, whereas GetActiveChart leaves the choice to the chart view. The
  // event entry tab has no chart and gives null, as does a tab whose chart the current view lacks.
  switch (m_nActiveTab) {
    case DocTab::BarChart: return GetBarChart();
    case DocTab::Chronology: return GetChronology();
    case DocTab::FlagChart: return GetFlagChart();
    default: return nullptr;
  }
}

CReportEngine* CYarnlogDoc::GetActiveChart() const {
  return m_pCurrentChartView ? m_pCurrentChartView->GetActiveChart() : nullptr;
}

bool CYarnlogDoc::RedrawEventRows(int index, const cEVENT&) {
  // With 3 events, 0 to 2 pass; -1 or 3 returns false and leaves the modified flag alone. The
  // whole grid is redrawn, not just the row.
  if (index < 0 || index >= m_events.Length()) return false;
  if (CYarnlogView* entry = EntryView()) entry->RedrawGrid();
  SetModifiedFlag(TRUE);
  return true;
}

CYarnlogView* CYarnlogDoc::EntryView() const {
  for (CView* view : Views()) {
    if (auto* entry = dynamic_cast<CYarnlogView*>(view)) return entry;
  }
  return nullptr;
}

void CYarnlogDoc::LoadChartOptions() { m_chartOptions.Load(GetAppIniFilePath()); }

// Writes whatever the options hold at the moment, so it must not be called between a reset and the
// next load.
void CYarnlogDoc::SaveChartOptions() { m_chartOptions.Save(GetAppIniFilePath()); }
