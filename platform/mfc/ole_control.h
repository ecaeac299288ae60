// COleControl: the base of a control that a host embeds: its client site, its window made in place
// in the site's window, its dispatch interface and what it answers about itself.
#pragma once

#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/ole_object.h"
#include "platform/mfc/wnd.h"

class COleControl : public CWnd, public com::Dispatch, public com::OleObject {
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

 private:
  com::OleClientSite* m_pClientSite = nullptr;
  BOOL m_bModified = FALSE;
};
