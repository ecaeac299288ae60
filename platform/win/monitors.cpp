// The monitor service registry and the Win32-style monitor calls on it.
#include "platform/win/monitors.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace win {
namespace {

class NoMonitors : public MonitorService {
 public:
  std::vector<MonitorArea> Monitors() override { return {}; }
  SIZE PrimaryScreenSize() override { return SIZE{0, 0}; }
  bool WindowRect(HWND, RECT&) override { return false; }
};

// Not owned: an installed service must outlive its use here.
MonitorService* g_monitors = nullptr;

}  // namespace

MonitorService* SetMonitorService(MonitorService* service) {
  MonitorService* previous = g_monitors;
  g_monitors = service;
  return previous;
}

MonitorService& Monitors() {
  static NoMonitors none;
  return g_monitors ? *g_monitors : none;
}

}  // namespace win

namespace {

// A handle is the monitor's position in the service's list plus one, so null stays "no monitor".
HMONITOR HandleOfMonitor(size_t index) { return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(index + 1)); }

// A gap or a mere shared edge gives a width or height of zero or less, and so area 0.
int64_t OverlapArea(const RECT& a, const RECT& b) {
  const int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// How far the point lies outside the rectangle, squared; 0 inside.
int64_t DistanceSquared(const RECT& r, POINT p) {
  // Right and bottom edges are exclusive: with left 0 and right 1920, x 1919 gives 0 and x 1920
  // gives 1.
  const int64_t dx = p.x < r.left ? r.left - p.x : p.x >= r.right ? p.x - r.right + 1 : 0;
  const int64_t dy = p.y < r.top ? r.top - p.y : p.y >= r.bottom ? p.y - r.bottom + 1 : 0;
  return dx * dx + dy * dy;
}

HMONITOR Fallback(const std::vector<win::MonitorArea>& monitors, POINT near, DWORD flags) {
  // The empty test comes first, so the code below can rely on index 0 existing.
  if (monitors.empty() || flags == MONITOR_DEFAULTTONULL) return nullptr;
  if (flags != MONITOR_DEFAULTTONEAREST) return HandleOfMonitor(0);
  size_t nearest = 0;
  int64_t best = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < monitors.size(); ++i) {
    const int64_t distance = DistanceSquared(monitors[i].monitor, near);
    // The strict comparison keeps the earlier monitor when distances tie.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return HandleOfMonitor(nearest);
}

}  // namespace

HMONITOR MonitorFromWindow(HWND window, DWORD flags) {
  const std::vector<win::MonitorArea> monitors = win::Monitors().Monitors();
  RECT rect{};
  // Without a window rectangle, the nearest monitor is judged from the screen origin.
  if (!window || !win::Monitors().WindowRect(window, rect)) return Fallback(monitors, POINT{0, 0}, flags);
  // The list's size serves as "none found" until some overlap is positive.
  size_t best = monitors.size();
  int64_t bestArea = 0;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const int64_t area = OverlapArea(monitors[i].monitor, rect);
    if (area > bestArea) {
      bestArea = area;
      best = i;
    }
  }
  if (best < monitors.size()) return HandleOfMonitor(best);
  return Fallback(monitors, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, flags);
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
  const std::vector<win::MonitorArea> monitors = win::Monitors().Monitors();
  for (size_t i = 0; i < monitors.size(); ++i) {
    // Distance 0 means the point is inside, so neighbours sharing an edge do not both claim it.
    if (DistanceSquared(monitors[i].monitor, point) == 0) return HandleOfMonitor(i);
  }
  return Fallback(monitors, point, flags);
}

BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info) {
  if (!monitor || !info || info->cbSize < sizeof(MONITORINFO)) return FALSE;
  const std::vector<win::MonitorArea> monitors = win::Monitors().Monitors();
  // Null was refused above; here it would wrap round to a huge index.
  const size_t index = reinterpret_cast<uintptr_t>(monitor) - 1;
  if (index >= monitors.size()) return FALSE;
  info->rcMonitor = monitors[index].monitor;
  info->rcWork = monitors[index].work;
  info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
  return TRUE;
}
