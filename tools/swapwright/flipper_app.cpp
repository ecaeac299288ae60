// The file swapper's run in its steps.
#include "tools/swapwright/flipper_app.h"

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <thread>

#include "platform/proc/beside_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tools/swapwright/flipper_dlg.h"
#include "tools/swapwright/flipper_finish.h"
#include "tools/swapwright/flipper_opts.h"
#include "utility/folders.h"

// Carries the whole swap inside InitInstance: load settings, open the log, parse the command line,
// show progress, run the steps, tell the outcome, restart programs. The switch test here decides
// which words ParseParam receives as a process id and which as the flip list's path. The log and
// the progress object are shared with the steps, so both must outlive them.
BOOL myCommandLine::IsSwitchName(const wchar_t* name) const {
  if (!name || (*name != L'H' && *name != L'h')) return FALSE;
  return std::all_of(name + 1, name + std::wcslen(name), [](wchar_t c) { return std::iswxdigit(c) != 0; });
}

void myCommandLine::ParseParam(const wchar_t* param, BOOL flag, BOOL) {
  if (flag) {
    // Skips the "H": "H1A2B" gives process id 6699.
    m_processId = static_cast<pid_t>(std::wcstoul(param + 1, nullptr, 16));
    return;
  }
  m_flipList = param;
}

CFlipperWApp::CFlipperWApp() : CWinApp(L"KCXProupdater") {}

BOOL CFlipperWApp::RunsWithoutWindow() { return HasNoDisplay(); }

BOOL CFlipperWApp::InitInstance() {
  RegisterFlipperTemplate();
  CFlipperOpts options;
  options.Load();
  wchar_t logPath[MAX_PATH] = {};
  MapToTempDataFolder(text::FromUtf8(options.m_updateLog).c_str(), logPath);
  // Mode "w" starts the log anew on each run. If it cannot be opened, the run ends before any file
  // is swapped.
  FILE* log = std::fopen(text::ToUtf8(logPath).c_str(), "w");
  if (!log) {
    ui::ShowMessageBox(L"Unable to open log file", L"", MB_OK);
    return FALSE;
  }
  myCommandLine commandLine;
  ParseCommandLine(commandLine);
  CFlipperWDlg progress;
  // If no window is made, the object is still handed to the steps; its SetText and SetPosition
  // then return at once.
  if (!RunsWithoutWindow() && progress.Create(IDD_FLIPPER)) {
    progress.SetWindowText(text::FromUtf8("Updating " + options.m_productName).c_str());
    progress.ShowWindow(SW_SHOW);
  }
  const std::string programFolder = proc::BesideProgram("");
  SwapSteps steps(programFolder, text::ToUtf8(commandLine.m_flipList.str()), commandLine.m_processId, log, progress);
  // Messages are handled before each pause, as no message loop runs while the steps wait.
  steps.sleep = [](std::chrono::milliseconds pause) {
    AfxPumpWaitingMessages();
    std::this_thread::sleep_for(pause);
  };
  steps.askToWaitMore = [](const std::string& question) {
    return ui::ShowMessageBox(text::FromUtf8(question), L"", MB_YESNO) == IDYES;
  };
  const bool succeeded = steps.Run(text::ToUtf8(m_pszAppName.str())) == kSwapDone;
  // Must be set before the next calls: it chooses the message's text and whether the product is
  // started.
  options.m_installer = steps.InstallerFound();
  TellSwapOutcome(options, succeeded);
  if (progress.m_hWnd) progress.DestroyWindow();
  StartAfterSwap(options, steps.RunList(), programFolder, log);
  // Closed only here because StartAfterSwap still writes to it.
  std::fclose(log);
  return FALSE;
}
