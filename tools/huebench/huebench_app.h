// CHuebenchApp: the test bench's application: runs its one dialog, then ends.
#pragma once

#include "platform/mfc/win_app.h"

class CHuebenchApp : public CWinApp {
 public:
  CHuebenchApp();
  // Answers FALSE: the program ends when the dialog closes.
  BOOL InitInstance() override;
};
