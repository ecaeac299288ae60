// The registration program's run.
#include "tools/enroller/kcxreg_app.h"


#include "platform/proc/beside_program.h"
#include "tools/enroller/enroller_command_line.h"
#include "tools/enroller/registration_passes.h"

CKcxregApp::CKcxregApp() : CWinApp(L"Enroller") {}

BOOL CKcxregApp::RunsWithoutWindow() { return HasNoDisplay(); }

BOOL CKcxregApp::InitInstance() {
  if (RunsWithoutWindow()) EnableUnattended();
  myCommandLine commandLine;
  ParseCommandLine(commandLine);
  RegisterFiles(proc::BesideProgram(""), commandLine);
  // The outcome is told by the message boxes alone.
  AfxPostQuitMessage(0);
  return FALSE;
}
