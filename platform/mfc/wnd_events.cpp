// Turns wxWidgets events into the window messages a CWnd's message map answers.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/menu_private.h"
#include "platform/mfc/non_client_frame.h"
#include "platform/mfc/wnd.h"
#include "platform/mfc/wnd_private.h"

namespace mfc_detail {

UINT MouseFlags(const wxMouseEvent& e) {
  UINT flags = 0;
  if (e.LeftIsDown()) flags |= MK_LBUTTON;
  if (e.RightIsDown()) flags |= MK_RBUTTON;
  if (e.ShiftDown()) flags |= MK_SHIFT;
  if (e.ControlDown()) flags |= MK_CONTROL;
  return flags;
}

}  // namespace mfc_detail

namespace {

using mfc_detail::MouseFlags;

// The toolkit toggles a check item's mark when it is chosen; the mark is the program's to set, so a
// choice puts it back before the command runs.
void KeepProgramsMark(const wxCommandEvent& e) {
  auto* menu = wxDynamicCast(e.GetEventObject(), wxMenu);
  wxMenuItem* item = menu ? menu->FindItem(e.GetId()) : nullptr;
  if (item && item->IsCheckable()) item->Check(!e.IsChecked());
}

// Runs a message through the object's table only; false when no entry takes it.
bool Handled(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  return wnd.OnWndMsg(message, wParam, lParam, &result) != FALSE;
}

// The object of the window an event belongs to; null when the window has no object (any more).
CWnd* Owner(wxWindow* window) { return mfc_detail::Lookup(window); }

template <class Event>
void BindMessage(wxWindow* window, const wxEventTypeTag<Event>& type,
                 std::function<void(CWnd&, Event&)> deliver) {
  window->Bind(type, [window, deliver](Event& e) {
    CWnd* wnd = Owner(window);
    if (!wnd) {
      e.Skip();
      return;
    }
    deliver(*wnd, e);
  });
}

void BindMouse(wxWindow* window, const wxEventTypeTag<wxMouseEvent>& type, UINT message) {
  BindMessage<wxMouseEvent>(window, type, [message](CWnd& wnd, wxMouseEvent& e) {
    wnd.SendMessage(message, MouseFlags(e), MAKELPARAM(e.GetX(), e.GetY()));
    e.Skip();
  });
}

// A control's notification goes to its parent as WM_COMMAND with the control's id and handle.
template <class Event>
void BindControl(wxWindow* window, const wxEventTypeTag<Event>& type, UINT code) {
  BindMessage<Event>(window, type, [window, code](CWnd& wnd, Event& e) {
    auto* control = dynamic_cast<wxWindow*>(e.GetEventObject());
    if (!control || mfc_detail::LogicalParent(control) != window) {
      e.Skip();
      return;
    }
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(e.GetId()), static_cast<WORD>(code)),
                    reinterpret_cast<LPARAM>(HandleOf(control)));
  });
}

void BindScroll(wxWindow* window) {
  auto scroll = [window](wxScrollWinEvent& e, UINT request) {
    CWnd* wnd = Owner(window);
    if (!wnd) return;
    const UINT message = e.GetOrientation() == wxHORIZONTAL ? WM_HSCROLL : WM_VSCROLL;
    wnd->SendMessage(message, MAKEWPARAM(static_cast<WORD>(request), static_cast<WORD>(e.GetPosition())), 0);
  };
  const std::pair<const wxEventTypeTag<wxScrollWinEvent>*, UINT> requests[] = {
      {&wxEVT_SCROLLWIN_LINEUP, SB_LINEUP},         {&wxEVT_SCROLLWIN_LINEDOWN, SB_LINEDOWN},
      {&wxEVT_SCROLLWIN_PAGEUP, SB_PAGEUP},         {&wxEVT_SCROLLWIN_PAGEDOWN, SB_PAGEDOWN},
      {&wxEVT_SCROLLWIN_THUMBTRACK, SB_THUMBTRACK}, {&wxEVT_SCROLLWIN_THUMBRELEASE, SB_THUMBPOSITION},
      {&wxEVT_SCROLLWIN_TOP, SB_TOP},               {&wxEVT_SCROLLWIN_BOTTOM, SB_BOTTOM}};
  for (const auto& [type, request] : requests) {
    const UINT r = request;
    window->Bind(*type, [scroll, r](wxScrollWinEvent& e) { scroll(e, r); });
  }
}

