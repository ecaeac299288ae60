// CPatchwardenApp: the update checker's application, which does all its work in InitInstance and ends
// with the run's exit code.
#pragma once

#include "platform/mfc/win_app.h"
#include "tools/patchwarden/patchwarden_command_line.h"
#include "tools/patchwarden/patchwarden_ui.h"

class CPatchwardenApp : public CWinApp {
 public:
  CPatchwardenApp();
  // Answers FALSE with the exit code set: the program has no main window.
  BOOL InitInstance() override;

  // The job from the parsed command line, the installed version and the update run with these dialogs;
  // the exit code.
  int Start(const myCommandLine& commandLine, PatchwardenUi& ui);
};
