// Making a common control's toolkit window and binding it to its object.
#include "platform/mfc/common_control.h"

#include <wx/window.h>

#include "platform/mfc/control_notify.h"

VZ_IMPLEMENT_DYNAMIC(CCommonControl, CWnd)

BOOL CCommonControl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (m_hWnd || !parent || !parent->m_hWnd) return FALSE;
  // The toolkit refuses ids from 32767 up at creation (run-time controls take ids near 65000); such an
  // id is given once the control exists.
  const int wxId = WxId(id);
  wxWindow* control = CreateControl(parent->GetWx(), style, CRect(rect), wxId >= 0 ? wxId : wxID_ANY);
  if (!control) return FALSE;
  control->SetId(wxId);
  m_dwStyle = style;
  Attach(HandleOf(control));
  BindEvents(DrawsItself());
  BindNotifications();
  // The program's class of the control hears its creation, as a window does.
  CREATESTRUCT cs{nullptr, parent->m_hWnd, id, rect.bottom - rect.top, rect.right - rect.left, rect.top, rect.left,
                  style, nullptr, 0};
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  control->Enable((style & WS_DISABLED) == 0);
  ShowWindow(style & WS_VISIBLE ? SW_SHOWNA : SW_HIDE);  // with the frame of a border its creation made
  return TRUE;
}

BOOL CCommonControl::Create(const wchar_t*, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                            UINT id, CCreateContext*) {
  if (!Create(style, rect, parent, id)) return FALSE;
  if (windowName && *windowName) SetWindowText(windowName);
  return TRUE;
}

void CCommonControl::PostNcDestroy() {
  if (m_bAutoDelete) delete this;
}

namespace mfc_detail {

LRESULT SendNotify(CWnd& control, NMHDR& header, UINT code) {
  header.hwndFrom = control.m_hWnd;
  header.idFrom = static_cast<UINT_PTR>(control.GetDlgCtrlID());
  header.code = code;
  const LPARAM record = reinterpret_cast<LPARAM>(&header);
  LRESULT result = 0;
  if (control.OnNotify(header.idFrom, record, &result)) return result;
  CWnd* parent = control.GetParent();
  return parent ? parent->SendMessage(WM_NOTIFY, header.idFrom, record) : 0;
}

}  // namespace mfc_detail
