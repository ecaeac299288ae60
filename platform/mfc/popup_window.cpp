// A window made with WS_POPUP and without WS_CHILD: a top-level window without decorations over its
// owner's top-level window, which tells the program of its activation.
#include <wx/frame.h>

#include "platform/mfc/message_ids.h"

#include "platform/mfc/wnd_private.h"

namespace mfc_detail {

wxWindow* CreatePopupWx(wxWindow* owner, const CREATESTRUCT& cs) {
  // The toolkit's own pop-up window cannot take the keyboard focus under GTK; an undecorated frame can.
  long style = wxFRAME_NO_TASKBAR | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS;
  // A dialog frame without a caption is raised; a plain border is a line.
  if ((cs.style & WS_CAPTION) == WS_DLGFRAME) style |= wxBORDER_RAISED;
  else style |= (cs.style & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE;
  wxWindow* top = owner ? wxGetTopLevelParent(owner) : nullptr;
  if (top) style |= wxFRAME_FLOAT_ON_PARENT;
  auto* frame = new wxFrame(top, WxId(static_cast<UINT>(cs.hMenu)), wxEmptyString, wxPoint(cs.x, cs.y),
                            wxSize(cs.cx, cs.cy), style);
  const HWND self = HandleOf(frame);
  frame->Bind(wxEVT_ACTIVATE, [self](wxActivateEvent& e) {
    if (CWnd* wnd = CWnd::FromHandlePermanent(self)) wnd->SendMessage(WM_ACTIVATE, e.GetActive() ? WA_ACTIVE : WA_INACTIVE);
    e.Skip();
  });
  return frame;
}

}  // namespace mfc_detail
