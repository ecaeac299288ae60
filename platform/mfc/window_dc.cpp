// Window device contexts.
#include "platform/mfc/window_dc.h"

#include "platform/gdi/image_target.h"
#include "platform/mfc/erase_message.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/non_client_frame.h"
#include "platform/mfc/wnd.h"

CPaintDC::CPaintDC(CWnd* wnd) : PaintHolder(wnd->GetWx()), DCOnWx(m_paint, wnd->GetWx()->GetClientSize()) {
  // As a paint begins, a window that asked for it erases its background on the paint's context.
  if (mfc_detail::ErasesOnPaint(wnd->GetWx())) wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<CDC*>(this)), 0);
}

CClientDC::CClientDC(CWnd* wnd) : m_pWnd(wnd) {
  if (!wnd || !wnd->m_hWnd) return;
  if (std::shared_ptr<gdi::ImageTarget> buffer = wnd->GetBackBuffer()) {
    CreateOnTarget(buffer);
    return;
  }
  // Without a back buffer the drawing goes straight to the window, where the toolkit allows it.
  m_client = std::make_unique<wxClientDC>(wnd->GetWx());
  m_direct = std::make_unique<wxgdi::DCOnWx>(*m_client, wnd->GetWx()->GetClientSize());
  m_hDC = m_direct->m_hDC;
  m_hAttribDC = m_direct->m_hAttribDC;
}

CClientDC::~CClientDC() {
  if (m_direct) {
    // The context belongs to the inner DC.
    m_hDC = m_hAttribDC = nullptr;
    return;
  }
  DeleteDC();
  if (m_pWnd && m_pWnd->m_hWnd) m_pWnd->PresentBackBuffer();
}

CWindowDC::CWindowDC(CWnd* wnd) {
  mfc_detail::NonClientFrame* frame = wnd && wnd->m_hWnd ? mfc_detail::FrameOf(wnd->GetWx()) : nullptr;
  if (frame && frame->Painting()) {
    m_hDC = frame->Painting()->m_hDC;
    m_hAttribDC = frame->Painting()->m_hAttribDC;
    m_bBorrowed = true;
    return;
  }
  CreateCompatibleDC(nullptr);
  if (frame) frame->Refresh();
}

CWindowDC::~CWindowDC() {
  // The border's context belongs to the frame's paint pass.
  if (m_bBorrowed) m_hDC = m_hAttribDC = nullptr;
}
