// The view's life, painting through its back buffer and command routing.
#include "platform/mfc/view.h"

#include <wx/window.h>

#include "platform/gdi/image_target.h"
#include "platform/mfc/document.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"

// Ties a view to its document and frame and paints it in two stages. Creation adds the view to the
// document given in the create context, and the destructor takes it out again. OnPaint draws into
// a buffer of the client size unless PresentBackBuffer has marked the buffer as ready, then copies
// it to the window. m_bPresentOnly carries that choice from one call to the next, and an
// invalidation clears it.
VZ_IMPLEMENT_DYNAMIC(CView, CWnd)

const CMessageMap* CView::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CView::OnCreate),
                                   msgmap::Paint(&CView::OnPaint),
                                   msgmap::Destroy(&CView::OnDestroy),
                               }};
  return &map;
}

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

int CView::OnCreate(LPCREATESTRUCT cs) {
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  // The frame must drop its pointer here, since PostNcDestroy deletes the view soon after.
  if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
}


void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* extra, bool probe) {
  // The view's own handlers come first; the document sees only what they leave.
  if (CWnd::OnCmdMsg(nID, nCode, extra, probe)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, extra, probe);
}

std::shared_ptr<gdi::ImageTarget> CView::GetBackBuffer() {
  if (!m_hWnd) return nullptr;
  const wxSize size = GetWx()->GetClientSize();
  // An empty client area still gets a 1 by 1 picture.
  const int width = std::max(size.x, 1), height = std::max(size.y, 1);
  if (!m_backBuffer || m_backBuffer->Caps().width != width || m_backBuffer->Caps().height != height) {
    m_backBuffer = std::make_shared<gdi::ImageTarget>(width, height);
    // A new buffer holds no drawing, so a pending present-only paint must draw after all. OnPaint
    // therefore fetches the buffer before it tests the flag.
    m_bPresentOnly = false;
  }
  return m_backBuffer;
}

void CView::PresentBackBuffer() {
  if (!m_hWnd) return;
  m_bPresentOnly = true;
  GetWx()->Refresh(false);
}

// The content is drawn into the back buffer, which is then copied to the window in one go, so the
// window never shows a half-drawn state.
void CView::OnPaint() {
  CPaintDC paint(this);
  std::shared_ptr<gdi::ImageTarget> buffer = GetBackBuffer();
  if (!m_bPresentOnly) {
    CDC dc;
    dc.CreateOnTarget(buffer);
    dc.FillSolidRect(0, 0, buffer->Caps().width, buffer->Caps().height, RGB(255, 255, 255));
    OnPrepareDC(&dc);
    OnDraw(&dc);
    dc.DeleteDC();
  }
  // Good for one paint: the next draws afresh unless PresentBackBuffer is called again.
  m_bPresentOnly = false;
  cairo_t* cr = paint.Context();
  if (!cr) return;
  cairo_save(cr);
  cairo_set_source_surface(cr, buffer->Surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}
