// Child controls' tips asked of their owner window when the pointer enters them.
#include "platform/mfc/tool_tips.h"

#include <iterator>

#include <wx/window.h>

#include "platform/mfc/wnd.h"
#include "platform/mfc/wnd_private.h"
#include "platform/wxui/wx_text.h"

namespace mfc_detail {

// The flags go out in uFlags and tell the answerer how to read tool: with TTF_IDISHWND it is a
// window handle, otherwise an id.
CString RequestToolTipText(CWnd& asked, UINT_PTR tool, UINT flags) {
  NMTTDISPINFOW request{};
  request.hdr.hwndFrom = asked.m_hWnd;
  request.hdr.idFrom = tool;
  request.hdr.code = TTN_NEEDTEXTW;
  request.uFlags = flags;
  request.lpszText = request.szText;
  asked.SendMessage(WM_NOTIFY, tool, reinterpret_cast<LPARAM>(&request));
  // An answer filling all 80 characters would have no end mark, so the last one is forced to zero
  // and at most 79 are read.
  request.szText[std::size(request.szText) - 1] = L'\0';
  return request.lpszText ? CString(request.lpszText) : CString();
}

CString RequestToolTipText(CWnd& owner, CWnd& tool) {
  return RequestToolTipText(owner, reinterpret_cast<UINT_PTR>(tool.m_hWnd), TTF_IDISHWND);
}

}  // namespace mfc_detail

namespace {

void ShowToolTipOf(CWnd& owner, wxWindow* child) {
  CWnd* tool = mfc_detail::Lookup(child);
  if (!tool) return;
  const CString tip = mfc_detail::RequestToolTipText(owner, *tool);
  // An empty answer also removes the tip left by an earlier entry.
  if (tip.IsEmpty()) child->UnsetToolTip();
  else child->SetToolTip(wxui::ToWx(tip.GetString()));
}

}  // namespace

BOOL CWnd::EnableToolTips(BOOL enable) {
  wxWindow* window = GetWx();
  if (!window) return FALSE;
  // Read before the flag is set, so a second call binds no second handler. Later calls only switch
  // m_bToolTips, which the bound handlers read at each entry.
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
