// The application's start-up and shut-down, in their order.
#include "app/shell/yarnlog_app.h"

#include <unistd.h>

#include <cstdlib>
#include <cwchar>

#include "app/controls/pump_waiting_messages.h"
#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/doc_manager_ex.h"
#include "app/shell/journal_file.h"
#include "app/shell/kcx_command_line.h"
#include "app/shell/program_folders.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/file_system.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/doc_manager.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/recent_file_list.h"
#include "platform/mfc/wnd.h"
#include "platform/proc/named_mutex.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "utility/folders.h"

namespace {

constexpr int kUndoDepth = 20;
constexpr UINT kRecentFiles = 6;
constexpr UINT kFrameChanged = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

// Whether the window starts maximised: on a fresh INI file, or when it was left maximised.
bool StartsMaximised(const CString& ini) {
  wchar_t version[201];
  GetPrivateProfileStringW(L"VERSION", L"INI VERSION", L"0", version, 201, ini);
  if (std::wcstol(version, nullptr, 10) == 0) return true;
  wchar_t maximised[201];
  GetPrivateProfileStringW(L"WINDOW", L"MAXIMIZED", L"0", maximised, 201, ini);
  return std::wcstol(maximised, nullptr, 10) != 0;
}

}  // namespace

BOOL CYarnlogApp::InitInstance() {
  BusyGuard busy(this);
  // The PDF printer is listed beside the system's printers for the whole run, publish jobs included.
  m_pdfPrinterInstalled.emplace();
  // The common controls, ActiveX hosting, the rich edit library and COM need no start here: the
  // interface toolkit brings its controls, and nothing the program uses is a COM server.
  const CString workFolder = GetTempWorkFolder();
  StartCoreLibrary(workFolder.IsEmpty() ? nullptr : workFolder.GetString());
  StartPackageLibrary();
  SetUndoDepth(kUndoDepth);
  KcxCommandLine commands;
  // Loaded once for the start-up steps that ask an option.
  CAppOptions options;
  options.Load(GetAppIniFilePath());

  if (char* current = ::getcwd(nullptr, 0)) {
    std::wcsncpy(m_szStartFolder, text::FromUtf8(current).c_str(), MAX_PATH - 1);
    std::free(current);
  }
  m_pszProfileName = GetAppIniFilePath();
  ParseCommandLine(commands);
  m_bPresent = commands.HasOption(L"present");
  CString file, import;
  commands.GetOption(L"file", file);
  commands.GetOption(L"import", import);
  CreateUserLexiconFile(m_spellingSettings, GetAppIniFilePath());
  LoadStdProfileSettings(kRecentFiles);
  if (!CreateExamplesShortcut()) AfxMessageBox(IDS_USER_FOLDERS_FAILED);

  // The program's own manager, before the template: its dialogs and a new document's visibility.
  delete m_pDocManager;
  auto* manager = new CDocManagerEx;
  manager->m_bMakeVisible = !m_bPresent;
  m_pDocManager = manager;
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CYarnlogDoc), RUNTIME_CLASS(CMainFrame), nullptr));
  const CString program = GetProgramExePath();
  if (!program.IsEmpty()) m_pszExeName = program;
  // The record's and the bus's failures leave this instance unseen by the others; it still runs. A
  // publishing job joins the record too, as every start does.
  m_InstanceRecord.OpenShared(L"CONTROL_FILE", L"KCX_SHARED_FILE");
  // "/publish" alone publishes the file the start would open, the last used one.
  if (m_bPublishJob) return RunPublishJob(commands, file.IsEmpty() && import.IsEmpty() ? LastUsedStartFile(options) : file, import);

  StartInstanceBus();
  if (!file.IsEmpty() && HandToRunningInstance(file)) {
    AfxPostQuitMessage(0);  // the file is taken care of: this run did its job
    return FALSE;
  }

  const bool maximised = StartsMaximised(m_pszProfileName);
  CreateNewDocument();
  if (!m_pMainWnd) return FALSE;
  m_pMainWnd->SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged);
  PumpWaitingMessages();
  if (!m_bPresent) {
    if (maximised) m_nCmdShow = SW_SHOWMAXIMIZED;
    m_pMainWnd->ShowWindow(maximised ? SW_SHOWMAXIMIZED : SW_SHOW);
    m_pMainWnd->UpdateWindow();
    PumpWaitingMessages();
  }

  bool opened = false;
  if (!import.IsEmpty()) {
    ImportIntoNewDocument(import);
    opened = true;
  } else if (!OpenStartFile(file, options, opened)) {
    return FALSE;
  }

  m_pMainWnd->UpdateWindow();
  if (!StartJournal()) {
    // The frame has no views to take the document with it.
    m_pDocManager->CloseAllDocuments(TRUE);
    return FALSE;
  }
  if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) {
    if (auto* doc = dynamic_cast<CYarnlogDoc*>(frame->GetActiveDocument())) {
      if (doc->m_chartOptions.m_bNeedsRewrite) doc->SaveChartOptions();
      SelectCommandLineChart(*doc, commands);
    }
  }
  // Started to present a file: the presentation begins once the start is done, the main window unseen.
  if (opened && m_bPresent) m_pMainWnd->PostMessage(WM_COMMAND, ID_PRESENTATION);
  if (!opened && options.m_bShowWizard && !commands.HasOption(L"nosplash")) PostStartScreen();
  CreatePdfPrinterObject();
  return TRUE;
}

