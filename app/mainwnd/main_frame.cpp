// The main window's members, creation, layout, closing and its own journal record.
#include "app/mainwnd/main_frame.h"

#include <cwchar>

#include "app/format/style_picker_wnd.h"
#include "app/format/theme_wnd.h"
#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/chronology_view.h"
#include "app/mainwnd/flag_chart_view.h"
#include "app/mainwnd/main_frame_ids.h"
#include "app/mainwnd/presentation_frm.h"
#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/resources/resource_ids.h"
#include "app/shell/data_files.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/colour_helpers.h"
#include "core/foundations/journal_guard.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/gdi/dc.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/registered_message.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/setting_change.h"
#include "platform/proc/named_mutex.h"
#include "platform/win/system_metrics.h"

// Builds the application's main window, arranges its children, saves its state to the WINDOW
// section of the INI file and journals the visibility of its two bars. Creation runs
// PreCreateWindow with the saved edges, then OnCreate, whose base call leads in MFC to
// OnCreateClient, so the form window, views and pages exist before the toolbar, status bar and
// tabs. RecalcLayout then places them all in the client area, or hides them while a print preview
// is active, with m_hidden carrying what to bring back. Closing writes the bars' visibility in
// OnClose and the window's edges in OnDestroy, under the key names that creation reads.
VZ_IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace {

using main_frame_ids::kBarChartKind;
using main_frame_ids::kFlagChartKind;

// Window ids of the frame's own children; the status bar is a second toolbar control, so it needs
// an id other than AFX_IDW_TOOLBAR.
constexpr UINT kStatusToolbarId = 59412;
constexpr UINT kEntryViewId = 59649, kVuvaZovaViewId = 59650, kPicker1Id = 59651, kChronologyViewId = 59652,
               kFlagChartViewId = 59653, kPicker2Id = 59654;
constexpr const wchar_t* kWindowSection = L"WINDOW";
// The longest a closing window waits for another instance that holds the exit mutex, 20 seconds;
// the wait blocks this window's thread.
constexpr std::chrono::milliseconds kExitMutexWait{20000};

// The preview's page-setting messages, registered here under their fixed names when the preview
// library has not registered them yet.
const UINT& DevModeOverrideId() {
  // RegisterWindowMessage returns the same id for the same text throughout the Windows session, so
  // it makes no difference whether the library or this function registers first. The text must
  // stay as it is, or the two would listen for different messages.
  if (__TPP_DEVMODE_OVERRIDE == 0) __TPP_DEVMODE_OVERRIDE = RegisterWindowMessage(L"2B474D76-A57F-4a84-8479-9D602385009B");
  return __TPP_DEVMODE_OVERRIDE;
}
const UINT& DevModeUserUpdatedId() {
  if (__TPP_DEVMODE_USERUPDATED == 0) {
    __TPP_DEVMODE_USERUPDATED = RegisterWindowMessage(L"B1D23210-B0BC-4c23-AB60-A60A74267365");
  }
  return __TPP_DEVMODE_USERUPDATED;
}

// Takes at most 100 characters of the value, as the buffer's last place is for the terminator; a
// longer value is cut. The fallback is returned when the key, the section or the file is missing.
CString ReadWindowKey(const wchar_t* key, const wchar_t* fallback) {
  wchar_t value[101];
  GetPrivateProfileStringW(kWindowSection, key, fallback, value, 101, GetAppIniFilePath());
  return value;
}

// The fallback is text because it goes through the same conversion as a stored value. A key whose
// text does not start with a number yields 0, not the fallback: "abc" gives 0, while a missing TOP
// gives -1.
int ReadWindowNumber(const wchar_t* key, const wchar_t* fallback) {
  return static_cast<int>(std::wcstol(ReadWindowKey(key, fallback).GetString(), nullptr, 10));
}

// The cast makes the argument match %d; window coordinates fit an int.
void WriteWindowNumber(const wchar_t* key, long value) {
  CString text;
  text.Format(L"%d", static_cast<int>(value));
  WritePrivateProfileStringW(kWindowSection, key, text, GetAppIniFilePath());
}

}  // namespace

