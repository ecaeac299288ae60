// Tool tips of a window's child controls: the window answers TTN_NEEDTEXTW for the child under the
// pointer, naming the tool by its window, and the child shows the answer as its tip.
#pragma once

#include "platform/mfc/message_ids.h"
#include "platform/mfc/tool_info.h"  // TTF_IDISHWND: idFrom is the tool's window handle
#include "platform/win/cstring.h"
#include "platform/win/handles.h"

class CWnd;

inline constexpr UINT TTN_NEEDTEXTW = 0u - 530u, TTN_GETDISPINFOW = TTN_NEEDTEXTW;

// The wide text request: the answer goes to szText (or lpszText may point to a text of the answerer's).
struct NMTTDISPINFOW {
  NMHDR hdr;
  LPWSTR lpszText;
  WCHAR szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
};

namespace mfc_detail {

// Asks a window for the tip of one of its tools (by id, with the request's flags); empty for none.
CString RequestToolTipText(CWnd& asked, UINT_PTR tool, UINT flags);
// Asks owner for the tip of its child tool; empty when owner gives none.
CString RequestToolTipText(CWnd& owner, CWnd& tool);

}  // namespace mfc_detail
