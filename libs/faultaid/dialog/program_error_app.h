// CProgramErrorApp: the helper program that shows a crashed program's "Program Error" dialog.
#pragma once

#include "platform/mfc/win_app.h"

// Its words, as the reporter passes them: program name, log path, caption, countdown seconds, restart
// program and restart command line (either may be empty). Shows the dialog until a choice is made.
class CProgramErrorApp : public CWinApp {
 public:
  CProgramErrorApp();
  BOOL InitInstance() override;
};
