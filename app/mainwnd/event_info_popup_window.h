// EventInfoPopupWindow: the event information popup's window, a popup that never takes the focus and
// hands its paint, mouse, scroll and timer events to the popup object.
#pragma once

#include <wx/bitmap.h>
#include <wx/popupwin.h>
#include <wx/timer.h>

class CEventInfoPopup;

class EventInfoPopupWindow : public wxPopupWindow {
 public:
  EventInfoPopupWindow(wxWindow* owner, CEventInfoPopup& popup);

  // The focus timer; a running one is started again.
  void StartTimer(int milliseconds) { m_timer.Start(milliseconds); }
  void StopTimer() { m_timer.Stop(); }
  bool IsTimerRunning() const { return m_timer.IsRunning(); }
  // The window shows the picture; only its pixels that are not the key colour belong to the window, so
  // the corners and the surroundings are see-through with or without a compositor.
  void ShowPicture(const wxBitmap& picture, const wxColour& key);

 private:
  CEventInfoPopup& m_popup;
  wxTimer m_timer;
  wxBitmap m_picture;
};
