// The application object: start-up, the loop, shut-down, the profile and the file commands.
#include "platform/mfc/win_app.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "platform/io/private_profile.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/command_line.h"
#include "platform/mfc/doc_manager.h"
#include "platform/mfc/menu_marks.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/recent_file_list.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/setting_change.h"
#include "platform/mfc/wnd.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/wxui/services.h"

// Carries a program from its command line to its exit code. AfxWinMain finds the application
// object already constructed, hands it the arguments, starts the toolkit unless the run needs no
// window, and calls RunInstance, which goes through InitInstance, the event loop and ExitInstance.
// File commands pass to the document manager and the recent file list, both made on demand, so
// each use checks for null. The free functions reach the object through g_app.
VZ_IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
// Set by the constructor, so an application object must exist before AfxWinMain runs; a later one
// takes the place of an earlier one.
CWinApp* g_app = nullptr;
}  // namespace

// Answers every box with its default at once and says so on standard error, so a run without a user
// leaves a record of what it was asked.
class UnattendedBoxes : public ui::MessageBoxService {
 public:
  int Show(const std::wstring& text, const std::wstring& caption, UINT type) override {
    const int answer = ui::DefaultAnswer(type);
    std::fprintf(stderr, "%s: message box answered %d: %s\n", text::ToUtf8(caption).c_str(), answer,
                 text::ToUtf8(text).c_str());
    return answer;
  }
};

const CMessageMap* CWinApp::GetThisMessageMap() {
  static const CMessageMap map{CCmdTarget::GetThisMessageMap(),
                               {
                                   msgmap::Command(ID_FILE_NEW, &CWinApp::OnFileNew),
                                   msgmap::Command(ID_FILE_OPEN, &CWinApp::OnFileOpen),
                                   msgmap::Command(ID_APP_EXIT, &CWinApp::OnAppExit),
                                   msgmap::Update(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu),
                                   msgmap::CommandExRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile),
                               }};
  return &map;
}

// A null name is replaced by the title from the string resources. The name also serves as message
// box caption and as default profile name.
CWinApp::CWinApp(const wchar_t* appName) {
  g_app = this;
  m_pszAppName = appName ? CString(appName) : LoadStringResource(AFX_IDS_APP_TITLE);
}

CWinApp::~CWinApp() {
  SelectPrinter(nullptr, nullptr);
  delete m_pRecentFileList;
  delete m_pDocManager;
  // The service is owned by this object and dies with it, so it is taken out of use first.
  if (m_bUnattended) ui::SetMessageBoxService(nullptr);
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }
HINSTANCE AfxGetInstanceHandle() { return g_app ? g_app->m_hInstance : nullptr; }

// RunInstance calls this after a failed start too, so the recent files are written in both cases.
int CWinApp::ExitInstance() {
  SaveStdProfileSettings();
  return m_nExitCode;
}

// One update of the command states is enough for each idle period: a count above 0 does nothing,
// and FALSE asks for no further pass.
BOOL CWinApp::OnIdle(LONG count) {
  if (count > 0 || !m_pMainWnd || !m_pMainWnd->m_hWnd) return FALSE;
  m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  return FALSE;
}

int CWinApp::RunInstance() {
  if (!InitInstance()) {
    // A start-up that stops without naming its exit code failed.
    if (!m_bExitCodeSet) m_nExitCode = 1;
    if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->DestroyWindow();
    m_pMainWnd = nullptr;
    // No event loop has run on this path, so one idle pass is made by hand. m_pMainWnd is already
    // null, which makes OnIdle return at once.
    if (wxTheApp) wxTheApp->ProcessIdle();
    return ExitInstance();
  }
  // Without a toolkit or a main window there is no loop to run: InitInstance has done all the work
  // and the program ends.
  if (wxTheApp && m_pMainWnd && m_pMainWnd->m_hWnd) wxTheApp->OnRun();
  return ExitInstance();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  for (size_t i = 0; i < m_arguments.size(); ++i) {
    const std::wstring& word = m_arguments[i];
    const bool last = i + 1 == m_arguments.size();
    // A slash also begins an absolute path, so the name after it must be a known switch. Unless
    // IsSwitchName accepts "tmp/a.txt", the word "/tmp/a.txt" is passed whole as a parameter; a
    // lone "/" is never a switch.
    const bool isSwitch = word.size() > 1 && word[0] == L'/' && info.IsSwitchName(word.c_str() + 1);
    info.ParseParam(isSwitch ? word.c_str() + 1 : word.c_str(), isSwitch, last);
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      // OnFileNew returns nothing, so success is judged by whether a main window exists.
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(info.m_strFileName) != nullptr;
    default:
      return TRUE;
  }
}

