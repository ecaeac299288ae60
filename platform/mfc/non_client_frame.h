// The frame of a control that keeps a border of its own around its client area (WM_NCCALCSIZE): an outer
// window at the control's place holds the control's own window at the client rectangle, paints the
// border through WM_NCPAINT and turns the mouse over it into the non-client mouse messages (private to
// the window files).
#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

#include "platform/gdi/dc.h"
#include "platform/win/rect.h"

class CWnd;

namespace mfc_detail {

class NonClientFrame : public wxWindow {
 public:
  // Takes the control's window in, at its place (parent client pixels). While inside, the control's own
  // window also tells its object of the mouse in client messages, so the object can track a press that
  // began on the border; while the object holds the capture, so does the border.
  explicit NonClientFrame(wxWindow* inner);

  // The control's window rectangle (parent client pixels) asked again for its client rectangle; the
  // inner window is moved there and the border repainted.
  void Place(const CRect& windowRect);
  wxWindow* Inner() const { return m_inner; }
  // The device context of the border while WM_NCPAINT runs; null otherwise.
  CDC* Painting() const { return m_painting; }

 private:
  void OnPaint(wxPaintEvent& e);
  void OnMouse(wxMouseEvent& e);
  // The control's object, found anew each time: the program may subclass the control later.
  CWnd* Owner() const;

  wxWeakRef<wxWindow> m_inner;
  CDC* m_painting = nullptr;
};

// The window's frame when it has one.
NonClientFrame* FrameOf(wxWindow* window);
// A window's parent as the program sees it: a control's frame stands in no family.
wxWindow* LogicalParent(wxWindow* window);

}  // namespace mfc_detail
