// The window of an owner-drawn button (BS_OWNERDRAW): it has no look of its own; every paint asks its
// parent through WM_DRAWITEM, and it presses and clicks as a push button does (private to the
// control files).
#pragma once

#include <wx/control.h>

namespace mfc_detail {

class OwnerDrawButton : public wxControl {
 public:
  OwnerDrawButton(wxWindow* parent, const wxString& label, const wxPoint& at, const wxSize& size);

 private:
  void OnPaint(wxPaintEvent& e);
  void OnLeftDown(wxMouseEvent& e);
  void OnLeftUp(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  void OnCaptureLost(wxMouseCaptureLostEvent& e);
  void OnKeyUp(wxKeyEvent& e);
  void SendClick();

  bool m_bPressed = false;  // the mouse went down here and is still held
  bool m_bInside = false;   // ... and is over the button: drawn pushed in
};

}  // namespace mfc_detail
