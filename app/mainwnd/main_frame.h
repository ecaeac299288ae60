// CMainFrame: the program's main window, the frame the document template makes. It holds the standard
// toolbar, the status toolbar, the tab strip, the chart list pane and the form window with the four
// pages (event entry, bar chart, chronology, flag chart), and journals the visibility of its toolbars.
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "app/controls/custom_tab_ctrl.h"
#include "app/controls/std_tool_bar.h"
#include "app/mainwnd/chart_mgmt_wnd.h"
#include "app/mainwnd/dyn_form_wnd.h"
#include "app/mainwnd/status_toolbar.h"
#include "app/shell/instance_window_info.h"
#include "core/foundations/kcx_object.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/menu.h"

class CAppOptions;
class CChartStack;
class CCmdUI;
class CFlagChartView;
class CPresentationFrm;
class CStylePickerWnd;
class CThemeWnd;
class CVuvaZovaView;
class CYarnlogDoc;
class CYarnlogView;
class HTMLView;
class cKCXtoggleView;
struct DEVMODEW;
enum class FramePage : int32_t;

class CMainFrame : public CFrameWnd, public cKCXobject {
  VZ_DECLARE_DYNCREATE(CMainFrame)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CMainFrame();
  ~CMainFrame() override;

  // The two toolbars' visibility (standard, then status), 32 bits each.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CMainFrame"; }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  void RecalcLayout(BOOL notify = TRUE) override;
  void ActivateFrame(int cmdShow = -1) override { CFrameWnd::ActivateFrame(cmdShow); }

  // The chart list pane shows the stack (null none) and the chart n.
  void SetChartStack(CChartStack* stack);
  void SelectChart(int n);

  // Pages.
  void SwitchPage(int page, bool journal);
  void ShowCurrentPage();
  void ShowEntryPage();
  void ShowBarChartPage();
  void ShowFlagChartPage();
  void ShowChronologyPage();
  void SetCurrentChart(int n);
  // A replayed page-switch record, op as the journal stores it: undo applies the before state, redo the
  // after state, and the other record of the pair is only read past.
  void ApplyPageRecord(cKCXtoggleView& record, JOURNAL_OPERATIONS op, bool undo);
  // The tabs for what the document holds: none without a document, the chart tabs only with a chart.
  void EnableTabs();

  int GetCurrentPage() const { return m_nCurrentPage; }
  // Where "Publish As" starts: the folder with a separator added at its end (when it fits in the
  // kPublishPathLength characters of the buffer with its terminator), or nothing for an empty one.
  static constexpr size_t kPublishPathLength = 520;
  static void PublishStartFolder(const wchar_t* folder, wchar_t* buffer);
  CYarnlogView* GetEntryView() const { return m_pEntryView; }
  CVuvaZovaView* GetVuvaZovaView() const { return m_pVuvaZovaView; }
  CFlagChartView* GetFlagChartView() const { return m_pFlagChartView; }
  HTMLView* GetChronologyView() const { return m_pChronologyView; }
  CDynFormWnd& GetFormWnd() { return m_formWnd; }
  CStdToolBar& GetStdToolBar() { return m_toolBar; }
  CStatusToolbar& GetStatusToolbar() { return m_statusBar; }
  CCustomTabCtrl& GetTabCtrl() { return m_tabCtrl; }
  CChartMgmtWnd& GetChartListWnd() { return m_chartListWnd; }
  CPresentationFrm* GetPresentationFrm() const { return m_pPresentationFrm; }

  // The class of the event entry view the frames make from now on (a CYarnlogView kind); null for
  // CYarnlogView itself.
  static void SetEntryViewClass(const CRuntimeClass* viewClass);

  bool m_bNoPageJournal = false;  // page switches and chart selections write no records while set

  // Undo and redo: the journal's last transaction replayed backwards, or its next one forwards, with the
  // page switches that belong to it.
  void OnEditUndo();
  void OnEditRedo();
  // True from the start to the end of an undo or redo.
  bool IsReplaying() const { return m_bReplaying; }

  // The frame's own commands (main_frame_commands.cpp).
  void OnAppExit();
  void OnFileClose();
  void OnFileCloseAll();
  // The user's save question, then an empty untitled document in this window; Cancel keeps the document.
  void CloseDocumentKeepWindow();
  // Keys the active view leaves alone fire the accelerators, except Ctrl+Tab while the event grid edits
  // a cell and anything while a presentation runs.
  BOOL PreTranslateMessage(MSG* msg) override;
  // The style editor's caption for a style of the type (CGBaseObjectStyle::Type); empty past type 9.
  static CString GetStyleEditCaption(uint32_t styleType);

  // Hand-over of files between instances (main_frame_handover.cpp).
  // Sends the file to import and its extra text (null: none) to the target's main window, whose last
  // active popup was its main window or not; false, with a message, when they were not taken there.
  bool SendImportToWindow(InstanceWindow target, bool popupIsMainWindow, const wchar_t* file, const wchar_t* extra);
  // Sends them to another running instance: true when it took them. False without at least two
  // instance windows listed (this one among them).
  bool PassFileToOtherInstance(const wchar_t* file, const wchar_t* extra);

