// A nested event loop with the other top-level windows disabled.
#include "platform/mfc/modal_loop.h"

#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/window.h>

void CModalLoop::Run(wxWindow* dialog) {
  if (m_bEnded) return;
  wxWindowDisabler others(dialog);
  Run();
}

void CModalLoop::Run() {
  if (m_bEnded) return;
  wxGUIEventLoop loop;
  m_pLoop = &loop;
  loop.Run();
  m_pLoop = nullptr;
}

void CModalLoop::End() {
  m_bEnded = true;
  if (m_pLoop) m_pLoop->ScheduleExit(0);
}
