// The embedded control's site and its window in place in the host's.
#include "platform/mfc/ole_control.h"

#include "platform/com/com_error.h"
#include "platform/mfc/prop_exchange.h"

// Ties an embedded control to its host: the site supplies the parent window and position, and the
// control's window exists only between activation and deactivation. SetClientSite has to come
// before InPlaceActivate, which fails without a site. Properties travel separately, through one
// DoPropExchange that serves both loading and saving.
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
  // Activating twice keeps the existing window and still succeeds.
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
  // The window goes first, so code run by its destruction can still reach the site.
  InPlaceDeactivate();
  m_pClientSite = nullptr;
  return S_OK;
}

BOOL COleControl::AmbientUserMode() const { return m_pClientSite ? m_pClientSite->GetAmbientUserMode() : TRUE; }

void COleControl::InvalidateControl(LPCRECT rect) {
  if (m_hWnd) InvalidateRect(rect, TRUE);
}

HRESULT COleControl::Load(com::PropertyBag& bag) {
  CPropExchange exchange(bag, TRUE);
  DoPropExchange(&exchange);
  // Freshly loaded properties match the bag, so nothing counts as modified.
  SetModifiedFlag(FALSE);
  return S_OK;
}

HRESULT COleControl::Save(com::PropertyBag& bag) {
  CPropExchange exchange(bag, FALSE);
  DoPropExchange(&exchange);
  SetModifiedFlag(FALSE);
  return S_OK;
}

void COleControl::ExchangeVersion(CPropExchange* pPX, DWORD version) {
  if (!pPX->IsLoading()) {
    pPX->GetBag().Write(L"_Version", com::Variant::FromLong(static_cast<int32_t>(version)));
    pPX->SetVersion(version);
    return;
  }
  com::Variant stored;
  // A missing or non-VT_I4 entry falls back to the caller's version; a stored 65538 comes back as
  // 0x00010002.
  const bool found = SUCCEEDED(pPX->GetBag().Read(L"_Version", stored)) && stored.Type() == com::VT_I4;
  pPX->SetVersion(found ? static_cast<DWORD>(stored.Long()) : version);
}