  // The menu bar kept in step with the page (main_frame_menus.cpp): whole submenus enabled or greyed,
  // the Format menu's first item and the View menu's chronology item turned into submenus and back,
  // the row-heights item added on the event entry page only. Nothing without a menu bar.
  void UpdateMenusForPage(int page);
  void UpdateChronologyMenu(int page);

 private:
  // Menu maintenance: before a popup opens, the Window, category and Chart menus are refilled.
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
  void BuildWindowMenu();
  void FillCategoryMenu(CMenu* popup);
  void UpdateChartMenu(CMenu* popup);
  // Both chart views' event information popups hidden.
  void HideEventPopups();

  // Help and the update check (main_frame_help.cpp).
  void OnHelpContents();
  void OnHelpQuickStart();
  void OnHelpPowerPoint();
  LRESULT OnHelpMessage(WPARAM, LPARAM);
  void OnUpdateHelpContents(CCmdUI* cmdUI);
  void OnUpdateHelpFile(CCmdUI* cmdUI);
  void OnHelpFaq();
  void OnHelpWebSite();
  void OnHelpTour();
  void OnCheckForUpdates();
  // Drops the Help menu's items of the commands this program does not offer, once.
  void PruneHelpMenu();
  // Waits for the update program while the frame takes no input; true when it ended with exit code 0.
  bool WaitForUpdateProgram(pid_t process);