const CMessageMap* CMainFrame::GetThisMessageMap() {
  // A function-local static, so the list is built once, on the first call, and the two preview
  // message ids are registered during that build. The CFrameWnd map passed first is the base for
  // messages without an entry here. A command whose availability varies needs both a Command and
  // an Update entry, and ranges given to a handler must agree between the two.
  static const CMessageMap map{
      CFrameWnd::GetThisMessageMap(),
      {
          msgmap::Create(&CMainFrame::OnCreate),
          msgmap::Close(&CMainFrame::OnClose),
          msgmap::Destroy(&CMainFrame::OnDestroy),
          msgmap::EraseBkgnd(&CMainFrame::OnEraseBkgnd),
          msgmap::Message(WM_MOVE, &CMainFrame::OnMove),
          msgmap::Message(WM_ACTIVATE, &CMainFrame::OnActivate),
          msgmap::Message(WM_ACTIVATEAPP, &CMainFrame::OnActivateApp),
          msgmap::Message(WM_SETTINGCHANGE, &CMainFrame::OnSettingChange),
          msgmap::Command(ID_VIEW_EVENT_ENTRY, &CMainFrame::ShowEntryPage),
          msgmap::Command(ID_VIEW_CHART, &CMainFrame::OnShowChartPage),
          msgmap::Command(ID_VIEW_CHRONOLOGY, &CMainFrame::ShowChronologyPage),
          msgmap::Update(ID_VIEW_EVENT_ENTRY, &CMainFrame::OnViewSwitchUpdate),
          msgmap::Update(ID_VIEW_CHART, &CMainFrame::OnViewSwitchUpdate),
          msgmap::Update(ID_VIEW_CHRONOLOGY, &CMainFrame::OnViewSwitchUpdate),
          msgmap::Notify(TCN_SELCHANGE, IDC_PAGE_TABS, &CMainFrame::OnTabSelChange),
          msgmap::Message(WM_PREPARE_TO_LEAVE, &CMainFrame::OnPrepareToLeave),
          msgmap::Message(WM_SWITCH_PAGE, &CMainFrame::OnSwitchPage),
          msgmap::Message(WM_REFRESH_STATUS_TEXTS, &CMainFrame::OnRefreshStatusTexts),
          msgmap::Message(WM_RELAYOUT, &CMainFrame::OnRelayout),
          msgmap::Message(WM_DOCUMENT_KIND, &CMainFrame::OnDocumentKind),
          msgmap::Message(WM_PROGRESS_START, &CMainFrame::OnProgressStart),
          msgmap::Message(WM_PROGRESS_DONE, &CMainFrame::OnProgressEnd),
          msgmap::Message(WM_PROGRESS_SET, &CMainFrame::OnProgressValue),
          msgmap::Message(WM_IMPORT_RESULTS, &CMainFrame::OnImportResults),
          msgmap::Registered(DevModeOverrideId(), &CMainFrame::OnDevModeOverride),
          msgmap::Registered(DevModeUserUpdatedId(), &CMainFrame::OnDevModeUserUpdated),
          // Chart, slide and chart list commands.
          msgmap::Command(13271, &CMainFrame::OnNewBarChart),
          msgmap::Command(13270, &CMainFrame::OnNewFlagChart),
          msgmap::Command(13265, &CMainFrame::OnDuplicateChart),
          msgmap::Command(13278, &CMainFrame::OnRenameChart),
          msgmap::Command(13266, &CMainFrame::OnDeleteChart),
          msgmap::UpdateRange(13270, 13271, &CMainFrame::OnChartCommandUpdate),
          msgmap::Update(13265, &CMainFrame::OnChartCommandUpdate),
          msgmap::Update(13278, &CMainFrame::OnChartCommandUpdate),
          msgmap::Update(13266, &CMainFrame::OnChartCommandUpdate),
          msgmap::CommandRange(13273, 13277, &CMainFrame::OnSlideOption),
          msgmap::CommandRange(13280, 13281, &CMainFrame::OnSlideOption),
          msgmap::CommandRange(13385, 13386, &CMainFrame::OnSlideOption),
          msgmap::CommandRange(13382, 13382, &CMainFrame::OnSlideOption),
          msgmap::CommandRange(13267, 13267, &CMainFrame::OnSlideOption),
          msgmap::UpdateRange(13273, 13277, &CMainFrame::OnSlideOptionUpdate),
          msgmap::UpdateRange(13280, 13281, &CMainFrame::OnSlideOptionUpdate),
          msgmap::UpdateRange(13385, 13386, &CMainFrame::OnSlideOptionUpdate),
          msgmap::Update(13382, &CMainFrame::OnSlideOptionUpdate),
          msgmap::Update(13267, &CMainFrame::OnSlideOptionUpdate),
          msgmap::CommandRange(13400, 13600, &CMainFrame::OnChooseChart),
          msgmap::Command(13394, &CMainFrame::OnChartList),
          msgmap::Update(13394, &CMainFrame::OnChartListUpdate),
          msgmap::Command(13180, &CMainFrame::OnStyleSelector),
          msgmap::Command(13179, &CMainFrame::OnThemeList),
          msgmap::UpdateRange(13179, 13180, &CMainFrame::OnChartPaneUpdate),
          // Presentation.
          msgmap::Command(ID_PRESENTATION, &CMainFrame::OnPresent),
          msgmap::Update(ID_PRESENTATION, &CMainFrame::OnUpdatePresent),
          msgmap::Command(ID_PRESENT_CURRENT_CHART, &CMainFrame::OnPresentCurrentChart),
          msgmap::Update(ID_PRESENT_CURRENT_CHART, &CMainFrame::OnUpdatePresentCurrentChart),
          // The toolbar's other end command has no sender in the program; it ends a presentation too.
          msgmap::Command(CPresentationToolBar::kEndPresentation, &CMainFrame::OnEndPresentation),
          msgmap::Command(CPresentationToolBar::kEndPresentationOther, &CMainFrame::OnEndPresentation),
          // Publishing and mail.
          msgmap::CommandRange(12918, 12920, &CMainFrame::OnPublishPicture),
          msgmap::CommandRange(13193, 13193, &CMainFrame::OnPublishPicture),
          msgmap::CommandRange(13356, 13356, &CMainFrame::OnPublishPicture),
          msgmap::Command(12917, &CMainFrame::OnPublishHtml),
          msgmap::Update(12917, &CMainFrame::OnUpdatePublishHtml),
          msgmap::Command(13202, &CMainFrame::OnMailRecipient),
          msgmap::Update(13202, &CMainFrame::OnUpdateMailRecipient),
          // Menu maintenance, help and the update check.
          msgmap::InitMenuPopup(&CMainFrame::OnInitMenuPopup),
          msgmap::Message(WM_HELP, &CMainFrame::OnHelpMessage),
          msgmap::Command(ID_HELP_CONTENTS, &CMainFrame::OnHelpContents),
          msgmap::Command(ID_HELP_QUICK_START, &CMainFrame::OnHelpQuickStart),
          msgmap::Command(ID_HELP_POWERPOINT, &CMainFrame::OnHelpPowerPoint),
          msgmap::Update(ID_HELP_CONTENTS, &CMainFrame::OnUpdateHelpContents),
          msgmap::Update(ID_HELP_QUICK_START, &CMainFrame::OnUpdateHelpFile),
          msgmap::Command(ID_HELP_FAQ, &CMainFrame::OnHelpFaq),
          msgmap::Command(ID_HELP_WEB_PAGE, &CMainFrame::OnHelpWebSite),
          msgmap::Command(ID_HELP_TOUR, &CMainFrame::OnHelpTour),
          msgmap::Command(ID_CHECK_FOR_UPDATES, &CMainFrame::OnCheckForUpdates),
          // Undo and redo.
          msgmap::Command(ID_UNDO, &CMainFrame::OnEditUndo),
          msgmap::Command(ID_REDO, &CMainFrame::OnEditRedo),
          msgmap::Update(ID_UNDO, &CMainFrame::OnUpdateEditUndo),
          msgmap::Update(ID_REDO, &CMainFrame::OnUpdateEditRedo),
          // The frame's own commands.
          msgmap::Command(ID_APP_EXIT, &CMainFrame::OnAppExit),
          msgmap::Command(ID_CLOSE_FILE, &CMainFrame::OnFileClose),
          msgmap::Command(ID_CLOSE_ALL_FILES, &CMainFrame::OnFileCloseAll),
          msgmap::Command(ID_NEXT_INSTANCE, &CMainFrame::OnNextInstance),
          msgmap::Command(ID_PREVIOUS_INSTANCE, &CMainFrame::OnPreviousInstance),
          msgmap::Command(ID_WINDOW_LIST, &CMainFrame::OnWindowList),
          msgmap::CommandRange(ID_INSTANCE_FIRST, ID_INSTANCE_LAST, &CMainFrame::OnInstanceEntry),
          msgmap::Command(ID_VIEW_TOOLBAR, &CMainFrame::OnViewStandardToolbar),
          msgmap::Command(ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusToolbar),
          msgmap::Update(ID_VIEW_TOOLBAR, &CMainFrame::OnUpdateStandardToolbar),
          msgmap::Update(ID_VIEW_STATUS_BAR, &CMainFrame::OnUpdateStatusToolbar),
          msgmap::Update(ID_FILE_NEW, &CMainFrame::OnUpdateKeepEnabled),
          msgmap::Update(ID_FILE_SAVE, &CMainFrame::OnUpdateKeepEnabled),
          msgmap::Update(ID_SELECT_ALL, &CMainFrame::OnUpdateKeepEnabled),
          msgmap::Update(ID_HELP_WEB_PAGE, &CMainFrame::OnUpdateKeepEnabled),
          msgmap::Update(ID_EDIT_CATEGORIES, &CMainFrame::OnUpdateKeepEnabled),
          msgmap::Update(ID_EDIT_COLUMNS, &CMainFrame::OnUpdateKeepEnabled),
          msgmap::UpdateRange(ID_STATUS_DATE_RANGE, ID_STATUS_PAGE_COUNT, &CMainFrame::OnUpdateKeepEnabled),
          // Settings, categories and the start screen.
          msgmap::Command(12928, &CMainFrame::OnOptions),
          msgmap::Command(13346, &CMainFrame::OnDateRange),
          msgmap::Command(ID_EDIT_CATEGORIES, &CMainFrame::OnCategoryNames),
          msgmap::Command(ID_START_SCREEN, &CMainFrame::OnStartScreen),
          msgmap::Command(main_frame_ids::kAutoAdjustRowHeightsCommand, &CMainFrame::OnAutoAdjustRowHeights),
          msgmap::Update(main_frame_ids::kAutoAdjustRowHeightsCommand, &CMainFrame::OnUpdateAutoAdjustRowHeights),
          // Hand-over between instances.
          msgmap::Registered(g_nFileOpenMessage, &CMainFrame::OnFileOpenMessage),
          msgmap::Timer(&CMainFrame::OnHandoverTimer),
      }};
  return &map;
}

