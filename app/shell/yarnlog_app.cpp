// The application object's state, message boxes and library calls.
#include "app/shell/yarnlog_app.h"

#include <cwchar>
#include <vector>

#include "app/mainwnd/chronology_view.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "app/shell/data_files.h"
#include "core/docio/library_entry.h"
#include "core/docio/undo_depth_entry.h"
#include "core/foundations/kcx_object.h"
#include "libs/parcelor/package.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/wnd.h"
#include "platform/mfc/recent_file_list.h"
#include "platform/mfc/resources.h"
#include "platform/ui/message_box.h"
#include "platform/win/read_write_exception.h"
#include "utility/version_info.h"

namespace {

// Supplies the application object's small services: title, message boxes, folder settings,
// wrappers around library calls and the merging of recent files. The constructor registers the
// string resources before it loads the title, which DoMessageBox later puts on its boxes. The
// library wrappers are virtual, so start-up and shut-down reach the libraries through steps that a
// derived class can replace. GetYarnlogApp answers null when the running application is of another
// type, and callers must allow for that.
constexpr UINT kIconMask = 0xF0;
constexpr DWORD kHelpTopicBase = 0x30000;

}  // namespace

CYarnlogApp::CYarnlogApp() {
  // The framework's constructor looked for the title before the program's string table was there.
  yarnlog::RegisterProgramResources();
  m_pszAppName = LoadStringResource(AFX_IDS_APP_TITLE);
  HTMLView::RegisterBrowserEngine();
  GetShdocvwVersion(&m_dwShdocvwVersion[0], &m_dwShdocvwVersion[1], &m_dwShdocvwVersion[2]);
}

CYarnlogApp::~CYarnlogApp() = default;

CYarnlogApp* GetYarnlogApp() { return dynamic_cast<CYarnlogApp*>(AfxGetApp()); }

SpellingSettings& GetAppSpellingSettings() {
  if (CYarnlogApp* app = GetYarnlogApp()) return app->m_spellingSettings;
  static SpellingSettings withoutProgram;
  return withoutProgram;
}

int CYarnlogApp::DoMessageBox(const wchar_t* text, UINT type, UINT helpId) {
  // The box service shows boxes modal to the whole interface, so no window needs disabling here.
  const UINT buttons = type & MB_TYPEMASK;
  // An icon the caller chose is left alone. MB_YESNO (4) without one becomes 0x34, while
  // MB_RETRYCANCEL (5) stays as it is.
  if ((type & kIconMask) == 0 &&
      (buttons == MB_OK || buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL || buttons == MB_YESNO)) {
    type |= MB_ICONWARNING;
  }
  const std::wstring message = text ? text : L"";
  // Zero means no help topic and must not reach the sum below, which turns help id 5 into topic
  // 0x30005.
  if (helpId == 0) return ui::ShowMessageBox(message, m_pszAppName.str(), type);
  return ui::ShowMessageBox(message, m_pszAppName.str(), type, kHelpTopicBase + helpId);
}

const wchar_t* CYarnlogApp::GetAttachmentsFolder() {
  GetPrivateProfileStringW(L"FOLDERS", L"ATTACHMENTS", L"", m_szAttachmentsFolder, MAX_PATH - 1, GetAppIniFilePath());
  return m_szAttachmentsFolder;
}

void CYarnlogApp::SetAttachmentsFolder(const wchar_t* folder) {
  WritePrivateProfileStringW(L"FOLDERS", L"ATTACHMENTS", folder, GetAppIniFilePath());
}

int CYarnlogApp::StartCoreLibrary(const wchar_t* workFolder) { return StartUp(workFolder); }
void CYarnlogApp::StartPackageLibrary() { KCXPACK_Startup(); }
void CYarnlogApp::SetUndoDepth(int depth) { SetDLLMaxUndoDepth(depth); }

bool CYarnlogApp::OpenJournal(const wchar_t* path) {
  try {
    return cKCXobject::jopen(path);
  } catch (CReadWriteException* e) {
    // The exception arrives by pointer and is released here, so the caller sees only a failed
    // open.
    e->Delete();
    return false;
  }
}

void CYarnlogApp::PostStartScreen() {
  if (m_pMainWnd) m_pMainWnd->PostMessage(WM_COMMAND, ID_START_SCREEN);
}

void CYarnlogApp::StopCoreLibrary() { ShutDown(); }
void CYarnlogApp::CloseJournal() { cKCXobject::jclose(); }
int CYarnlogApp::RunFrameworkExit() { return CWinApp::ExitInstance(); }

void CYarnlogApp::MergeRecentFiles() {
  if (!m_pRecentFileList) return;
  std::vector<CString> own;
  // ReadList replaces the list in memory, so the entries are copied first.
  for (int i = 0; i < m_pRecentFileList->GetSize(); ++i) own.push_back((*m_pRecentFileList)[i]);
  m_pRecentFileList->ReadList();
  // Add puts a path at the front, so going backwards keeps the order: own A, B over a stored B, C
  // gives A, B, C.
  for (auto it = own.rbegin(); it != own.rend(); ++it) m_pRecentFileList->Add(*it);
}
