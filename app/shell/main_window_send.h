// Sending a message to the program's main window from the document and its services.
#pragma once

#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"

// The main window's answer; 0 when there is no main window (a windowless publish, a suite).
inline LRESULT SendToMainWindow(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  CWnd* main = AfxGetMainWnd();
  return main ? main->SendMessage(message, wParam, lParam) : 0;
}
