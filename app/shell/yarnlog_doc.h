// CYarnlogDoc: the program's one document, reused for every file the instance shows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/grid/columns_collection.h"
#include "app/shell/frame_messages.h"
#include "core/docio/import_column_record.h"
#include "core/engine/chart_property_names.h"
#include "core/engine/kcx_options.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/styles/theme.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/document.h"
#include "platform/win/devmode.h"

class CCmdUI;
class CMainFrame;
class CYarnlogView;
class MyCug;
class CReportEngine;
class CGVuvaZova;
class CChronology;
class CGFlagChart;
class CChartView;
namespace import {
class EventImporter;
class VuvazovaImporter;
}

// A moved linked file's former full path and the relative path its links take now; one map serves one
// import or one save, so a file that several events link to moves once.
using LinkRelocationMap = std::map<std::wstring, std::wstring>;

// The document's own numbering of its tab pages.
enum class DocTab : int32_t { BarChart = 0, Chronology = 1, FlagChart = 2, EventEntry = 4 };
// The main window's numbering of the same pages; a different type, so one is never passed for the other.
enum class FramePage : int32_t { EventEntry = 0, BarChart = 1, Chronology = 2, FlagChart = 3 };

class CYarnlogDoc : public CDocument {
  VZ_DECLARE_DYNCREATE(CYarnlogDoc)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CYarnlogDoc();
  ~CYarnlogDoc() override;
  CYarnlogDoc(const CYarnlogDoc&) = delete;
  CYarnlogDoc& operator=(const CYarnlogDoc&) = delete;

  // Lifecycle.
  void SetPathName(const wchar_t* path, BOOL addToMRU = TRUE) override;
  BOOL IsModified() override { return m_bModified; }
  void SetModifiedFlag(BOOL modified = TRUE) override { m_bModified = modified; }
  void DeleteContents() override;
  BOOL OnNewDocument() override;
  void OnCloseDocument() override;
  BOOL CanCloseFrame(CFrameWnd* frame) override;
  // Empties the journal, the chart style defaults, the pending theme and the events.
  void ResetDocument();
  // An empty document with one chart named "Untitled", ready to be filled.
  void InitDocument();
  // The pending theme is deleted.
  void ClearPendingTheme() { m_pPendingTheme.reset(); }
  // The theme file becomes the pending theme; one that cannot be read leaves none, and says so.
  void LoadTheme(const wchar_t* path);
  // Copies a theme file the user picks into the user's themes folder; never over one of the same name.
  bool ImportTheme();
  // The number of pooled font faces this machine lacks. Their names stay in the pools (and so in the
  // saved document); the drawing layer draws them as "Arial".
  int ReplaceMissingFonts();

  // Command 57600: the untitled document of another instance to the front, else a new instance
  // started without a file; this document stays.
  void OnFileNew();
  // Command 12790: the event entry page, then an import of a file the user picks.
  void OnFileImport();
  // Imports the file (null: the user picks one) with the options text another instance handed over (or
  // null) into this document, as one undo step. Non-zero when the import ran here; whether the importer
  // read the whole file is m_bImportComplete.
  int ImportFile(const wchar_t* path, const wchar_t* options);
  // The import itself, its statistics written to the log path: 1 when it ran to its end here (also after
  // the importer failed half-way, whose events read so far are inserted), 0 when it was cancelled.
  int RunImport(const wchar_t* path, const wchar_t* logPath, const wchar_t* errorPath, const wchar_t* options);
  // The older wizard's file and field choice: the path to import, or "cancel".
  CString RunTextImportWizard();
  // Moves the event's send-folder linked files into the folder beside the document (the target path, or
  // the document's own when null; nothing for a never-saved document without a target) and points the
  // links there. What cannot be moved keeps its link.
  void RelocateSendFolderLinks(cEVENT& event, LinkRelocationMap& moved, const wchar_t* target);

