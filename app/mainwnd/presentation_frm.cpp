// The presentation frame's creation and hiding.
#include "app/mainwnd/presentation_frm.h"

VZ_IMPLEMENT_DYNCREATE(CPresentationFrm, CFrameWnd)

BOOL CPresentationFrm::CreateHidden(CWnd* owner) {
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  return Create(nullptr, L"", kStyle, CRect(), owner, 0);
}

void CPresentationFrm::HidePresentation() {
  ShowWindow(SW_HIDE);
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOOWNERZORDER);
  m_bPresenting = FALSE;
}
