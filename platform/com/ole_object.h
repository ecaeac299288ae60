// Embedding: the host's site that an object lives in and the object's side of in-place activation,
// the interfaces a host and a control library meet on.
#pragma once

#include "platform/com/com_error.h"
#include "platform/win/handles.h"
#include "platform/win/rect.h"

namespace com {

// The host's side: the window the object is shown in, its place there and the ambient user mode.
class OleClientSite {
 public:
  virtual ~OleClientSite() = default;
  virtual HWND GetWindow() const = 0;
  // In the site window's client pixels.
  virtual RECT GetPositionRect() const = 0;
  // TRUE while the host runs (shows) its document, FALSE while it is being designed.
  virtual BOOL GetAmbientUserMode() const { return TRUE; }
};

// The object's side, which a host reaches by casting the object it created. Every call comes on the
// thread that created the object.
class OleObject {
 public:
  virtual ~OleObject() = default;
  // The site is the host's; it must outlive the object or be replaced by null first.
  virtual HRESULT SetClientSite(OleClientSite* site) = 0;
  // The object's window made as a child of the site's window at the site's rectangle; E_UNEXPECTED
  // without a site, E_FAIL when the window cannot be made. S_OK again while it is active.
  virtual HRESULT InPlaceActivate() = 0;
  virtual HRESULT SetObjectRects(const RECT& position) = 0;
  // The window goes; the object stays and may be activated again.
  virtual HRESULT InPlaceDeactivate() = 0;
  // Deactivated and let go of its site.
  virtual HRESULT Close() = 0;
  // The object's window while it is active, else null.
  virtual HWND GetInPlaceWindow() const = 0;
};

}  // namespace com