std::wstring CWinApp::ProfilePath() const {
  std::wstring path = m_pszProfileName.str();
  if (path.empty()) path = m_pszAppName.str();
  // A bare name gets the ending and a path is kept as given: "Editor" becomes "Editor.INI", while
  // "/tmp/editor.conf" stays unchanged.
  if (path.find(L'/') == std::wstring::npos) path += L".INI";
  return path;
}

CString CWinApp::GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* fallback) {
  if (!section || !entry) return CString(fallback ? fallback : L"");
  return CString(io::ReadProfileValue(ProfilePath(), section, entry).value_or(fallback ? fallback : L""));
}

BOOL CWinApp::WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value) {
  return WritePrivateProfileStringW(section, entry, value, ProfilePath().c_str());
}

UINT CWinApp::GetProfileInt(const wchar_t* section, const wchar_t* entry, int fallback) {
  // The null fallback makes a missing entry read as empty, so missing and empty entries both give
  // the caller's number.
  CString value = GetProfileString(section, entry, nullptr);
  if (value.IsEmpty()) return static_cast<UINT>(fallback);
  // Reading stops at the first character that is not a digit: "12px" gives 12 and "abc" gives 0,
  // not the fallback. A stored -1 comes back as the largest UINT, and a cast to int restores it.
  return static_cast<UINT>(std::wcstol(value.GetString(), nullptr, 10));
}

BOOL CWinApp::WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value) {
  CString text;
  text.Format(L"%d", value);
  return WriteProfileString(section, entry, text);
}

// Zero leaves any present list alone; another call with a count replaces the list and reads it
// again from the profile.
void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
  if (maxRecentFiles == 0) return;
  delete m_pRecentFileList;
  m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, L"Recent File List", L"File%d",
                                          static_cast<int>(maxRecentFiles));
  m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
  if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
  if (!m_pDocManager) m_pDocManager = new CDocManager;
  m_pDocManager->AddDocTemplate(docTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const wchar_t* path) {
  return m_pDocManager ? m_pDocManager->OpenDocumentFile(path) : nullptr;
}

void CWinApp::AddToRecentFileList(const wchar_t* path) {
  if (m_pRecentFileList) m_pRecentFileList->Add(path);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL open, CDocTemplate* docTemplate) {
  return m_pDocManager ? m_pDocManager->DoPromptFileName(fileName, titleId, flags, open, docTemplate) : FALSE;
}

// With no document manager there is nothing to save, so the caller may go on.
BOOL CWinApp::SaveAllModified() { return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE; }