  // Files. A document file or a package (its main document) is opened; a refused file leaves the
  // document empty and the disk as it was.
  BOOL OnOpenDocument(const wchar_t* path) override;
  // The sister product's export (".zrw"): handed to another instance, else imported here; TRUE when
  // this instance takes it.
  BOOL OpenSisterProductExport(CMainFrame& frame, const CString& path);
  // Reads the document file of kind 1 or 2 into the emptied document.
  bool LoadDocumentFile(const wchar_t* path, int kind);
  // Saves under a ".kcxp" name, proposing one in the documents folder for a file of another kind.
  BOOL DoSave(const wchar_t* path, BOOL replace = TRUE) override;
  // Writes the ".kcxp" file of the path; a file it replaces is backed up first and restored when the
  // write fails.
  BOOL OnSaveDocument(const wchar_t* path) override;
  bool SaveDocumentAs(const wchar_t* path, int kind);
  bool WriteDocumentFile(const wchar_t* path, EVENT_ARRAY& events, ARRAY<ColumnMap>& columns, int kind);
  // Whether a new file can be made and deleted in the path's folder.
  static bool CanWriteToFolder(const wchar_t* path);
  void RelocateLinksForSave(const wchar_t* target);
  // File > Export: the events as delimited text, or the document in the reduced kind for ".kcx".
  void OnFileExport();
  // The events as comma- (tab- for ".txt" and ".tab") delimited lines; a failure is shown and leaves no
  // file.
  void ExportEventsAsText(const wchar_t* path);
  // The "Publish As" save dialog for one kind of file; a buffer that ends in a separator names the
  // folder to start in. True with the chosen path in the buffer.
  bool PromptPublishFileName(const wchar_t* description, const wchar_t* extension, wchar_t* buffer, int length);
  // File > Package for Sharing: the saved document with the files its events link to, in one package.
  void OnPackageForSharing();

  // Queries.
  CGVuvaZova* GetBarChart() const;
  CChronology* GetChronology() const;
  CGFlagChart* GetFlagChart() const;
  CReportEngine* GetActiveTabChart() const;
  CReportEngine* GetActiveChart() const;
  bool RedrawEventRows(int index, const cEVENT& event);
  void SetCellEditActive(bool active) { m_bCellEditActive = active; }
  void LoadChartOptions();
  void SaveChartOptions();

  // Charts. Position 0 of the stack is the working copy of the current chart.
  int NewChart(int kind);
  // The new-chart question, asked over the main window: on OK the answers replace the stored choices
  // given, and with "Set as Default" they are stored and the question is not asked again. kind is the
  // new chart's (0 bar, 2 flag): only a flag chart offers an orientation.
  void AskWhichEvents(int kind, int& eventsChoice, int& orientation);
  int DuplicateChart(int n);
  bool DeleteChart(int n);
  bool SelectChartByNumber(int n);
  bool SelectChartByName(const wchar_t* name);
  int GetCurrentChartIndex() const { return m_nCurrentChartIndex; }
  // The working copy stands for chart n from now on (-1: for none), and its records name that chart.
  void SetCurrentChartIndex(int n);
  CChartView* GetCurrentChartView() const { return m_pCurrentChartView; }
  void StoreWorkingChart();
  bool RelayoutChart(int n);
  void RelayoutAllCharts(float start, float span);
  void CheckSelectedEvents(EV_USEABLE state);
  CTheme* GetCurrentTheme() const;
  // The title of the column with id n for n from 0 to 14, else empty.
  CString GetColumnTitle(int n) const;

  // Journaled event and chart edits. Each writes the before and after records of what it touches,
  // tells the views and sets the modified flag; an event whose caller journals it itself (its
  // journaling suppressed) gets no record of the document's.
  long InsertEvent(const cEVENT& event, bool refreshCharts, long position = -1);
  void InsertEvents(const EVENT_ARRAY& source, bool updateOnce);
  void ReplaceEvent(long index, const cEVENT& event, bool updateViews);
  void ReplaceEventObject(const cEVENT* object, const cEVENT& event, bool updateViews);
  // One side of an event's change as one undo step: the event marked dirty, the grid (when there is
  // one) joining the list's transaction with its record of the events, then the list's record, whose
  // result is answered.
  bool JournalGridEventChange(MyCug* grid, EVENT_ARRAY& events, long index, JOURNAL_OPERATIONS op);
  // An index out of range still tells the views, with row -1.
  long RemoveEvent(long index, bool update);
  // Removes from the highest index down; the list then holds the former rows, descending.
  void RemoveEvents(ARRAY<int32_t>& indexes, bool update);
  void RemoveEmptyEvents(bool update);
  // Around a change of the active tab's chart: the transaction number (Begin) or 0 (End); -1 while the
  // document is being built or the active tab has no chart, and then nothing is written.
  int BeginChartChange() { return JournalChartChange(JOURNAL_BEFORE); }
  int EndChartChange() { return JournalChartChange(JOURNAL_AFTER); }
  int JournalChartChange(JOURNAL_OPERATIONS op);

