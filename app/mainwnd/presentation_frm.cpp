// The presentation frame: its view, choosing the monitor, showing and hiding a presentation, and the
// messages that keep it full screen and open.
#include "app/mainwnd/presentation_frm.h"

#include "app/mainwnd/presentation_view.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/win/monitors.h"
#include "platform/win/system_metrics.h"

namespace {

// How far the frame may exceed its monitor on each side.
constexpr int kMaxOverhangX = 10, kMaxOverhangY = 50;
// How far beside the main window's monitor the neighbour is looked for.
constexpr int kNeighbourDistance = 10;

bool MonitorRect(HMONITOR monitor, CRect& rect) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!monitor || !GetMonitorInfo(monitor, &info)) return false;
  rect = info.rcMonitor;
  return true;
}

CRect PrimaryScreenRect() { return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

}  // namespace

VZ_IMPLEMENT_DYNCREATE(CPresentationFrm, CFrameWnd)

const CMessageMap* CPresentationFrm::GetThisMessageMap() {
  static const CMessageMap map{CFrameWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CPresentationFrm::OnCreate),
                                   msgmap::Close(&CPresentationFrm::OnClose),
                                   msgmap::Message(WM_GETMINMAXINFO, &CPresentationFrm::OnGetMinMaxInfo),
                               }};
  return &map;
}

CPresentationFrm::CPresentationFrm() : m_pView(new CPresentationView) {}

BOOL CPresentationFrm::CreateHidden(CWnd* owner) { return Create(nullptr, L"", WS_POPUP, CRect(), owner, 0); }

int CPresentationFrm::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  // A frame made by a document template (the presentation control's) shows the template's view, which
  // the framework has just made; its own view then never gets a window.
  const auto* context = static_cast<const CCreateContext*>(cs->lpCreateParams);
  if (context && context->m_pNewViewClass) {
    delete m_pView;
    m_pView = nullptr;
    return 0;
  }
  if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST, nullptr)) {
    // A view whose window never came is not deleted with one.
    if (!m_pView->m_hWnd) delete m_pView;
    m_pView = nullptr;
    return -1;
  }
  SetActiveView(m_pView);
  return 0;
}

CRect CPresentationFrm::GetTargetMonitorRect() {
  CWnd* main = AfxGetMainWnd();
  CRect own;
  if (!MonitorRect(MonitorFromWindow(main ? main->GetSafeHwnd() : nullptr, MONITOR_DEFAULTTOPRIMARY), own)) {
    return PrimaryScreenRect();
  }
  if (GetKeyState(VK_SHIFT) < 0) return own;
  CRect neighbour;
  for (const POINT beside : {POINT{own.right + kNeighbourDistance, 0}, POINT{own.left - kNeighbourDistance, 0}}) {
    if (MonitorRect(MonitorFromPoint(beside, MONITOR_DEFAULTTONULL), neighbour)) return neighbour;
  }
  return own;
}

void CPresentationFrm::ShowPresentation(CYarnlogDoc* doc) {
  if (!m_pView) return;
  m_pView->StartPresentation();
  m_pView->ResetSlideState();
  // The view fills the client area first, so its rectangle against the frame's is the decoration.
  RecalcLayout();
  CRect view, frame;
  m_pView->GetWindowRect(&view);
  GetWindowRect(&frame);
  const CRect target = GetTargetMonitorRect();
  m_rcMonitor = target;
  const CRect place(target.left + frame.left - view.left, target.top + frame.top - view.top,
                    target.right + frame.right - view.right, target.bottom + frame.bottom - view.bottom);
  SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOOWNERZORDER);
  if (doc) m_pView->SetPresentedDocument(doc);
  m_bPresenting = TRUE;
}

void CPresentationFrm::HidePresentation() {
  ShowWindow(SW_HIDE);
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOOWNERZORDER);
  m_bPresenting = FALSE;
}

void CPresentationFrm::SetStartSlide(int slide) {
  if (m_pView) m_pView->SetStartSlide(slide);
}

void CPresentationFrm::SetAllSlides(bool all) {
  if (m_pView) m_pView->SetAllSlides(all);
}

void CPresentationFrm::KillViewTimers() {
  if (m_pView) m_pView->KillTimers();
}

BOOL CPresentationFrm::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_CLOSE) return TRUE;
  return CFrameWnd::PreTranslateMessage(msg);
}

LRESULT CPresentationFrm::OnGetMinMaxInfo(WPARAM, LPARAM info) {
  auto* limits = reinterpret_cast<MINMAXINFO*>(info);
  if (!limits) return 0;
  // The monitor being presented on, not the one the frame stands on before it moves there, which may
  // be smaller.
  CRect monitor = m_rcMonitor;
  if (monitor.IsRectEmpty() && !MonitorRect(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY), monitor)) {
    monitor = PrimaryScreenRect();
  }
  monitor.InflateRect(kMaxOverhangX, kMaxOverhangY);
  limits->ptMaxSize = POINT{monitor.Width(), monitor.Height()};
  limits->ptMaxTrackSize = limits->ptMaxSize;
  return 0;
}
