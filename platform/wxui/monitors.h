// The monitor service on the toolkit's displays, and a scripted form for tests that puts one to three
// monitors at given rectangles while the windows stay where the toolkit has them.
#pragma once

#include <vector>

#include "platform/win/monitors.h"

namespace wxui {

class WxMonitors : public win::MonitorService {
 public:
  std::vector<win::MonitorArea> Monitors() override;
  SIZE PrimaryScreenSize() override;
  bool WindowRect(HWND window, RECT& rect) override;
};

// Installs itself while it lives and gives the service it replaced back when it goes.
class ScriptedMonitors : public WxMonitors {
 public:
  // The monitors, the primary one first, each with its whole rectangle as its work area; the screen's
  // size is the primary one's, or 1024 by 768 without monitors.
  explicit ScriptedMonitors(std::vector<RECT> monitors);
  ~ScriptedMonitors() override;
  ScriptedMonitors(const ScriptedMonitors&) = delete;
  ScriptedMonitors& operator=(const ScriptedMonitors&) = delete;

  std::vector<win::MonitorArea> Monitors() override { return m_monitors; }
  SIZE PrimaryScreenSize() override { return m_screen; }

 private:
  std::vector<win::MonitorArea> m_monitors;
  SIZE m_screen;
  win::MonitorService* m_pReplaced;
};

}  // namespace wxui