  // Services.
  // The event dialog in its edit mode; OK with a non-empty result replaces the event, journaled.
  void EditEventInDialog(const cEVENT& event);
  // The linked files dialog for the event; true when it was closed and reports a change.
  bool ShowLinkedFilesDialog(cEVENT& event);
  void OpenLinkedFile(const wchar_t* path);
  const CString& GetDocumentFilePath() const { return m_strDocumentPath; }
  void SetDocumentFilePath(const wchar_t* path) { m_strDocumentPath = path ? path : L""; }
  // Enables, checks (menu) or presses (toolbar) one of the three view-switch commands.
  void UpdateViewSwitchCommand(CCmdUI* cmdUI, UINT activeId);

  // Search. Runs the Search dialog over the events until a search finds something (true) or the user
  // cancels (false). found gets the positions in events of the matches; replaceSelection says whether
  // they replace the caller's selection rather than join it. selectedCount is what the dialog shows as
  // the number of selected events.
  bool SearchEvents(const ARRAY<const cEVENT*>& events, int selectedCount, ARRAY<int>& found, bool& replaceSelection);

  // Page settings. The document's block (landscape unless a document file says otherwise) is kept
  // for the document file and offered to the print preview; the printer DC behind the printable area
  // is the application's printer's, made when first needed.
  //
  // The document's block, made when missing, reset: zeros with only the orientation set, to landscape.
  DEVMODEW* EnsureDevMode();
  // Takes a copy of the block unless it is the document's own, and drops the printer DC; with
  // recompute the printable area is worked out (the DC made) again at once.
  void SetDevMode(const DEVMODEW* devMode, bool recompute);
  // The page's printable part in inches; 7.5 by 10 without a printer.
  void GetPrintableAreaInches(double& width, double& height);
  // A DC of the application's printer; once that has failed in this process it is not tried again.
  bool CreateDefaultPrinterDC(CDC& dc);
  // Whether the document has a printer DC or one can be made.
  bool CanPrint();

  // Publishing. The current chart view's time line, or its flag chart when it has none, to the path,
  // whose extension names the format; failures are shown. The publisher's result (1 published), or
  // kNothingPublished when the view has neither chart.
  static constexpr int kNothingPublished = 0;
  int PublishChart(const wchar_t* path);

  // Whether the document is one of those alive in this process.
  static bool IsLiveDocument(const void* candidate);

  bool m_bCellEditActive = false;
  CChartView* m_pCurrentChartView = nullptr;  // the stack's position 0 once a chart is selected
  int32_t m_nCurrentChartIndex = 0;
  CString m_strDocumentPath;
  CString m_strImportFilePath;
  CDC m_printerDC;
  // A page or print setup dialog is up: the main window leaves the printer alone meanwhile.
  bool m_bShowingPrinterDialog = false;
  ColumnsCollection m_columns;
  std::vector<ImportColumnRecord> m_columnChanges;
  DocTab m_nActiveTab = DocTab::EventEntry;
  std::unique_ptr<CTheme> m_pPendingTheme;
  EVENT_ARRAY m_events{10, 10};
  std::map<int32_t, int32_t> m_rowHeights;
  CKcxOptions m_chartOptions;
  bool m_bUntitled = false;
  DEVMODEW* m_pDevMode = nullptr;  // C heap, owned
  CCriterion m_searchCriterion;
  CString m_strCustomHeading;
  bool m_bDocumentReady = true;  // chart changes are journaled only while set
  int32_t m_nDocumentKind = 2;
  int32_t m_nPackageUnpackMode = 1;
  bool m_bImportRunning = false;  // the import driver's
  // Whether the last import's importer read its file without an error; a run without a user ends
  // non-zero when it did not.
  bool m_bImportComplete = false;
  bool m_bImportMadeChart = false;

