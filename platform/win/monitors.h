// The display monitors: which monitor a window or a point lies on and each monitor's rectangles, asked
// of a monitor service that the window layer installs (the toolkit's displays) and tests replace.
#pragma once

#include <vector>

#include "platform/win/handles.h"
#include "platform/win/types.h"

struct HMONITOR__;
using HMONITOR = HMONITOR__*;

// What MonitorFromWindow and MonitorFromPoint answer when no monitor holds the window or the point.
inline constexpr DWORD MONITOR_DEFAULTTONULL = 0, MONITOR_DEFAULTTOPRIMARY = 1, MONITOR_DEFAULTTONEAREST = 2;
inline constexpr DWORD MONITORINFOF_PRIMARY = 1;

// cbSize must be set to the structure's size before GetMonitorInfo fills it.
struct MONITORINFO {
  DWORD cbSize;
  RECT rcMonitor;  // the whole monitor in screen pixels
  RECT rcWork;     // the part of it that panels and docks leave free
  DWORD dwFlags;
};

namespace win {

struct MonitorArea {
  RECT monitor;
  RECT work;
};

class MonitorService {
 public:
  virtual ~MonitorService() = default;
  // The monitors, the primary one first; none when the system tells of none.
  virtual std::vector<MonitorArea> Monitors() = 0;
  // The primary screen's size in pixels (SM_CXSCREEN, SM_CYSCREEN).
  virtual SIZE PrimaryScreenSize() = 0;
  // The window's outer rectangle in screen pixels; false for no window.
  virtual bool WindowRect(HWND window, RECT& rect) = 0;
};

// Installs the service (not owned) and answers the one it replaces; null leaves a system without monitors.
MonitorService* SetMonitorService(MonitorService* service);
MonitorService& Monitors();

}  // namespace win

// The monitor that most of the window's rectangle lies on (the first of equals); else as flags say.
HMONITOR MonitorFromWindow(HWND window, DWORD flags);
// The monitor whose rectangle holds the point; else as flags say.
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
// FALSE for a handle of no monitor (the monitors may have changed since) or a wrong cbSize.
BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info);
