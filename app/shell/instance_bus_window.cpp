// The main window's answers on the instance bus, given on the interface thread.
#include "app/shell/instance_bus_window.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include "app/mainwnd/main_frame.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"

namespace {

// Whether any window of this program is the desktop's active one.
bool ProgramIsActive() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window); top && top->IsShown() && top->IsActive()) return true;
  }
  return false;
}

}  // namespace

bool CInstanceBusWindow::Start() {
  m_bStarted = proc::StartInstanceBus(this, [](std::function<void()> job) {
    if (wxTheApp) wxTheApp->CallAfter(std::move(job));
  });
  return m_bStarted;
}

CInstanceBusWindow::~CInstanceBusWindow() {
  if (m_bStarted) proc::StopInstanceBus();
}

proc::BusWindowState CInstanceBusWindow::Describe() {
  proc::BusWindowState state;
  CWnd* main = AfxGetMainWnd();
  if (!main || !main->GetSafeHwnd()) return state;
  state.visible = main->IsWindowVisible();
  state.owned = main->GetParent() != nullptr;
  state.title = main->GetWindowTextString().str();
  state.userData = m_nUserData;
  // A modal dialog disables every other window of the program, the main window among them.
  state.dialogActive = !main->IsWindowEnabled();
  state.active = ProgramIsActive();
  return state;
}

void CInstanceBusWindow::BringToFront() {
  CWnd* main = AfxGetMainWnd();
  if (!main || !main->GetSafeHwnd()) return;
  if (main->IsIconic()) main->ShowWindow(SW_RESTORE);
  if (wxWindow* window = main->GetWx()) {
    window->Raise();
    window->SetFocus();
  }
}

void CInstanceBusWindow::Close() {
  if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd()) main->PostMessage(WM_CLOSE);
}

int64_t CInstanceBusWindow::DeliverHandover(int64_t senderToken, bool popupIsMainWindow) {
  CWnd* main = AfxGetMainWnd();
  if (!main || !main->GetSafeHwnd()) return 0;
  // The popup the sender saw: the main window itself, or (any other value) one of its dialogs.
  const LPARAM popup = popupIsMainWindow ? reinterpret_cast<LPARAM>(main->GetSafeHwnd()) : 1;
  return main->SendMessage(g_nFileOpenMessage, static_cast<WPARAM>(senderToken), popup);
}
