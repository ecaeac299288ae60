// CPostriderApp: the mail helper: one file handed to the user's mail program as an attachment, a
// failure reported in a message box, and the end with exit code 0.
#pragma once

#include "platform/mfc/win_app.h"

class CPostriderApp : public CWinApp {
 public:
  CPostriderApp();
  // Answers FALSE: the send happens here and no message loop runs.
  BOOL InitInstance() override;
  // Without a display the file is still handed over, with no window; every box answers at once and is
  // logged on standard error.
  BOOL RunsWithoutWindow() override;
};

// The helper's texts: the window's title, the two failures and the window's class name.
void RegisterPostriderStrings();
