// CWnd's own modal wait, which a pop-up runs until it ends itself.
#include "platform/mfc/unattended_modal.h"
#include "platform/mfc/wnd.h"

int CWnd::RunModalLoop(DWORD) {
  m_nLoopResult = -1;
  m_modalLoop.Reset();
  if (!m_hWnd) return m_nLoopResult;
  // Nobody could dismiss the window: it goes now, as if dismissed.
  if (mfc_detail::RunsWithoutUser()) {
    DestroyWindow();
    return m_nLoopResult;
  }
  m_modalLoop.Run();
  return m_nLoopResult;
}

void CWnd::EndModalLoop(int result) {
  m_nLoopResult = result;
  m_modalLoop.End();
}