// The type given to cKCXobject marks this object's journal records, and it is the type under which
// the replay table finds ReplayToolbars.
CMainFrame::CMainFrame() : cKCXobject(KcxTypes::KCX_CMainFrame, true) {}

// The four panes the frame owns go first, in this order; the members follow in reverse.
CMainFrame::~CMainFrame() {
  // Each pointer is cleared right after its delete, so code that runs during the rest of the
  // destruction finds null and not a dangling pane. The views are not deleted here: MFC views
  // delete themselves when their windows are destroyed.
  delete m_pPicker2;
  m_pPicker2 = nullptr;
  delete m_pPicker1;
  m_pPicker1 = nullptr;
  delete m_pTheme1;
  m_pTheme1 = nullptr;
  delete m_pTheme2;
  m_pTheme2 = nullptr;
}

// Writes one record with the present visibility of both bars. The record is ended only after its
// body was written; a failure at the start, in the body or at the end answers false.
bool CMainFrame::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  // The flags are stored as two 32-bit integers, toolbar first. jread must take the same types in
  // the same order, or the record no longer matches its reader.
  const int32_t toolBar = m_toolBar.IsWindowVisible() ? 1 : 0, statusBar = m_statusBar.IsWindowVisible() ? 1 : 0;
  const bool written = JournalGuarded(*this, [&] {
    journal()->getOutputArchive()(toolBar, statusBar);
    return true;
  });
  return written && endWrite();
}

