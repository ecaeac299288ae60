// CUGPartWnd: a grid part's painting through a back buffer, and its mouse handed to the grid.
#include "platform/gridkit/ug_parts.h"

#include <memory>

#include <wx/event.h>
#include <wx/window.h>

#include "platform/gdi/image_target.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"

const CMessageMap* CUGPartWnd::GetThisMessageMap() {
  // Every button and move goes to the one mouse handler, which tells them apart by the message.
  auto mouse = [](UINT message) {
    return msgmap::Decoded<CUGPartWnd>(
        message, [](CUGPartWnd& part, MessageCall& c) { c.result = part.OnMouse(c.message, c.wParam, c.lParam); });
  };
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Paint(&CUGPartWnd::OnPaint),
                                   mouse(WM_MOUSEMOVE),
                                   mouse(WM_LBUTTONDOWN),
                                   mouse(WM_LBUTTONUP),
                                   mouse(WM_LBUTTONDBLCLK),
                                   mouse(WM_RBUTTONDOWN),
                                   mouse(WM_RBUTTONUP),
                                   msgmap::Message(WM_MOUSEWHEEL, &CUGPartWnd::OnMouseWheel),
                                   msgmap::Message(WM_CHAR, &CUGPartWnd::OnChar),
                               }};
  return &map;
}

BOOL CUGPartWnd::CreatePart(CWnd* parent, UINT id) {
  if (!Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), parent, id)) return FALSE;
  // The framework hands a window its key presses but not the characters they type.
  GetWx()->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
    const wxChar typed = e.GetUnicodeKey();
    if (typed == WXK_NONE || SendMessage(WM_CHAR, static_cast<WPARAM>(typed), 0) != 0) e.Skip();
  });
  return TRUE;
}

BOOL CUGPartWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (m_hook) {
    LRESULT hooked = 0;
    if (m_hook(message, wParam, lParam, &hooked)) {
      if (result) *result = hooked;
      return TRUE;
    }
  }
  // A key press goes on to the toolkit's default handling too, which makes the character it types.
  if (message == WM_KEYDOWN) {
    m_ctrl.OnPartKey(WM_KEYDOWN, static_cast<UINT>(wParam));
    return FALSE;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, result);
}

void CUGPartWnd::OnPaint() {
  CPaintDC dc(this);
  if (!m_ctrl.IsPaintingEnabled()) return;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  if (!m_ctrl.GetDoubleBufferMode()) {
    m_ctrl.PaintPart(m_part, dc);
    return;
  }
  CDC buffer;
  buffer.CreateOnTarget(std::make_shared<gdi::ImageTarget>(client.Width(), client.Height()));
  m_ctrl.PaintPart(m_part, buffer);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &buffer, 0, 0, SRCCOPY);
}

LRESULT CUGPartWnd::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  m_ctrl.OnPartMouse(m_part, message, static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
  return 0;
}

LRESULT CUGPartWnd::OnChar(WPARAM wParam, LPARAM) {
  m_ctrl.OnPartKey(WM_CHAR, static_cast<UINT>(wParam));
  return 0;
}

LRESULT CUGPartWnd::OnMouseWheel(WPARAM wParam, LPARAM lParam) { return m_ctrl.SendMessage(WM_MOUSEWHEEL, wParam, lParam); }
