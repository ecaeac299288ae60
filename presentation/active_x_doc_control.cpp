// The document control's frame in its window, its idle updates, and the module's main window, which
// follows the control shown last.
#include "presentation/active_x_doc_control.h"

#include <algorithm>
#include <vector>

#include <wx/window.h>

#include "platform/mfc/doc_manager.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"

VZ_IMPLEMENT_DYNAMIC(CActiveXDocControl, COleControl)

namespace {

// The controls whose windows exist, the one shown last at the end. Only the creating thread uses them.
std::vector<CActiveXDocControl*>& ShownDocControls() {
  static std::vector<CActiveXDocControl*> controls;
  return controls;
}

// The module's main window is the frame of the control shown last, or none.
void PointMainWindowAtLastShown() {
  CWinApp* app = AfxGetApp();
  if (!app) return;
  const std::vector<CActiveXDocControl*>& shown = ShownDocControls();
  app->m_pMainWnd = shown.empty() ? nullptr : shown.back()->GetFrame();
}

void SendToDescendants(wxWindow* window, UINT message, WPARAM wParam, LPARAM lParam) {
  for (wxWindow* child : window->GetChildren()) {
    if (CWnd* wnd = CWnd::FromHandle(HandleOf(child))) wnd->SendMessage(message, wParam, lParam);
    SendToDescendants(child, message, wParam, lParam);
  }
}

}  // namespace

const CMessageMap* CActiveXDocControl::GetThisMessageMap() {
  static const CMessageMap map{COleControl::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CActiveXDocControl::OnCreate),
                                   msgmap::Timer(&CActiveXDocControl::OnTimer),
                                   msgmap::Size(&CActiveXDocControl::OnSize),
                                   msgmap::Destroy(&CActiveXDocControl::OnDestroy),
                               }};
  return &map;
}

CActiveXDocControl::CActiveXDocControl() {
  // A program's start-up prepares the document manager once; in a host the first control does.
  static bool prepared = false;
  if (!prepared) {
    prepared = true;
    CDocManager manager;
    manager.AddDocTemplate(nullptr);
  }
}

CActiveXDocControl::~CActiveXDocControl() {
  // The window goes before the template that its frame's document belongs to.
  if (m_hWnd) DestroyWindow();
}

int CActiveXDocControl::OnCreate(LPCREATESTRUCT) {
  if (!m_pDocTemplate) return -1;
  m_pFrame = m_pDocTemplate->CreateFrameInParent(this);
  std::vector<CActiveXDocControl*>& shown = ShownDocControls();
  std::erase(shown, this);
  shown.push_back(this);
  PointMainWindowAtLastShown();
  // The window's first size came before its frame existed.
  FitFrameToClient();
  SetTimer(kIdleUpdateTimer, kIdleUpdatePeriod);
  return 0;
}

void CActiveXDocControl::OnTimer(UINT_PTR id) {
  if (id == kIdleUpdateTimer && m_hWnd) SendToDescendants(GetWx(), WM_IDLEUPDATECMDUI, TRUE, 0);
}

void CActiveXDocControl::OnSize(UINT, int, int) { FitFrameToClient(); }

void CActiveXDocControl::FitFrameToClient() {
  if (!m_pFrame || !m_pFrame->m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  m_pFrame->MoveWindow(&client, TRUE);
}

void CActiveXDocControl::OnDestroy() {
  KillTimer(kIdleUpdateTimer);
  std::erase(ShownDocControls(), this);
  // The frame is a child of this window and goes with it.
  m_pFrame = nullptr;
  PointMainWindowAtLastShown();
}