// Expects the record handed over by transfer, as ReplayToolbars does. The operation is ignored
// because that handler has already turned away the record of the pair that does not restore. The
// answer is true even when reading fails, so it does not tell whether the bars were set.
bool CMainFrame::jread(JOURNAL_OPERATIONS&) {
  int32_t toolBar = 1, statusBar = 1;
  const bool read = JournalGuarded(*this, [&] {
    journal()->getInputArchive()(toolBar, statusBar);
    return true;
  });
  // The bars change only after the whole record was read and closed; on a failure they stay as
  // they are and the starting values of 1 are not applied.
  if (read && endRead()) {
    // FALSE asks for the change at once instead of at a later idle moment, so the bars already
    // have their new state when ReplayToolbars recalculates the layout.
    ShowControlBar(&m_toolBar, toolBar != 0, FALSE);
    ShowControlBar(&m_statusBar, statusBar != 0, FALSE);
  }
  return true;
}

// Uses the saved placement only when all four edges are present; -1 stands for a missing edge, and
// one such value leaves the position and size to the base class.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  const int top = ReadWindowNumber(L"TOP", L"-1"), bottom = ReadWindowNumber(L"BOTTOM", L"-1");
  const int left = ReadWindowNumber(L"LEFT", L"-1"), right = ReadWindowNumber(L"RIGHT", L"-1");
  if (top != -1 && bottom != -1 && left != -1 && right != -1) {
    cs.x = left;
    cs.y = top;
    // The INI file holds edges while CREATESTRUCT wants a size: LEFT 100, RIGHT 1100, TOP 50 and
    // BOTTOM 850 give a window at 100, 50 that is 1000 wide and 800 high.
    cs.cx = right - left;
    cs.cy = bottom - top;
  }
  return CFrameWnd::PreCreateWindow(cs);
}

// Creates the bars and the tabs around the client windows. Returning -1 makes Windows give up the
// creation of the frame. m_bNoPageJournal is set for the whole of the creation, so each way out,
// failures included, has to clear it again.
int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
  m_bNoPageJournal = true;
  if (CFrameWnd::OnCreate(cs) == -1) {
    m_bNoPageJournal = false;
    return -1;
  }
  m_arrangeMenu.LoadMenu(IDR_ARRANGE_MENU);

  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  // The toolbar gets a slightly different lightness from the plain button face of the status bar;
  // both colours are taken once, at creation.
  const COLORREF lighter = AdjustColorLightness(face, 0.03f);
  m_toolBar.SetBackgroundColors(lighter, lighter);
  m_statusBar.SetBackgroundColors(face, face);

  constexpr DWORD kBarControlStyle = TBSTYLE_FLAT | TBSTYLE_CUSTOMERASE;
  constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
  if (!m_toolBar.CreateEx(this, kBarControlStyle, kBarStyle | CBRS_TOP | CBRS_BORDER_BOTTOM, CRect(), AFX_IDW_TOOLBAR)) {
    m_bNoPageJournal = false;
    return -1;
  }
  // The first button's rectangle gives the bar's height, with the gap above the button repeated
  // below it: a button from 2 to 24 gives 24 + 2 = 26. The status bar takes the same height, so
  // the toolbar has to exist first.
  CRect first;
  m_toolBar.GetItemRect(0, &first);
  const int height = first.bottom + first.top;
  m_toolBar.SetHeight(height);
  if (!m_statusBar.CreateEx(this, kBarControlStyle, kBarStyle | CBRS_BOTTOM | CBRS_BORDER_TOP, CRect(), kStatusToolbarId)) {
    m_bNoPageJournal = false;
    return -1;
  }
  m_statusBar.SetHeight(height);

  if (!m_tabCtrl.Create(WS_CHILD | WS_VISIBLE | TCS_RAGGEDRIGHT | TCS_FORCELABELLEFT, CRect(), this, IDC_PAGE_TABS)) {
    m_bNoPageJournal = false;
    return -1;
  }
  // Three tabs stand against four form pages: the bar chart and the flag chart have a page each
  // but there is a single Chart tab. A tab's index is therefore not enough to tell which page is
  // shown.
  m_tabCtrl.InsertItem(0, L"Event Entry");
  m_tabCtrl.InsertItem(1, L"Chart");
  m_tabCtrl.InsertItem(2, L"Chronology");
  LOGFONTW menuFont{};
  // A control does not take over the font it is given, so the font is a member that lives until
  // OnDestroy. If either step fails, the tabs keep their default font.
  if (GetSystemMenuFont(menuFont) && m_tabFont.CreateFontIndirect(&menuFont)) m_tabCtrl.SetFont(&m_tabFont, TRUE);

  EnableDocking(CBRS_ALIGN_ANY);
  // Without this style MFC puts the application's name before the document's name in the title
  // bar.
  m_dwStyle &= ~FWS_PREFIXTITLE;

  // Both bars were created visible, so only a stored 0 needs action, and a first run without an
  // INI file shows both. TRUE lets the framework hide the bar later, which suits a frame still
  // being created.
  if (ReadWindowNumber(L"WND_TOOL_BAR", L"1") == 0) ShowControlBar(&m_toolBar, FALSE, TRUE);
  if (ReadWindowNumber(L"STATUS_BAR", L"1") == 0) ShowControlBar(&m_statusBar, FALSE, TRUE);
  m_bShowWarning = ReadWindowNumber(L"SHOW_WARNING", L"1") != 0;
  // Matches the menus to page 0, the entry page that OnCreateClient made active.
  UpdateMenusForPage(0);
  m_bNoPageJournal = false;
  return 0;
}

