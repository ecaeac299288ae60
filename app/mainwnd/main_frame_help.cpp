// The Help menu's commands: the help file, the maker's web pages, the menu's pruning and the update
// check that hands the program over to the update program.
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "app/controls/pump_waiting_messages.h"
#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_app.h"
#include "core/foundations/path_helpers.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/document.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/proc/shell_execute.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"

namespace {

constexpr const wchar_t* kHelpFileName = L"VKEP.chm";
constexpr const wchar_t* kUpdateProgramName = L"patchwarden";
// The update server's host and path are the maker's: a build of ours names none that exists.
constexpr const wchar_t* kUpdateServer = L"updates.kestrane.invalid/kcx";
constexpr std::chrono::milliseconds kUpdateWaitStep{10};
// The Help menu's items of commands this program keeps but does not offer.
constexpr std::array<UINT, 5> kPrunedHelpCommands{ID_HELP_TOUR, ID_HELP_FAQ, ID_CHECK_FOR_UPDATES, ID_HELP_QUICK_START,
                                                  ID_HELP_POWERPOINT};

// The help file beside the program. There is no HTML Help here: the desktop's program for the file
// shows it, and a topic inside it cannot be named from outside, so every help command opens the file.
CString HelpFilePath() { return AppendPathComponent(GetProgramFolder(), kHelpFileName); }

void OpenHelpFile() { proc::ShellExecute(L"open", HelpFilePath().GetString()); }

void OpenAddress(UINT addressId) { proc::ShellExecute(L"open", LoadStringResource(addressId).GetString()); }

CString UpperHex(unsigned value) {
  CString text;
  text.Format(L"%08X", value);
  return text;
}

// The update program's words: each switch followed by its value, in the order the update program's
// command line gives them.
std::vector<std::string> UpdateProgramArguments() {
  const std::array<std::pair<const wchar_t*, CString>, 10> switches{{
      {L"/product", L"Kestrane"},
      {L"/app", GetProgramExePath()},
      {L"/server", kUpdateServer},
      {L"/serverpath", L"autoupdateKCXpro"},
      {L"/revs", L"snoisrevPro.txt"},
      {L"/temp", GetTempWorkFolder()},
      {L"/flipper", L"KCXProupdater"},
      {L"/whatsnew", LoadStringResource(IDS_WHATS_NEW_ADDRESS)},
      {L"/procid", UpperHex(static_cast<unsigned>(::getpid()))},
      {L"/threadid", UpperHex(static_cast<unsigned>(::gettid()))},
  }};
  std::vector<std::string> argv{text::ToUtf8(AppendPathComponent(GetProgramFolder(), kUpdateProgramName).str())};
  for (const auto& [name, value] : switches) {
    argv.push_back(text::ToUtf8(name));
    argv.push_back(text::ToUtf8(value.str()));
  }
  return argv;
}

}  // namespace

void CMainFrame::OnHelpContents() { OpenHelpFile(); }
void CMainFrame::OnHelpQuickStart() { OpenHelpFile(); }
void CMainFrame::OnHelpPowerPoint() { OpenHelpFile(); }

// The framework has no help of its own to add: the request counts as handled.
LRESULT CMainFrame::OnHelpMessage(WPARAM, LPARAM) {
  OpenHelpFile();
  return TRUE;
}

// Runs before the Help menu is first shown, so the menu never offers the pruned commands.
void CMainFrame::OnUpdateHelpContents(CCmdUI* cmdUI) {
  PruneHelpMenu();
  OnUpdateHelpFile(cmdUI);
}

void CMainFrame::OnUpdateHelpFile(CCmdUI* cmdUI) { cmdUI->Enable(FileExists(HelpFilePath().GetString())); }

void CMainFrame::PruneHelpMenu() {
  CMenu* bar = GetMenu();
  CMenu* help = bar ? bar->GetSubMenu(bar->GetMenuItemCount() - 1) : nullptr;
  if (!help || help->GetMenuItemPosition(ID_HELP_TOUR) < 0) return;
  for (UINT command : kPrunedHelpCommands) help->DeleteMenu(command, MF_BYCOMMAND);
  for (int i = 0; i < help->GetMenuItemCount(); ++i) {
    if (help->GetMenuItemID(i) != 0) continue;
    help->DeleteMenu(static_cast<UINT>(i), MF_BYPOSITION);
    break;
  }
}

void CMainFrame::OnHelpFaq() { OpenAddress(IDS_FAQ_ADDRESS); }
void CMainFrame::OnHelpWebSite() { OpenAddress(IDS_WEB_SITE_ADDRESS); }
void CMainFrame::OnHelpTour() { OpenAddress(IDS_TOUR_ADDRESS); }

// The update program replaces the program's files only once every instance has ended, so it runs alone
// and with the document saved. It is started plainly: there is no elevation to ask for here.
void CMainFrame::OnCheckForUpdates() {
  CYarnlogApp* app = GetYarnlogApp();
  if (!app) return;
  ARRAY<InstanceWindowInfo> instances;
  app->CollectInstanceWindowsSorted(instances);
  if (instances.Length() >= 2) {
    CString text;
    text.Format(L"%d Kestrane windows open.\nClose all open Kestrane files", static_cast<int>(instances.Length()));
    AfxMessageBox(text.GetString());
    return;
  }
  CDocument* doc = GetActiveDocument();
  if (doc && doc->IsModified()) {
    if (!doc->SaveModified()) return;
    doc->SetModifiedFlag(FALSE);
  }
  const std::vector<std::string> argv = UpdateProgramArguments();
  EnsureFolderExists(GetTempWorkFolder().GetString());
  pid_t process = 0;
  const int error = proc::StartProgramKeepingId(argv, text::ToUtf8(GetProgramFolder().str()), process);
  if (error != 0) return;
  if (WaitForUpdateProgram(process)) SendMessage(WM_COMMAND, ID_APP_EXIT);
}

bool CMainFrame::WaitForUpdateProgram(pid_t process) {
  EnableWindow(FALSE);
  int exitCode = -1;
  while (!proc::WaitForProgramEnd(process, kUpdateWaitStep, &exitCode)) PumpWaitingMessages();
  EnableWindow(TRUE);
  return exitCode == 0;
}
