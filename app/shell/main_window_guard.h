// The main window kept from input while a long file operation runs.
#pragma once

#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"

// Disables the main window (when there is one) for the object's life.
class DisabledMainWindow {
 public:
  DisabledMainWindow() : m_pWindow(AfxGetMainWnd()) {
    if (m_pWindow) m_pWindow->EnableWindow(FALSE);
  }
  ~DisabledMainWindow() {
    if (m_pWindow) m_pWindow->EnableWindow(TRUE);
  }
  DisabledMainWindow(const DisabledMainWindow&) = delete;
  DisabledMainWindow& operator=(const DisabledMainWindow&) = delete;

 private:
  CWnd* m_pWindow;
};
