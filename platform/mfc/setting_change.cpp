// Sending to the top-level windows, and the settings-change broadcaster of the printers service.
#include "platform/mfc/setting_change.h"

#include <wx/toplevel.h>

#include <vector>

#include "platform/ui/printers.h"

void SendToTopLevelWindows(UINT message, WPARAM wParam, LPARAM lParam) {
  // A handler may open or close windows: send to the ones there were when the broadcast began.
  std::vector<HWND> windows;
  for (wxWindow* window : wxTopLevelWindows) windows.push_back(HandleOf(window));
  for (HWND handle : windows)
    if (CWnd* wnd = CWnd::FromHandlePermanent(handle)) wnd->SendMessage(message, wParam, lParam);
}

void InstallSettingChangeBroadcast() {
  ui::SetSettingChangeBroadcaster([] { SendToTopLevelWindows(WM_SETTINGCHANGE, 0, 0); });
}
