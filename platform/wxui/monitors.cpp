// The toolkit's displays as monitors, and the scripted monitors.
#include "platform/wxui/monitors.h"

#include <wx/display.h>
#include <wx/window.h>

#include "platform/wxui/wx_handles.h"

namespace wxui {
namespace {

// Reports displays and window positions as Win32 rectangles. RectOf adds width and height to the
// origin because a RECT's right and bottom lie one past the last pixel: a 1920-wide display at 0
// ends at 1920. ScriptedMonitors answers from stored values but inherits WindowRect, so windows
// keep their real positions.
RECT RectOf(const wxRect& r) { return RECT{r.GetLeft(), r.GetTop(), r.GetLeft() + r.GetWidth(), r.GetTop() + r.GetHeight()}; }

}  // namespace

// The toolkit numbers the primary display 0.
std::vector<win::MonitorArea> WxMonitors::Monitors() {
  std::vector<win::MonitorArea> monitors;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxDisplay display(i);
    monitors.push_back({RectOf(display.GetGeometry()), RectOf(display.GetClientArea())});
  }
  return monitors;
}

SIZE WxMonitors::PrimaryScreenSize() {
  if (wxDisplay::GetCount() == 0) return SIZE{0, 0};
  const wxRect r = wxDisplay(0u).GetGeometry();
  return SIZE{r.GetWidth(), r.GetHeight()};
}

bool WxMonitors::WindowRect(HWND window, RECT& rect) {
  if (!window) return false;
  rect = RectOf(WxWindowOf(window)->GetScreenRect());
  return true;
}

ScriptedMonitors::ScriptedMonitors(std::vector<RECT> monitors) : m_screen{1024, 768} {
  for (const RECT& r : monitors) m_monitors.push_back({r, r});
  if (!monitors.empty()) m_screen = SIZE{monitors[0].right - monitors[0].left, monitors[0].bottom - monitors[0].top};
  // Comes last, so the service is complete once others can reach it.
  m_pReplaced = win::SetMonitorService(this);
}

// Nested instances must go in reverse order, or a replaced service comes back too early.
ScriptedMonitors::~ScriptedMonitors() { win::SetMonitorService(m_pReplaced); }

}  // namespace wxui