// Runs inside the base class's OnCreate; answering FALSE makes the frame's creation fail. The
// order matters: the views need the form window as their parent, the pages need the views, and the
// active page needs the page numbers that AddPages stores.
BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  if (!AfxGetApp()) return FALSE;
  // The pane is a child of the frame that the layout places beside the pages, so it moves with the frame
  // and stays in front of the pages without tricks.
  m_chartListWnd.SetCaption(L"Chart List");
  m_chartListWnd.SetMainWindow(this);
  m_chartListWnd.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), this, 0);

  // AFX_IDW_PANE_FIRST is the id under which MFC looks for a frame's main client pane. The empty
  // rectangle is enough, as RecalcLayout gives the window its size.
  m_formWnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST, context);
  // The panes' edges are attached to this rectangle, so it must be tied to the form window before
  // AddPages uses it.
  m_formRect.SetWindow(&m_formWnd);
  if (!CreateViewsAndPanes(context)) return FALSE;
  AddPages();
  m_formWnd.SetActivePage(m_nPageForm[0]);

  // Failure here does not fail the main window; the pointer is then null, and code that starts a
  // presentation has to allow for that.
  m_pPresentationFrm = new CPresentationFrm;
  // A frame whose window fails is deleted with it.
  if (!m_pPresentationFrm->CreateHidden(this)) m_pPresentationFrm = nullptr;
  return TRUE;
}

namespace {
const CRuntimeClass* g_pEntryViewClass = nullptr;
}  // namespace

// Takes effect for frames created afterwards; null brings back CYarnlogView. The class must derive
// from CYarnlogView, or CreateViewsAndPanes fails. Only the pointer is kept, so the runtime class
// must outlive its use.
void CMainFrame::SetEntryViewClass(const CRuntimeClass* viewClass) { g_pEntryViewClass = viewClass; }

// Creates the four views and, for each of the two chart views, a style picker and a theme list,
// all as children of the form window. The views start without WS_VISIBLE. The context passes the
// document on to them.
bool CMainFrame::CreateViewsAndPanes(CCreateContext* context) {
  CObject* entry = (g_pEntryViewClass ? g_pEntryViewClass : RUNTIME_CLASS(CYarnlogView))->CreateObject();
  m_pEntryView = dynamic_cast<CYarnlogView*>(entry);
  if (!m_pEntryView) {
    // The cast gives null both when no object was made and when it is of another class; in the
    // second case the object would leak without this delete, and in the first the delete does
    // nothing.
    delete entry;
    return false;
  }
  m_pEntryView->Create(nullptr, nullptr, WS_CHILD, CRect(), &m_formWnd, kEntryViewId, context);
  m_pVuvaZovaView = new CVuvaZovaView;
  m_pVuvaZovaView->Create(nullptr, nullptr, WS_CHILD, CRect(), &m_formWnd, kVuvaZovaViewId, context);
  // The picker receives its view in the constructor, so the view object has to be made before it;
  // the flag chart's pair below follows the same order.
  m_pPicker1 = new CStylePickerWnd(kBarChartKind, m_pVuvaZovaView);
  m_pPicker1->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), &m_formWnd, kPicker1Id);
  m_pTheme1 = new CThemeWnd;
  m_pTheme1->Create(&m_formWnd);
  m_pTheme1->ShowWindow(SW_HIDE);
  m_pChronologyView = new HTMLView;
  m_pChronologyView->Create(nullptr, nullptr, WS_CHILD, CRect(), &m_formWnd, kChronologyViewId, context);
  m_pFlagChartView = new CFlagChartView;
  m_pFlagChartView->Create(nullptr, nullptr, WS_CHILD, CRect(), &m_formWnd, kFlagChartViewId, context);
  m_pPicker2 = new CStylePickerWnd(kFlagChartKind, m_pFlagChartView);
  m_pPicker2->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), &m_formWnd, kPicker2Id);
  m_pTheme2 = new CThemeWnd;
  m_pTheme2->Create(&m_formWnd);
  m_pTheme2->ShowWindow(SW_HIDE);
  // Success depends on the windows of the four views; a picker or theme list whose window failed
  // does not stop the creation.
  return m_pEntryView->m_hWnd && m_pVuvaZovaView->m_hWnd && m_pChronologyView->m_hWnd && m_pFlagChartView->m_hWnd;
}