void CWinApp::OnFileNew() {
  if (m_pDocManager) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
  if (m_pDocManager) m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit() {
  // Closing the window, rather than stopping the loop, lets the window's own WM_CLOSE handling
  // decide.
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI) {
  if (m_pRecentFileList) {
    m_pRecentFileList->UpdateMenu(cmdUI);
    return;
  }
  cmdUI->Enable(FALSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT id) {
  if (!m_pRecentFileList) return FALSE;
  // The menu ids run in list order: ID_FILE_MRU_FILE1 + 2 is index 2, the third file.
  const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
  if (index >= m_pRecentFileList->GetSize()) return FALSE;
  const CString path = (*m_pRecentFileList)[index];
  // A file that cannot be opened leaves the list, yet the command still counts as handled.
  if (!OpenDocumentFile(path)) m_pRecentFileList->Remove(index);
  return TRUE;
}

int CWinApp::DoMessageBox(const wchar_t* text, UINT type, UINT) {
  return ui::ShowMessageBox(text ? text : L"", m_pszAppName.str(), type);
}

void CWinApp::EnableUnattended() {
  m_bUnattended = TRUE;
  // Kept by the application because the message box code gets only a plain pointer; a repeated
  // call reuses it.
  if (!m_unattendedBoxes) m_unattendedBoxes = std::make_unique<UnattendedBoxes>();
  ui::SetMessageBoxService(m_unattendedBoxes.get());
}

int AfxMessageBox(const wchar_t* text, UINT type, UINT helpId) {
  if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(text, type, helpId);
  // Before an application object exists, or after it is gone, the box has no caption.
  return ui::ShowMessageBox(text ? text : L"", L"", type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
  // A help id of -1 stands for none given, and the text's own id takes its place.
  return AfxMessageBox(LoadStringResource(textId), type, helpId == static_cast<UINT>(-1) ? textId : helpId);
}

void AfxPostQuitMessage(int exitCode) {
  if (CWinApp* app = AfxGetApp()) {
    app->m_nExitCode = exitCode;
    app->m_bExitCodeSet = true;
  }
  // Outside a running loop only the exit code is recorded, for RunInstance to pick up.
  if (wxTheApp && wxEventLoopBase::GetActive()) wxTheApp->ExitMainLoop();
}

void AfxPumpWaitingMessages() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (!loop) return;
  while (loop->Pending()) loop->Dispatch();
  // Calls posted to the application object are not part of the loop's native queue, so they are
  // run separately.
  if (wxTheApp) wxTheApp->ProcessPendingEvents();
}

namespace {

// The toolkit's application: the idle pass goes to the application object.
class FrameworkApp : public wxApp {
 public:
  bool OnInit() override {
    // A failed toolkit check is reported, never asked about: runs may have nobody to answer.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
      std::fprintf(stderr, "%s:%d: toolkit check failed: %s %s\n", file.utf8_string().c_str(), line,
                   cond.utf8_string().c_str(), msg.utf8_string().c_str());
    });
    // The toolkit's application activation reaches every top-level window as WM_ACTIVATEAPP, dialogs
    // included, so a dialog knows when the user went to another program.
    Bind(wxEVT_ACTIVATE_APP, [](wxActivateEvent& e) {
      SendToTopLevelWindows(WM_ACTIVATEAPP, e.GetActive() ? TRUE : FALSE, 0);
      e.Skip();
    });
    Bind(wxEVT_IDLE, [](wxIdleEvent& e) {
      // The count passed is always 0, so an override that returns TRUE is called again with 0 and
      // must itself know when to stop.
      if (CWinApp* app = AfxGetApp(); app && app->OnIdle(0)) e.RequestMore();
      e.Skip();
    });
    mfc_detail::HideUncheckedMenuMarks();
    return true;
  }
};

}  // namespace

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  std::vector<std::wstring> words;
  for (int i = 1; i < argc; ++i) words.push_back(text::FromUtf8(argv[i]));
  app->SetArguments(std::move(words));
  // This path leaves before the toolkit starts, so wxTheApp stays null and its checks elsewhere
  // matter.
  if (app->RunsWithoutWindow()) return app->RunInstance();
  wxApp::SetInstance(new FrameworkApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "%s: no display to run on\n", text::ToUtf8(app->m_pszAppName.str()).c_str());
    return 2;
  }
  std::optional<wxui::WxServices> services;
  // An unattended run does without these services.
  if (!app->IsUnattended()) services.emplace();
  InstallSettingChangeBroadcast();
  const int code = app->RunInstance();
  // The services must end while the toolkit is still up, so this comes before wxEntryCleanup.
  services.reset();
  wxEntryCleanup();
  return code;
}

// Either variable is enough, and one that is set but empty still counts as a display.
BOOL CWinApp::HasNoDisplay() { return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"); }
