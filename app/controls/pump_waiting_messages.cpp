// Draining the message queue, then the idle passes.
#include "app/controls/pump_waiting_messages.h"

#include "platform/mfc/win_app.h"

void PumpWaitingMessages() {
  AfxPumpWaitingMessages();
  CWinApp* app = AfxGetApp();
  if (!app) return;
  for (LONG count = 0; app->OnIdle(count); ++count) {
  }
}
