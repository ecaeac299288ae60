// CFlipperWApp: the file swapper's application: settings, log, progress window, the swap, the outcome
// and the restarts, all in InitInstance.
#pragma once

#include <sys/types.h>

#include "platform/mfc/command_line.h"
#include "platform/mfc/win_app.h"

// The flip list's path (the last plain word) and, in a switch of "H" and hexadecimal digits, the id of
// the process to wait for. Only digits may follow the "H": "/home/..." is a path.
class myCommandLine : public CCommandLineInfo {
 public:
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override;
  BOOL IsSwitchName(const wchar_t* name) const override;

  CString m_flipList;
  pid_t m_processId = 0;
};

class CFlipperWApp : public CWinApp {
 public:
  CFlipperWApp();
  // Answers FALSE: the program has no main window and sets no exit code.
  BOOL InitInstance() override;
  // Without a display the swap runs all the same, with no progress window and every message box
  // answered at once: the files must be replaced whether anyone watches or not.
  BOOL RunsWithoutWindow() override;
};