 protected:
  void OnNothing() {}
  // A column command of the chronology page's menus, handed to the page; always handled.
  BOOL OnToggleReportColumn(UINT id);
  // The Format dialog on the "MERL Test" text box kind with that kind's pages; no menu names the
  // command and its result changes nothing.
  void OnFormatTextBoxTest();

 private:
  void RegisterTodayFunction();
  // The import's steps: one imported event inserted or merged into the event from the same record, and
  // the events that span its mapped custom dates.
  void MergeImportedEvent(import::EventImporter& importer, int kind, const cEVENT& imported, int32_t i, int32_t n,
                          const std::vector<ImportColumnRecord>& mapping, bool addOnly, LinkRelocationMap& moved,
                          int32_t& spans);
  void UpdateImportedEvent(long index, const cEVENT& imported, const std::vector<ImportColumnRecord>& mapping,
                           bool addOnly, LinkRelocationMap& moved);
  void AddDateSpanEvents(const cEVENT& imported, const std::vector<ImportColumnRecord>& mapping, bool addOnly,
                         int32_t& spans);

  // The sister product's export through its wizard (document_import_quillary.cpp): false when the wizard
  // was cancelled or sent the import to another instance; else the events read are in imported.
  struct QuillaryImport {
    std::vector<ImportColumnRecord> mapping;  // this import's
    bool addOnly = false;                     // "Add new events and data only"
    bool read = false;                        // the importer read every row
    // The events earlier imports derived from a record's custom dates, by the record's two keys; kept
    // only when they are to be made anew.
    std::map<std::pair<std::wstring, std::wstring>, std::vector<int32_t>> derived;
  };
  bool RunQuillaryWizard(import::EventImporter& importer, const CString& path,
                         const std::vector<KcxTypes::EVENT_PROPERTY>& columns, EVENT_ARRAY& imported,
                         const wchar_t* options, QuillaryImport& result);
  // Once the duplicates are gone: the derived events of the records that go in again are removed, to
  // be made anew with them, and the event grid takes the columns.
  void FinishQuillaryImport(const EVENT_ARRAY& imported, QuillaryImport& wizard);
  // Tells the event entry page how many columns its grid shows.
  void SetEventGridColumnCount(int count);
  // The event entry page's view among this document's views; null while it has none.
  CYarnlogView* EntryView() const;
  // Its grid; null likewise.
  MyCug* EntryGrid() const;
  // The import goes to the timeline of the target the wizard chose (1 a new one, 2 the existing file)
  // in another instance, with the wizard's options text (document_import_handover.cpp).
  void HandOverQuillaryImport(const CString& path, int target, const CString& options, const CString& existingPath);
  // The charts a people-search download defines (document_import_download.cpp).
  void MakeDownloadCharts(import::VuvazovaImporter& importer);
  void ApplyDownloadChart(CReportEngine& chart, CChartView& view,
                          const ARRAY<KcxChartTypes::CHART_PROPERTY>& properties, const ARRAY<std::wstring>& values);
};

// The engine's chart published to the path with a wait cursor; a failure is shown in an error box.
// Answers the publisher's result (1 published).
int PublishEngineToFile(CYarnlogDoc* doc, CReportEngine* engine, const wchar_t* path);
// The user's words for a publisher's failure: the drawing's (2 to 4), any other above 1, or the picture
// layer's (0 or below) with its code and text.
CString PublishFailureMessage(int result);
// The chart kind of a reset document's first chart: START_CHART when it is 0, 2 or 3, else 0.
int GetStartChartKind(int startChart);
int GetStartChartKind();
// The path made absolute against the folder of the reference, unless it is absolute already (it begins
// with "\" or "/" or holds ":") or there is no reference.
void MakePathAbsolute(CString& path, const wchar_t* reference);
// Opens the path, made absolute against the reference, with the desktop's default program.
bool ShellOpenRelative(const wchar_t* path, const wchar_t* reference);
// "My Vuvazovas" and its "Examples.lnk" shortcut to the program's examples, remade when it points
// nowhere; false when the user's folder is not known.
bool CreateExamplesShortcut();
// The menu font of the system's non-client metrics.
bool GetSystemMenuFont(LOGFONTW& font);
// Clears the theme and reads the DEFAULT_THEME file into it; true when read.
bool LoadDefaultTheme(CTheme& theme);
