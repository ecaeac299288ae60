// Dialog-style keys in any window: Tab order over the WS_TABSTOP controls, Enter to the default button
// and Escape to IDCANCEL.
#include <vector>

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "platform/mfc/control_factory.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/wnd_private.h"
#include "platform/ui/message_box.h"

namespace {

DWORD StyleOf(wxWindow* window) {
  if (CWnd* wnd = mfc_detail::Lookup(window)) return wnd->GetStyle();
  return TemplateStyleOf(window);
}

bool ShownWithin(wxWindow* window, const wxWindow* container) {
  for (wxWindow* w = window; w && w != container; w = w->GetParent()) {
    if (!w->IsShown()) return false;
  }
  return true;
}

// The tab stops among the container's descendants in creation order, parents before their children.
void CollectTabStops(wxWindow* container, wxWindow* window, std::vector<wxWindow*>& stops) {
  for (wxWindow* child : window->GetChildren()) {
    if (child->IsTopLevel()) continue;
    if ((StyleOf(child) & WS_TABSTOP) && child->IsEnabled() && ShownWithin(child, container)) stops.push_back(child);
    CollectTabStops(container, child, stops);
  }
}

// The tab stop that is the window or holds it; null when none does.
wxWindow* StopHolding(const std::vector<wxWindow*>& stops, wxWindow* window) {
  for (wxWindow* w = window; w; w = w->GetParent()) {
    for (wxWindow* stop : stops) {
      if (stop == w) return stop;
    }
  }
  return nullptr;
}

// Sends the button's click to the button's parent as the button would; without the button this window
// gets it and stands in as the sender, so the click is never taken for a menu command.
void PressButton(CWnd& wnd, int id) {
  CWnd* control = wnd.GetDlgItem(id);
  if (control && !control->IsWindowEnabled()) return;
  CWnd* target = control && control->GetParent() ? control->GetParent() : &wnd;
  const LPARAM sender = reinterpret_cast<LPARAM>(control ? control->m_hWnd : wnd.m_hWnd);
  target->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), sender);
}

}  // namespace

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  if (!m_hWnd) return nullptr;
  std::vector<wxWindow*> stops;
  CollectTabStops(GetWx(), GetWx(), stops);
  if (stops.empty()) return nullptr;
  wxWindow* from = StopHolding(stops, control && control->m_hWnd ? control->GetWx() : wxWindow::FindFocus());
  size_t next = previous ? stops.size() - 1 : 0;
  for (size_t i = 0; from && i < stops.size(); ++i) {
    if (stops[i] != from) continue;
    next = previous ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
    break;
  }
  return FromHandle(HandleOf(stops[next]));
}

BOOL CWnd::IsDialogMessage(MSG* msg) {
  if (!m_hWnd || !msg || msg->message != WM_KEYDOWN) return FALSE;
  wxWindow* focus = wxWindow::FindFocus();
  switch (msg->wParam) {
    case VK_TAB: {
      CWnd* next = GetNextDlgTabItem(nullptr, wxGetKeyState(WXK_SHIFT));
      if (!next) return FALSE;
      next->SetFocus();
      if (dynamic_cast<wxTextCtrl*>(next->GetWx())) next->SendMessage(EM_SETSEL, 0, -1);
      return TRUE;
    }
    case VK_RETURN: {
      if (auto* edit = dynamic_cast<wxTextCtrl*>(focus); edit && edit->IsMultiLine() && (StyleOf(edit) & ES_WANTRETURN)) {
        return FALSE;
      }
      if (auto* button = dynamic_cast<wxButton*>(focus); button && IsChild(FromHandle(HandleOf(button)))) {
        FromHandle(HandleOf(button))->SendMessage(BM_CLICK);
        return TRUE;
      }
      const LRESULT def = SendMessage(DM_GETDEFID);
      PressButton(*this, HIWORD(static_cast<UINT_PTR>(def)) == DC_HASDEFID ? LOWORD(static_cast<UINT_PTR>(def)) : IDOK);
      return TRUE;
    }
    case VK_ESCAPE:
      PressButton(*this, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}
