// The event information popup's window and the events it hands over.
#include "app/mainwnd/event_info_popup_window.h"

#include <wx/dcclient.h>
#include <wx/region.h>
#include <wx/scrolbar.h>

#include "app/mainwnd/event_info_popup.h"
#include "platform/mfc/message_ids.h"

namespace {

// Turns wx events into calls on the popup object and shows the picture that object renders. The
// constructor binds all the handlers, and they use the popup by reference, so it must outlive the
// window. Mouse moves and clicks arrive in window coordinates, but a leave is reported with the
// cursor's screen position. ShowPicture keeps the bitmap for later paints; until its first call a
// paint draws nothing.
CPoint PointOfEvent(const wxMouseEvent& event) { return CPoint(event.GetX(), event.GetY()); }

// The scroll bar's events as the scroll request codes.
struct ScrollCode {
  // A pointer and not a copy: wx sets the tags' values during static initialisation, possibly
  // after this table is built. They are read in the constructor.
  const wxEventTypeTag<wxScrollEvent>* type;
  int code;
};
const ScrollCode kPopupScrollCodes[] = {
    {&wxEVT_SCROLL_LINEUP, SB_LINEUP},         {&wxEVT_SCROLL_LINEDOWN, SB_LINEDOWN},
    {&wxEVT_SCROLL_PAGEUP, SB_PAGEUP},         {&wxEVT_SCROLL_PAGEDOWN, SB_PAGEDOWN},
    {&wxEVT_SCROLL_THUMBTRACK, SB_THUMBTRACK}, {&wxEVT_SCROLL_TOP, SB_TOP},
    {&wxEVT_SCROLL_BOTTOM, SB_BOTTOM}};

}  // namespace

EventInfoPopupWindow::EventInfoPopupWindow(wxWindow* owner, CEventInfoPopup& popup)
    : wxPopupWindow(owner, wxBORDER_NONE | wxFRAME_SHAPED), m_popup(popup), m_timer(this, CEventInfoPopup::kFocusTimerId) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    if (m_picture.IsOk()) dc.DrawBitmap(m_picture, 0, 0);
  });
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { m_popup.OnMouseMove(PointOfEvent(e)); });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { m_popup.OnLButtonDown(PointOfEvent(e)); });
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { m_popup.OnLButtonUp(PointOfEvent(e)); });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
    const wxPoint cursor = wxGetMousePosition();
    m_popup.OnMouseLeave(CPoint(cursor.x, cursor.y));
  });
  Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { m_popup.OnMouseWheel(e.GetWheelRotation()); });
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_popup.OnFocusTimer(); });
  for (const ScrollCode& each : kPopupScrollCodes) {
    const int code = each.code;
    // The id limits the handler to the popup's own scroll bar, whose events travel up from the
    // child window.
    Bind(*each.type, [this, code](wxScrollEvent& e) { m_popup.OnVScroll(code, e.GetPosition()); },
         CEventInfoPopup::kScrollBarId);
  }
}

void EventInfoPopupWindow::ShowPicture(const wxBitmap& picture, const wxColour& key) {
  m_picture = picture;
  // SetShape needs the wxFRAME_SHAPED style given in the constructor.
  SetShape(wxRegion(picture, key));
  Refresh();
}