// Fixes the meaning of m_nPageForm: 0 is the entry page, 1 the bar chart, 2 the chronology and 3
// the flag chart. Every pane starts by filling its page, and LayOutChartPage then moves the edges
// of those on the two chart pages. The pane numbers are kept for that; the chronology's is not
// needed.
void CMainFrame::AddPages() {
  for (int& page : m_nPageForm) page = m_formWnd.AddPage();
  m_nEntryViewItem = m_formWnd.GetPage(m_nPageForm[0]).AddPane(FullPagePane(m_pEntryView, m_formRect));
  m_nVuvaZovaItem = m_formWnd.GetPage(m_nPageForm[1]).AddPane(FullPagePane(m_pVuvaZovaView, m_formRect));
  m_formWnd.GetPage(m_nPageForm[2]).AddPane(FullPagePane(m_pChronologyView, m_formRect));
  m_nFlagViewItem = m_formWnd.GetPage(m_nPageForm[3]).AddPane(FullPagePane(m_pFlagChartView, m_formRect));
  m_nTheme1Item = m_formWnd.GetPage(m_nPageForm[1]).AddPane(FullPagePane(m_pTheme1, m_formRect));
  m_nPicker1Item = m_formWnd.GetPage(m_nPageForm[1]).AddPane(FullPagePane(m_pPicker1, m_formRect));
  m_nTheme2Item = m_formWnd.GetPage(m_nPageForm[3]).AddPane(FullPagePane(m_pTheme2, m_formRect));
  m_nPicker2Item = m_formWnd.GetPage(m_nPageForm[3]).AddPane(FullPagePane(m_pPicker2, m_formRect));
  LayOutChartPage(m_nPageForm[1], m_nVuvaZovaItem, m_nTheme1Item, m_nPicker1Item);
  LayOutChartPage(m_nPageForm[3], m_nFlagViewItem, m_nTheme2Item, m_nPicker2Item);
}

// The chart view above a strip as high as the theme list: the theme list on its left, the style
// selector across the rest, each with its title bar.
void CMainFrame::LayOutChartPage(int page, int view, int theme, int picker) {
  // All three panes must already have been added to the page, because they are looked up by number
  // and their edges are attached to each other's rectangles.
  FormPage& formPage = m_formWnd.GetPage(page);
  FormPane& viewPane = formPage.GetPane(view);
  FormPane& themePane = formPage.GetPane(theme);
  FormPane& pickerPane = formPage.GetPane(picker);
  CRect themeRect;
  // The first theme list is measured for both chart pages, so their strips come out alike. Its
  // window must exist by now.
  m_pTheme1->GetWindowRect(&themeRect);
  themePane.m_Rect.m_Right = FormAttachment(FormPosition(static_cast<double>(themeRect.Width()), false), &m_formRect);
  themePane.m_Rect.m_Top = FormAttachment(kFormEdgeTop, &pickerPane.m_Rect);
  // This is the one edge that carries the strip's height; the theme list's top and the chart
  // view's bottom follow it. With a theme list of 180 by 240 in a form of 900 by 600, the picker
  // starts at 180 across and 360 down, the theme list fills 0 to 180 beside it, and the chart view
  // ends at 360.
  pickerPane.m_Rect.m_Top = FormAttachment(FormPosition(static_cast<double>(themeRect.Height()), true), &m_formRect);
  pickerPane.m_Rect.m_Left = FormAttachment(kFormEdgeRight, &themePane.m_Rect);
  viewPane.m_Rect.m_Bottom = FormAttachment(kFormEdgeTop, &pickerPane.m_Rect);
  m_formWnd.AddTitle(L"Style Selector", kFormSideBottomBar, page, picker);
  m_formWnd.AddTitle(L"Theme List", kFormSideLeftBar, page, theme);
}

// A frame without an active view counts as being in preview too, so a layout that runs before a
// view is activated hides the children and leaves the rest to the framework.
bool CMainFrame::IsPreviewActive() {
  CView* view = GetActiveView();
  return !view || view->IsKindOf(RUNTIME_CLASS(CTilePrintPreview));
}

// Records only the windows it hides itself, so a bar the user had switched off is not brought back
// afterwards. Calls may repeat during a preview: a window already hidden is passed over and its
// flag stays set.
void CMainFrame::HideBarsForPreview() {
  auto hide = [](CWnd& window, bool& remembered) {
    if (!window.m_hWnd || !window.IsWindowVisible()) return;
    window.ShowWindow(SW_HIDE);
    remembered = true;
  };
  hide(m_toolBar, m_hidden.toolBar);
  hide(m_statusBar, m_hidden.statusBar);
  hide(m_chartListWnd, m_hidden.chartList);
  hide(m_tabCtrl, m_hidden.tabs);
  hide(m_formWnd, m_hidden.form);
}

