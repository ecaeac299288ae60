// The embedded control's site and its window in place in the host's.
#include "platform/mfc/ole_control.h"

#include "platform/com/com_error.h"

VZ_IMPLEMENT_DYNAMIC(COleControl, CWnd)

COleControl::~COleControl() {
  if (m_hWnd) DestroyWindow();
}

HRESULT COleControl::SetClientSite(com::OleClientSite* site) {
  m_pClientSite = site;
  return S_OK;
}

HRESULT COleControl::InPlaceActivate() {
  if (!m_pClientSite) return E_UNEXPECTED;
  if (m_hWnd) return S_OK;
  CWnd* parent = CWnd::FromHandle(m_pClientSite->GetWindow());
  if (!parent) return E_UNEXPECTED;
  const CRect position(m_pClientSite->GetPositionRect());
  return Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, position, parent, 0) ? S_OK : E_FAIL;
}

HRESULT COleControl::SetObjectRects(const RECT& position) {
  if (m_hWnd) MoveWindow(&position, TRUE);
  return S_OK;
}

HRESULT COleControl::InPlaceDeactivate() {
  if (m_hWnd) DestroyWindow();
  return S_OK;
}

HRESULT COleControl::Close() {
  InPlaceDeactivate();
  m_pClientSite = nullptr;
  return S_OK;
}

BOOL COleControl::AmbientUserMode() const { return m_pClientSite ? m_pClientSite->GetAmbientUserMode() : TRUE; }

void COleControl::InvalidateControl(LPCRECT rect) {
  if (m_hWnd) InvalidateRect(rect, TRUE);
}
