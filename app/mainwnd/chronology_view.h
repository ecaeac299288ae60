// HTMLView: the "Chronology" page, a browser that shows the document's chronology report and chooses
// its columns.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/events/event_property_names.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/view.h"

class CChronology;
class CCmdUI;
class CYarnlogDoc;
class EventRowSource;
class wxWebView;
class wxWebViewEvent;

class HTMLView : public CView {
  VZ_DECLARE_DYNCREATE(HTMLView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The k-th offered column's command; the document hands the range 10072 to 11030 to ToggleColumn.
  static constexpr UINT kFirstColumnCommand = 10073;
  static constexpr UINT kSelectAllCommand = 12814;

  HTMLView();
  ~HTMLView() override;

  // Names the browser engine the page is built on to the version check of the Chronology command.
  static void RegisterBrowserEngine();

  // The browser paints the page.
  void OnDraw(CDC*) override {}
  // Document updates do not rebuild the report: the main window asks for it.
  void OnUpdate(CView*, LPARAM, CObject*) override {}
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;

  // Writes the report of the rows' events ("report.htm" in the temporary work folder) and shows it.
  // Without a document, a chronology or an active chart the page stays as it was. The rows are kept
  // (not owned) for the column toggles.
  void UpdateReport(EventRowSource* grid);
  // Shows or hides the column of the command as one undoable step and writes the report again;
  // nothing before the first report or for a command no column entry carries.
  void ToggleColumn(UINT command);
  void BuildContextMenu();
  // Fills the menu anew with one entry per offered column; with checks the shown ones are checked.
  void BuildColumnMenu(CMenu& menu, bool checks);
  void UpdateColumnChecks();
  bool HasSelectedText() const;
  // Shows the context menu at the cursor and runs the chosen command.
  void ShowContextMenu();
  // "Copy" while text is selected, and the column marks: the menu as the next display shows it.
  void PrepareContextMenu();
  // The context menu's command: select all, copy or a column toggle.
  void RunContextCommand(UINT command);
  // Copies the report to the target when its extension is ".htm" or ".html"; a failed copy is shown.
  void ExportReport(const wchar_t* target);
  // Whether the browser may go to the address: only the report itself. Another address in the report's
  // folder is opened as a file linked to the document, by its path relative to that folder.
  bool OnBeforeNavigate2(const CString& address);

  CMenu& GetContextMenu() { return m_ContextMenu; }
  const CString& GetReportPath() const { return m_ReportPath; }
  const CString& GetReportFolder() const { return m_ReportFolder; }
  wxWebView* GetBrowser() const { return m_pBrowser; }

 private:
  CYarnlogDoc* GetYarnlogDoc() const;
  CChronology* GetChronology() const;
  // The column of the entry with the command; false when no entry has it.
  bool MatchMenuCommand(UINT command, KcxTypes::EVENT_PROPERTY& column) const;
  bool MatchShownColumnCommand(UINT command) const;
  void NavigateToReport();
  // The web view made on first need; false when the program has no browser engine.
  bool EnsureBrowser();

  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnSize(UINT type, int cx, int cy);
  // The page's right-button release, reported by its script.
  void OnScriptMessage(wxWebViewEvent& event);
  void OnNavigating(wxWebViewEvent& event);
  void OnRButtonDown(UINT, CPoint) {}
  void OnRButtonUp(UINT, CPoint) { ShowContextMenu(); }
  void OnEditCopy();
  void OnSelectAll();
  void OnPageSetup();
  void OnFilePrint();
  void OnUpdateEditCopy(CCmdUI* cmdUI);
  void OnUpdateFilePrint(CCmdUI* cmdUI);

  std::vector<std::pair<KcxTypes::EVENT_PROPERTY, UINT>> m_ColumnEntries;
  CMenu m_ContextMenu;
  EventRowSource* m_pGrid = nullptr;
  CString m_ReportPath;
  CString m_ReportFolder;
  wxWebView* m_pBrowser = nullptr;  // a child window of the view's
};