// Outside a preview this replaces the framework's placement. It shows again what the preview hid,
// places the bars at the top and bottom, the chart list at the left and the tabs above the form
// window, and gives the form window what is left.
void CMainFrame::RecalcLayout(BOOL notify) {
  if (IsPreviewActive()) {
    HideBarsForPreview();
    CFrameWnd::RecalcLayout(notify);
    return;
  }
  // Moving and showing children can ask for a layout again; the flag turns such nested calls away.
  // It is cleared at the very end, so a return added in between would block all later layouts.
  if (m_bInRecalcLayout || !m_hWnd) return;
  m_bInRecalcLayout = TRUE;
  CRect r;
  GetClientRect(&r);
  // Two rectangles are kept: r shrinks to the area left for the content, while whole gives the
  // bars their position and width.
  CRect whole = r;
  // The bars must be visible again before the loop below, which reserves no room for a hidden bar.
  if (m_hidden.toolBar) m_toolBar.ShowWindow(SW_SHOW);
  if (m_hidden.statusBar) m_statusBar.ShowWindow(SW_SHOW);
  const int paneWidth = m_chartListWnd.m_hWnd ? m_chartListWnd.GetPaneWidth() : 0;
  // What the docked bars leave, as the framework's placement would give it.
  for (CCustomToolBar* bar : {static_cast<CCustomToolBar*>(&m_toolBar), static_cast<CCustomToolBar*>(&m_statusBar)}) {
    if (!bar->IsWindowVisible()) continue;
    const int height = bar->CalcFixedLayout(TRUE, TRUE).cy;
    if (bar->m_dwBarStyle & CBRS_BOTTOM) {
      r.bottom -= height;
    } else {
      r.top += height;
    }
  }
  const int edgeWidth = ::GetSystemMetrics(SM_CXEDGE), edgeHeight = ::GetSystemMetrics(SM_CYEDGE);
  if (m_toolBar.IsWindowVisible()) {
    // The height comes from the buttons plus one edge, not from the height reserved in the loop,
    // so the bar is measured again after it is placed.
    m_toolBar.SetWindowPos(nullptr, whole.left, whole.top, whole.Width() + edgeWidth,
                           m_toolBar.GetToolBarCtrl().GetButtonSize().cy + edgeHeight,
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    CRect placed;
    m_toolBar.GetWindowRect(&placed);
    whole.top += placed.Height();
  }
  if (m_statusBar.IsWindowVisible()) {
    m_statusBar.SetWindowPos(nullptr, whole.left, r.bottom, whole.Width() + edgeWidth,
                             m_statusBar.GetToolBarCtrl().GetButtonSize().cy + edgeHeight,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Lifts the content slightly off the status bar: with a dialog frame of 3 this adds -2, so
    // content that ended at 674 ends at 672. It runs after the bar was placed at the old value.
    r.bottom += 1 - ::GetSystemMetrics(SM_CYDLGFRAME);
  }
  // The reserved height and the placed height of the toolbar can differ; the larger wins, so the
  // content does not start under the bar. With 28 reserved and 30 placed it starts at 30.
  r.top = std::max(r.top, whole.top);
  CRect pane = r;
  pane.right = r.left + paneWidth;
  // These three are shown before the visibility tests below, which would otherwise leave them out
  // of the layout after a preview.
  if (m_hidden.chartList) m_chartListWnd.ShowWindow(SW_SHOW);
  if (m_hidden.tabs) m_tabCtrl.ShowWindow(SW_SHOW);
  if (m_hidden.form) m_formWnd.ShowWindow(SW_SHOW);
  if (m_formWnd.m_hWnd) {
    if (m_chartListWnd.m_hWnd && m_chartListWnd.IsWindowVisible()) {
      m_chartListWnd.SetWindowPos(nullptr, pane.left, pane.top, pane.Width(), pane.Height(), SWP_NOACTIVATE);
      // A collapsed chart list takes from the content only a strip as wide as its title is high;
      // an expanded one takes its full pane width.
      r.left += !m_chartListWnd.IsExpanded() ? m_chartListWnd.GetTitleHeight() : paneWidth;
    }
    if (m_tabCtrl.IsWindowVisible()) {
      // The strip takes only its row of tabs: sibling windows here keep no z-order, so a strip under the
      // whole area would cover the form window below it.
      CRect tab;
      m_tabCtrl.GetItemRect(0, &tab);
      m_tabCtrl.SetWindowPos(nullptr, r.left, r.top, r.Width(), tab.Height(), SWP_NOOWNERZORDER | SWP_NOACTIVATE);
      r.top += tab.Height();
    }
    // Both margins apply on every side: frames of 3 and 4 move each edge in by 7 and cost 14 in
    // width and in height.
    r.DeflateRect(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
    // There is no visual-style library here, so the sizing frame is always left free as well.
    r.DeflateRect(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
    if (m_formWnd.IsWindowVisible()) {
      m_formWnd.SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOOWNERZORDER | SWP_NOACTIVATE);
    }
  }
  // Forgets what the preview hid once it is shown again; kept flags would make the next layout
  // show a bar that the user has switched off since.
  m_hidden = {};
  m_bInRecalcLayout = FALSE;
}

// Saves the bars' visibility while their windows still exist; OnCreate reads these keys at the
// next start.
void CMainFrame::OnClose() {
  WriteWindowNumber(L"WND_TOOL_BAR", m_toolBar.IsWindowVisible() ? 1 : 0);
  WriteWindowNumber(L"STATUS_BAR", m_statusBar.IsWindowVisible() ? 1 : 0);
  WritePrivateProfileStringW(kWindowSection, L"SHOW_WARNING", m_bShowWarning ? L"1" : L"0", GetAppIniFilePath());
  // Takes the focus from the child that has it, so that child receives its focus-loss message
  // before the base class starts to close.
  SetFocus();
  CFrameWnd::OnClose();
}

// Instances closing at once never write the shared INI file together: the exit work holds the same
// mutex. A failed wait still writes.
void CMainFrame::WriteWindowPlacement() {
  // Windows reports a minimised window at a place off the screen, so nothing is written and the
  // last stored placement stays.
  if (IsIconic()) return;
  proc::NamedMutex mutex(L"KCX_EXIT_MUTEX_011820061003");
  // The lock is declared after the mutex and is therefore destroyed first; it covers all the
  // writes below.
  proc::NamedMutexLock lock(mutex, kExitMutexWait);
  CRect window;
  GetWindowRect(&window);
  // Stores the outer edges in screen coordinates, the form PreCreateWindow turns back into a
  // position and a size. For a maximised window these are the maximised edges.
  WriteWindowNumber(L"TOP", window.top);
  WriteWindowNumber(L"BOTTOM", window.bottom);
  WriteWindowNumber(L"LEFT", window.left);
  WriteWindowNumber(L"RIGHT", window.right);
  WriteWindowNumber(L"MAXIMIZED", IsZoomed() ? 1 : 0);
}

// The placement is saved first, while the window handle can still be asked for its rectangle.
void CMainFrame::OnDestroy() {
  WriteWindowPlacement();
  m_tabFont.DeleteObject();
  CFrameWnd::OnDestroy();
}

// A visible form window leaves the background alone, which avoids flicker behind it. Otherwise the
// area between the visible bars is filled here, and TRUE tells Windows that no further erasing is
// needed.
BOOL CMainFrame::OnEraseBkgnd(CDC* dc) {
  if (m_formWnd.m_hWnd && m_formWnd.IsWindowVisible()) return FALSE;
  CRect r;
  GetClientRect(&r);
  if (m_toolBar.IsWindowVisible()) {
    CRect bar;
    m_toolBar.GetWindowRect(&bar);
    r.top += bar.Height();
  }
  if (m_statusBar.IsWindowVisible()) {
    CRect bar;
    m_statusBar.GetWindowRect(&bar);
    r.bottom -= bar.Height();
  }
  r.bottom += ::GetSystemMetrics(SM_CYDLGFRAME);
  dc->FillSolidRect(&r, ::GetSysColor(COLOR_APPWORKSPACE));
  return TRUE;
}

LRESULT CMainFrame::OnMove(WPARAM, LPARAM) {
  RecalcLayout(TRUE);
  return 0;
}

// The chart style defaults may have been changed by another instance meanwhile.
LRESULT CMainFrame::OnActivate(WPARAM state, LPARAM other) {
  // The test for 0 matters: before the chart list has a window its handle is null too, and a
  // message that names no other window would count as a match.
  m_bDeactivatedToChartList = other != 0 && reinterpret_cast<HWND>(other) == m_chartListWnd.m_hWnd;
  CFrameWnd::OnActivate(state, other);
  CYarnlogDoc* doc = GetYarnlogDoc();
  // Reloads only when the frame gains activation, is visible and its document has an active chart;
  // losing activation skips both the reload and the layout.
  if (doc && doc->GetActiveChart() && state != WA_INACTIVE && IsWindowVisible()) {
    doc->LoadChartOptions();
    RecalcLayout(TRUE);
  }
  return 0;
}

// Acts only when the application comes to the front. The document kind is sent, not posted, so
// OnDocumentKind has finished before the layout runs; without a document the kind is 0.
LRESULT CMainFrame::OnActivateApp(WPARAM active, LPARAM) {
  if (!active) return 0;
  UpdateWindow();
  CYarnlogDoc* doc = GetYarnlogDoc();
  SendMessage(WM_DOCUMENT_KIND, doc ? static_cast<WPARAM>(doc->m_nDocumentKind) : 0);
  RecalcLayout(TRUE);
  return 0;
}

LRESULT CMainFrame::OnSettingChange(WPARAM, LPARAM) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  // A printer dialog that is up owns the printer until it ends.
  if (!doc || doc->m_bShowingPrinterDialog) return 0;
  // The printer DC goes before the printable area is asked for, so the query does not run against
  // a DC made under the old settings.
  doc->m_printerDC.DeleteDC();
  double width = 0, height = 0;
  doc->GetPrintableAreaInches(width, height);
  return 0;
}

// The pane gets its stack before the layout, which reads the pane's width. The explicit update
// repaints the pane at once and is skipped while it has no window.
void CMainFrame::SetChartStack(CChartStack* stack) {
  m_chartListWnd.SetChartStack(stack);
  RecalcLayout(TRUE);
  if (m_chartListWnd.m_hWnd) m_chartListWnd.UpdateWindow();
}

// The document changes its chart first and the list follows; without a document only the list's
// selection moves.
void CMainFrame::SelectChart(int n) {
  if (CYarnlogDoc* doc = GetYarnlogDoc()) doc->SelectChartByNumber(n);
  m_chartListWnd.SelectChart(n);
  if (m_chartListWnd.m_hWnd) m_chartListWnd.UpdateWindow();
}

// Null when there is no active document or it is of another class, so callers have to test the
// result, as the handlers above do.
CYarnlogDoc* CMainFrame::GetYarnlogDoc() { return dynamic_cast<CYarnlogDoc*>(GetActiveDocument()); }