void BindOwnWindow(wxWindow* window) {
  BindMessage<wxPaintEvent>(window, wxEVT_PAINT, [window](CWnd& wnd, wxPaintEvent&) {
    // Windows whose classes paint nothing still need their paint context made and dropped.
    if (!Handled(wnd, WM_PAINT, 0, 0)) wxPaintDC validate(window);
  });
  BindMessage<wxSizeEvent>(window, wxEVT_SIZE, [window](CWnd& wnd, wxSizeEvent& e) {
    wxSize client = window->GetClientSize();
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.x, client.y));
    e.Skip();
  });
  BindMouse(window, wxEVT_LEFT_DOWN, WM_LBUTTONDOWN);
  BindMouse(window, wxEVT_LEFT_UP, WM_LBUTTONUP);
  BindMouse(window, wxEVT_LEFT_DCLICK, WM_LBUTTONDBLCLK);
  BindMouse(window, wxEVT_RIGHT_DOWN, WM_RBUTTONDOWN);
  BindMouse(window, wxEVT_RIGHT_UP, WM_RBUTTONUP);
  BindMouse(window, wxEVT_MOTION, WM_MOUSEMOVE);
  BindMessage<wxMouseCaptureLostEvent>(window, wxEVT_MOUSE_CAPTURE_LOST, [](CWnd& wnd, wxMouseCaptureLostEvent&) {
    if (mfc_detail::g_capture == &wnd) mfc_detail::g_capture = nullptr;
    wnd.SendMessage(WM_CAPTURECHANGED, 0, 0);
  });
  BindMessage<wxContextMenuEvent>(window, wxEVT_CONTEXT_MENU, [window](CWnd& wnd, wxContextMenuEvent& e) {
    wxPoint p = e.GetPosition();
    wnd.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(HandleOf(window)), MAKELPARAM(p.x, p.y));
  });
  BindMessage<wxKeyEvent>(window, wxEVT_KEY_DOWN, [](CWnd& wnd, wxKeyEvent& e) {
    // GetKeyState answers for this message while it is handled, not for the keyboard by then.
    const mfc_detail::HeldModifiers held(e.ControlDown(), e.ShiftDown(), e.AltDown());
    const UINT key = mfc_detail::VirtualKey(e.GetKeyCode());
    MSG msg{wnd.m_hWnd, WM_KEYDOWN, key, 0};
    if (key && wnd.PreTranslateMessage(&msg)) return;
    if (!key || !Handled(wnd, WM_KEYDOWN, key, 0)) e.Skip();
  });
  BindMessage<wxKeyEvent>(window, wxEVT_KEY_UP, [](CWnd& wnd, wxKeyEvent& e) {
    const UINT key = mfc_detail::VirtualKey(e.GetKeyCode());
    if (!key || !Handled(wnd, WM_KEYUP, key, 0)) e.Skip();
  });
  BindMessage<wxMouseEvent>(window, wxEVT_MOUSEWHEEL, [window](CWnd& wnd, wxMouseEvent& e) {
    const int notches = e.GetWheelDelta() > 0 ? e.GetWheelRotation() * 120 / e.GetWheelDelta() : 0;
    const wxPoint screen = window->ClientToScreen(e.GetPosition());
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(MouseFlags(e)), static_cast<WORD>(static_cast<short>(notches)));
    // A window whose table has no wheel entry scrolls as the toolkit does.
    if (e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || !Handled(wnd, WM_MOUSEWHEEL, wParam, MAKELPARAM(screen.x, screen.y)))
      e.Skip();
  });
  BindMessage<wxFocusEvent>(window, wxEVT_SET_FOCUS, [](CWnd& wnd, wxFocusEvent& e) {
    wnd.SendMessage(WM_SETFOCUS);
    e.Skip();
  });
  BindMessage<wxFocusEvent>(window, wxEVT_KILL_FOCUS, [](CWnd& wnd, wxFocusEvent& e) {
    wnd.SendMessage(WM_KILLFOCUS);
    e.Skip();
  });
  BindScroll(window);
  BindControl<wxCommandEvent>(window, wxEVT_BUTTON, BN_CLICKED);
  BindControl<wxCommandEvent>(window, wxEVT_CHECKBOX, BN_CLICKED);
  BindControl<wxCommandEvent>(window, wxEVT_RADIOBUTTON, BN_CLICKED);
  BindControl<wxCommandEvent>(window, wxEVT_TEXT, EN_CHANGE);
  BindControl<wxCommandEvent>(window, wxEVT_COMBOBOX, CBN_SELCHANGE);
  BindControl<wxCommandEvent>(window, wxEVT_CHOICE, CBN_SELCHANGE);
  BindControl<wxCommandEvent>(window, wxEVT_LISTBOX, LBN_SELCHANGE);
  BindControl<wxCommandEvent>(window, wxEVT_LISTBOX_DCLICK, LBN_DBLCLK);
  if (window->IsTopLevel()) {
    BindMessage<wxCommandEvent>(window, wxEVT_MENU, [](CWnd& wnd, wxCommandEvent& e) {
      // A choice in a tracked popup is the tracking's answer, which the toolkit hands over beyond.
      if (mfc_detail::IsInShownPopupMenu(wxDynamicCast(e.GetEventObject(), wxMenu))) {
        e.Skip();
        return;
      }
      KeepProgramsMark(e);
      wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(e.GetId()), 0), 0);
    });
    BindMessage<wxCloseEvent>(window, wxEVT_CLOSE_WINDOW, [](CWnd& wnd, wxCloseEvent& e) {
      // The object decides: its WM_CLOSE handler destroys the window or leaves it standing.
      e.Veto();
      wnd.SendMessage(WM_CLOSE);
    });
  }
}

}  // namespace

