// Child controls' tips asked of their owner window when the pointer enters them.
#include "platform/mfc/tool_tips.h"

#include <iterator>

#include <wx/window.h>

#include "platform/mfc/wnd.h"
#include "platform/mfc/wnd_private.h"
#include "platform/wxui/wx_text.h"

namespace mfc_detail {

CString RequestToolTipText(CWnd& owner, CWnd& tool) {
  NMTTDISPINFOW request{};
  request.hdr.hwndFrom = owner.m_hWnd;
  request.hdr.idFrom = reinterpret_cast<UINT_PTR>(tool.m_hWnd);
  request.hdr.code = TTN_NEEDTEXTW;
  request.uFlags = TTF_IDISHWND;
  request.lpszText = request.szText;
  owner.SendMessage(WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request));
  request.szText[std::size(request.szText) - 1] = L'\0';
  return request.lpszText ? CString(request.lpszText) : CString();
}

}  // namespace mfc_detail

namespace {

void ShowToolTipOf(CWnd& owner, wxWindow* child) {
  CWnd* tool = mfc_detail::Lookup(child);
  if (!tool) return;
  const CString tip = mfc_detail::RequestToolTipText(owner, *tool);
  if (tip.IsEmpty()) child->UnsetToolTip();
  else child->SetToolTip(wxui::ToWx(tip.GetString()));
}

}  // namespace

BOOL CWnd::EnableToolTips(BOOL enable) {
  wxWindow* window = GetWx();
  if (!window) return FALSE;
  const bool bound = m_bToolTipsBound;
  m_bToolTips = enable != FALSE;
  m_bToolTipsBound = true;
  for (wxWindow* child : window->GetChildren()) {
    if (!m_bToolTips) child->UnsetToolTip();
    if (bound) continue;
    child->Bind(wxEVT_ENTER_WINDOW, [window, child](wxMouseEvent& e) {
      CWnd* owner = mfc_detail::Lookup(window);
      if (owner && owner->m_bToolTips) ShowToolTipOf(*owner, child);
      e.Skip();
    });
  }
  return TRUE;
}