bool CYarnlogApp::HandToRunningInstance(const CString& file) {
  const bool import = file.GetLength() >= 4 && text::EqualsNoCase(file.Right(4).str(), L".zrw");
  if (import && CountRunningInstances() > 0) {
    // A frame object without a window sends for this instance, which has none yet.
    CMainFrame sender;
    if (sender.PassFileToOtherInstance(file, nullptr)) return true;
  }
  const InstanceWindow shown = FindInstanceWithFile(file);
  if (!shown) return false;
  BringWindowToFront(shown);
  return true;
}

bool CYarnlogApp::OpenStartFile(const CString& commandLineFile, const CAppOptions& options, bool& opened) {
  const bool fromCommandLine = !commandLineFile.IsEmpty();
  const CString path = fromCommandLine ? commandLineFile : LastUsedStartFile(options);
  // A path that names nothing opens nothing and is no failure.
  if (path.IsEmpty() || !FileExists(path)) return true;
  if (OpenOrImportFile(path, true)) {
    opened = true;
    return true;
  }
  if (fromCommandLine) return false;
  // The last used file is gone or broken: the user gets an empty document instead.
  CreateNewDocument();
  opened = true;
  return true;
}

CString CYarnlogApp::LastUsedStartFile(const CAppOptions& options) {
  if (!options.m_bOpenLastUsedFile || CountRunningInstances() >= 2) return CString();
  const CString path = GetLastUsedFile();
  return FileExists(path) ? path : CString();
}

bool CYarnlogApp::StartJournal() {
  m_strJournalPath = GetJournalFilePath();
  CreateDirectoryPath(m_strJournalPath);
  m_bJournalOpened = OpenJournal(m_strJournalPath);
  if (m_bJournalOpened) return true;
  CString message;
  message.Format(L"Unable to open temporary work file %s", m_strJournalPath.GetString());
  AfxMessageBox(message, MB_OK);
  return false;
}

void SelectCommandLineChart(CYarnlogDoc& doc, const KcxCommandLine& commands) {
  CString chart;
  if (!commands.GetOption(L"chart", chart) || chart.IsEmpty()) return;
  if (chart[0] == L'u' || chart[0] == L'U') {
    doc.SelectChartByName(chart.GetString() + 1);
    return;
  }
  doc.SelectChartByNumber(static_cast<int>(std::wcstol(chart.GetString(), nullptr, 10)));
}

int CYarnlogApp::ExitInstance() {
  CloseSpellingSession(m_spellingSettings);
  StopInstanceBus();
  StopCoreLibrary();
  CloseJournal();
  if (m_bJournalOpened) _wunlink(m_strJournalPath);
  int code = 0;
  {
    proc::NamedMutex mutex(L"KCX_EXIT_MUTEX_011820061003");
    proc::NamedMutexLock lock(mutex, m_exitMutexTimeout);
    MergeRecentFiles();
    code = RunFrameworkExit();
  }
  ReleasePdfPrinterObject();
  m_pdfPrinterInstalled.reset();
  return code;
}
