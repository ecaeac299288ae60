// CKcxregApp: the registration program's application, without a window: it registers the files its
// command line names, reports the outcome in a message box and ends with exit code 0.
#pragma once

#include "platform/mfc/win_app.h"

class CKcxregApp : public CWinApp {
 public:
  CKcxregApp();
  // Answers FALSE, so that the program ends without a message loop.
  BOOL InitInstance() override;
  // Without a display the registration runs all the same; every message box answers at once and is
  // logged on standard error.
  BOOL RunsWithoutWindow() override;
};
