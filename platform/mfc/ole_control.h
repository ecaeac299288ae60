// COleControl: the base of a control that a host embeds: its client site, its window made in place
// in the site's window, its dispatch interface and what it answers about itself.
#pragma once

#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/ole_object.h"
#include "platform/com/persist.h"
#include "platform/mfc/wnd.h"

class CDC;
class CPropExchange;

class COleControl : public CWnd, public com::Dispatch, public com::OleObject, public com::PersistProperties {
  VZ_DECLARE_DYNAMIC(COleControl)

 public:
  COleControl() = default;
  // A window still shown goes with the control.
  ~COleControl() override;

  HRESULT SetClientSite(com::OleClientSite* site) override;
  com::OleClientSite* GetClientSite() const { return m_pClientSite; }
  HRESULT InPlaceActivate() override;
  HRESULT SetObjectRects(const RECT& position) override;
  HRESULT InPlaceDeactivate() override;
  HRESULT Close() override;
  HWND GetInPlaceWindow() const override { return m_hWnd; }

  // The host's ambient user mode; TRUE without a site, as a control runs by default.
  BOOL AmbientUserMode() const;
  // The control's picture is out of date: its window (when active) repaints.
  void InvalidateControl(LPCRECT rect = nullptr);
  // The persistent properties changed since the host last saved them.
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
  BOOL IsModified() const { return m_bModified; }

  // The property pages the control names, in order.
  virtual std::vector<com::ClassId> GetPropPageIDs() const { return {}; }

  // The property exchange by name with the host's bag; either way the control is unmodified after.
  HRESULT Load(com::PropertyBag& bag) override;
  HRESULT Save(com::PropertyBag& bag) override;
  // A control that keeps no stream form refuses both.
  HRESULT LoadStream(std::span<const uint8_t>) override { return E_NOTIMPL; }
  HRESULT SaveStream(std::string&) override { return E_NOTIMPL; }

  // The host's draw request: the control's picture into the device context within the bounds.
  void DrawContent(CDC* pdc, const CRect& bounds) { OnDraw(pdc, bounds, bounds); }

 protected:
  // Every persistent property, by name, both ways.
  virtual void DoPropExchange(CPropExchange*) {}
  // The control's format version: saved in the bag, read back on loading (the version given when the
  // bag holds none).
  void ExchangeVersion(CPropExchange* pPX, DWORD version);
  virtual void OnDraw(CDC*, const CRect&, const CRect&) {}

 private:
  com::OleClientSite* m_pClientSite = nullptr;
  BOOL m_bModified = FALSE;
};