  // Creation, layout and ending.
  int OnCreate(LPCREATESTRUCT cs);
  void OnClose();
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC* dc);
  LRESULT OnMove(WPARAM, LPARAM);
  LRESULT OnActivate(WPARAM state, LPARAM other);
  LRESULT OnActivateApp(WPARAM active, LPARAM);
  LRESULT OnSettingChange(WPARAM, LPARAM);
  bool CreateViewsAndPanes(CCreateContext* context);
  void AddPages();
  void LayOutChartPage(int page, int view, int theme, int picker);
  void WriteWindowPlacement();
  // Every shown one of the bars, the pane, the tabs and the form window is hidden and remembered.
  void HideBarsForPreview();
  bool IsPreviewActive();

  // Pages.
  CView* ViewOfPage(int page) const;
  CYarnlogDoc* GetYarnlogDoc();
  int CurrentChartIndexOr(int fallback);
  void ClearChartSelections();
  void OnViewSwitchUpdate(CCmdUI* cmdUI);
  void OnShowChartPage();
  void OnTabSelChange(NMHDR* header, LRESULT* result);
  LRESULT OnPrepareToLeave(WPARAM, LPARAM);
  LRESULT OnSwitchPage(WPARAM journal, LPARAM page);
  // Raises the current chart view's zoom by a quarter, shows the page, and puts the zoom back.
  void NudgeChartLayout();

  // Chart, slide and chart list commands.
  void OnNewChart(int kind);
  void OnNewBarChart();
  void OnNewFlagChart();
  void OnDuplicateChart();
  void OnRenameChart();
  void OnDeleteChart();
  void OnSlideOption(UINT command);
  void OnSlideOptionUpdate(CCmdUI* cmdUI);
  void OnChartCommandUpdate(CCmdUI* cmdUI);
  void OnChooseChart(UINT command);
  void OnChartList();
  void OnChartListUpdate(CCmdUI* cmdUI);
  void OnStyleSelector();
  void OnThemeList();
  void OnChartPaneUpdate(CCmdUI* cmdUI);
  // The form page, style selector and theme list panes of the current chart page; false on other pages.
  bool ChartPagePanes(int& form, int& picker, int& theme) const;

  // Presentation commands (main_frame_present.cpp).
  void OnPresent();
  void OnUpdatePresent(CCmdUI* cmdUI);
  void OnPresentCurrentChart();
  void OnUpdatePresentCurrentChart(CCmdUI* cmdUI);
  void OnEndPresentation();
  // The presentation frame shown from the slide (its index in the stack's slides) over the document,
  // brought to the foreground or not; the main window takes no input until the presentation ends.
  void BeginPresentation(CYarnlogDoc& doc, int startSlide, bool foreground);

  // Publishing and mail commands. The "Publish As" prompt for one kind of file, starting in the
  // publishing folder; the chosen path (kPublishPathLength characters of room) in path.
  bool PromptPublishPath(const wchar_t* description, const wchar_t* extension, wchar_t* path);
  // The five picture commands, told apart by the command id.
  void OnPublishPicture(UINT command);
  void OnPublishHtml();
  void OnUpdatePublishHtml(CCmdUI* cmdUI);
  void OnMailRecipient();
  void OnUpdateMailRecipient(CCmdUI* cmdUI);

  // Messages of the document and the progress reporter.
  LRESULT OnRefreshStatusTexts(WPARAM, LPARAM);
  LRESULT OnRelayout(WPARAM showPage, LPARAM);
  LRESULT OnDocumentKind(WPARAM kind, LPARAM);
  LRESULT OnProgressStart(WPARAM, LPARAM);
  LRESULT OnProgressEnd(WPARAM, LPARAM);
  LRESULT OnProgressValue(WPARAM fraction, LPARAM);
  LRESULT OnImportResults(WPARAM path, LPARAM);
  LRESULT OnDevModeOverride(WPARAM, LPARAM devMode);
  LRESULT OnDevModeUserUpdated(WPARAM, LPARAM devMode);
  // Lets the bar repaint during long work while the frame takes no input.
  void AfterProgressStep();

  // The frame's own commands.
  void CloseOtherInstances();
  void OnNextInstance();
  void OnPreviousInstance();
  void OnWindowList();
  void OnInstanceEntry(UINT id);
  void OnViewStandardToolbar();
  void OnViewStatusToolbar();
  void ToggleToolBar(CControlBar& bar);
  void OnUpdateStandardToolbar(CCmdUI* cmdUI);
  void OnUpdateStatusToolbar(CCmdUI* cmdUI);
  void OnUpdateKeepEnabled(CCmdUI* cmdUI);

  // Undo and redo.
  void OnUpdateEditUndo(CCmdUI* cmdUI);
  void OnUpdateEditRedo(CCmdUI* cmdUI);
  // The chart list pane refilled after a replay, selecting the chart the stack record reported (-1: the
  // slide that was selected).
  void RefillChartList(int reportedIndex);
  // The ends of a replay both commands share: the layout with the active chart's journaling held off,
  // and the entry view told its size again.
  void RelayoutAfterReplay();
  void ResizeEntryViewAfterReplay();

  // Settings, categories and the start screen (main_frame_settings.cpp).
  void OnOptions();
  // Every chart of the stack (and the working copy) takes the options' time increment, each of its
  // charts in an undoable step of its own; the current chart stays current.
  void ApplyTimeIncrementToCharts(const CAppOptions& options);
  // The entry grid repainted, a chart view laid out again, the chronology rebuilt on its page.
  void RefreshActiveView();
  void OnDateRange();
  void OnCategoryNames();
  // The event grid's row heights all automatic again (main_frame_row_heights.cpp).
  void OnAutoAdjustRowHeights();
  void OnUpdateAutoAdjustRowHeights(CCmdUI* cmdUI);
  void OnStartScreen();

  // The receiving side of a hand-over: the texts copied out at once (1 taken, 0 not), the import run
  // by the retry timer once the program is idle and its queue empty.
  LRESULT OnFileOpenMessage(WPARAM sender, LPARAM popup);
  void OnHandoverTimer(UINT_PTR id);
  void RunPendingHandover();

  CMenu m_arrangeMenu;
  int m_nFlagViewItem = 0;
  int m_nPicker2Item = 0;
  int m_nTheme2Item = 0;
  int m_nVuvaZovaItem = 0;
  int m_nPicker1Item = 0;
  int m_nTheme1Item = 0;
  int m_nEntryViewItem = 0;
  bool m_bDeactivatedToChartList = false;
  bool m_bReplaying = false;
  bool m_bFirstChartTab = true;
  CDynFormWnd m_formWnd;
  int m_nPageForm[4] = {};
  CVuvaZovaView* m_pVuvaZovaView = nullptr;
  HTMLView* m_pChronologyView = nullptr;
  CYarnlogView* m_pEntryView = nullptr;
  CFlagChartView* m_pFlagChartView = nullptr;
  CStylePickerWnd* m_pPicker2 = nullptr;
  CStylePickerWnd* m_pPicker1 = nullptr;
  CThemeWnd* m_pTheme1 = nullptr;
  CThemeWnd* m_pTheme2 = nullptr;
  CChartMgmtWnd m_chartListWnd;
  CPresentationFrm* m_pPresentationFrm = nullptr;
  bool m_bShowWarning = true;
  int m_nCurrentPage = 4;
  CStatusToolbar m_statusBar;
  CStdToolBar m_toolBar;
  CCustomTabCtrl m_tabCtrl;
  bool m_bHandoverArmed = true;
  CString m_strHandoverFile;
  CString m_strHandoverExtra;
  bool m_bDialogWasActive = false;

  CFormRect m_formRect;  // the form window's own rectangle, which the full-page panes follow
  CFont m_tabFont;
  CView* m_pPreviousView = nullptr;  // the view shown before the current one
  // What the print preview hid, given back when it ends.
  struct HiddenForPreview {
    bool toolBar = false, statusBar = false, chartList = false, tabs = false, form = false;
  } m_hidden;
};

// The registered message "ZRW_FILE_OPEN_MSG" that hands files between instances, taken at static
// initialisation (main_frame_handover.cpp); its number also names the receiver's retry timer.
extern UINT g_nFileOpenMessage;