namespace mfc_detail {

UINT VirtualKey(int code) {
  switch (code) {
    case WXK_BACK: return VK_BACK;
    case WXK_TAB: return VK_TAB;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN: return VK_NEXT;
    case WXK_END: return VK_END;
    case WXK_HOME: return VK_HOME;
    case WXK_LEFT: return VK_LEFT;
    case WXK_UP: return VK_UP;
    case WXK_RIGHT: return VK_RIGHT;
    case WXK_DOWN: return VK_DOWN;
    case WXK_DELETE: return VK_DELETE;
    case WXK_INSERT: return VK_INSERT;
    // The punctuation keys have key codes of their own, apart from the keys whose codes their
    // characters share ('-' with Insert, '.' with Delete, '\'' with Right).
    case ';': return VK_OEM_1;
    case '=': return VK_OEM_PLUS;
    case ',': return VK_OEM_COMMA;
    case '-': return VK_OEM_MINUS;
    case '.': return VK_OEM_PERIOD;
    case '/': return VK_OEM_2;
    case '`': return VK_OEM_3;
    case '[': return VK_OEM_4;
    case '\\': return VK_OEM_5;
    case ']': return VK_OEM_6;
    case '\'': return VK_OEM_7;
    case WXK_NUMPAD_ADD: return VK_ADD;
    case WXK_NUMPAD_SUBTRACT: return VK_SUBTRACT;
    case WXK_NUMPAD_DECIMAL: return VK_DECIMAL;
    default: break;
  }
  if (code >= WXK_F1 && code <= WXK_F12) return VK_F1 + static_cast<UINT>(code - WXK_F1);
  if (code >= 'a' && code <= 'z') return static_cast<UINT>(code - 'a' + 'A');
  // Digits and the space are their own codes; no other character is a key code.
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || code == ' ' ? static_cast<UINT>(code) : 0;
}

}  // namespace mfc_detail

struct WndEvents {
  static void Destroyed(CWnd& wnd) { wnd.OnWxDestroyed(); }
};

void CWnd::BindEvents(bool ownWindow) {
  wxWindow* window = GetWx();
  window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& e) {
    e.Skip();
    if (e.GetEventObject() != window) return;
    if (CWnd* wnd = Owner(window)) WndEvents::Destroyed(*wnd);
  });
  if (ownWindow) BindOwnWindow(window);
}
