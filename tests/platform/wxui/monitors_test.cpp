// The monitors: which one a point or a window lies on, with each fallback; what their information
// says; the screen's size; and the toolkit's own displays.
#include "platform/wxui/monitors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/display.h>
#include <wx/frame.h>

#include "platform/win/system_metrics.h"
#include "platform/wxui/wx_handles.h"
#include "tests/platform/wxui/toolkit.h"

namespace {

// Checks monitor lookup on a scripted pair of 640 by 480 screens side by side, and then on the
// toolkit's real displays. The left screen, listed first and at the origin, is the primary one. A
// lookup gives only a handle, so the tests turn it into a position through MonitorIndex, which
// reads the edges back with GetMonitorInfo. Each ScriptedMonitors object is held while lookups are
// made against its screens.
constexpr RECT kLeftMonitor{0, 0, 640, 480}, kRightMonitor{640, 0, 1280, 480};

// The position of the monitor in the script; -1 for none.
int MonitorIndex(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfo(monitor, &info)) return -1;
  // Only the horizontal edges are compared, since both screens share top and bottom. Whatever is
  // not the left screen counts as 1, so this works just for the two scripted monitors.
  if (info.rcMonitor.left == kLeftMonitor.left && info.rcMonitor.right == kLeftMonitor.right) return 0;
  return 1;
}

// Right and bottom edges are excluded, so x = 640 already belongs to the right screen and 1279,
// 479 is its last pixel. The point (100, 900) lies straight below the left screen but is also 540
// pixels to the side of the right one, so the left is nearest.
TEST(Monitors, APointIsOnTheMonitorHoldingItOrTheOneItsFlagsChoose) {
  struct Case {
    std::string name;
    POINT point;
    DWORD flags;
    int expected;
  };
  const std::vector<Case> cases{
      {"inside the primary", {10, 10}, MONITOR_DEFAULTTONULL, 0},
      {"on the right edge's first pixel beyond", {640, 0}, MONITOR_DEFAULTTONULL, 1},
      {"on the last pixel", {1279, 479}, MONITOR_DEFAULTTONULL, 1},
      {"outside, to null", {1290, 0}, MONITOR_DEFAULTTONULL, -1},
      {"outside, to the primary", {1290, 0}, MONITOR_DEFAULTTOPRIMARY, 0},
      {"outside, to the nearest", {1290, 100}, MONITOR_DEFAULTTONEAREST, 1},
      {"below, to the nearest", {100, 900}, MONITOR_DEFAULTTONEAREST, 0},
  };
  wxui::ScriptedMonitors monitors({kLeftMonitor, kRightMonitor});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HMONITOR monitor = MonitorFromPoint(c.point, c.flags);
    EXPECT_EQ(monitor ? MonitorIndex(monitor) : -1, c.expected);
  }
}

TEST(Monitors, TheInformationNamesThePrimaryAndRefusesAWrongSizeOrAGoneMonitor) {
  // The handle is kept beyond the first script so that it can be tried against a set without its
  // monitor.
  HMONITOR right = nullptr;
  {
    wxui::ScriptedMonitors monitors({kLeftMonitor, kRightMonitor});
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONULL), &info));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    right = MonitorFromPoint(POINT{700, 0}, MONITOR_DEFAULTTONULL);
    ASSERT_TRUE(GetMonitorInfo(right, &info));
    EXPECT_EQ(info.dwFlags, 0u);
    EXPECT_EQ(info.rcWork.left, kRightMonitor.left);
    // One byte short is enough to be refused, even though the handle is still good at this point.
    info.cbSize = sizeof(info) - 1;
    EXPECT_FALSE(GetMonitorInfo(right, &info));
  }
  wxui::ScriptedMonitors fewer({kLeftMonitor});
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  EXPECT_FALSE(GetMonitorInfo(right, &info));
  EXPECT_FALSE(GetMonitorInfo(nullptr, &info));
}

// The widths decide the first two cases: x from 400 to 700 puts 240 pixels on the left screen and
// 60 on the right, while 500 to 800 puts 140 on the left and 160 on the right. The last two start
// at y = 600, below both screens, so the flags choose.
TEST(Monitors, AWindowIsOnTheMonitorHoldingMostOfIt) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  struct Case {
    std::string name;
    wxRect place;
    DWORD flags;
    int expected;
  };
  const std::vector<Case> cases{
      {"mostly on the left", wxRect(400, 10, 300, 200), MONITOR_DEFAULTTONULL, 0},
      {"mostly on the right", wxRect(500, 10, 300, 200), MONITOR_DEFAULTTONULL, 1},
      {"on neither, to null", wxRect(100, 600, 300, 200), MONITOR_DEFAULTTONULL, -1},
      {"on neither, to the nearest", wxRect(900, 600, 300, 200), MONITOR_DEFAULTTONEAREST, 1},
  };
  wxui::ScriptedMonitors monitors({kLeftMonitor, kRightMonitor});
  auto* frame = new wxFrame(nullptr, wxID_ANY, "placed");
  frame->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame->SetSize(c.place);
    const HMONITOR monitor = MonitorFromWindow(HandleOf(frame), c.flags);
    EXPECT_EQ(monitor ? MonitorIndex(monitor) : -1, c.expected);
  }
  frame->Destroy();
  // With no window there is nothing to overlap, so the flag alone gives the answer.
  EXPECT_EQ(MonitorIndex(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY)), 0);
}

TEST(Monitors, TheToolkitsDisplaysComeFirstPrimaryAndGiveTheScreensSize) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  wxui::WxMonitors displays;
  const std::vector<win::MonitorArea> areas = displays.Monitors();
  ASSERT_EQ(areas.size(), wxDisplay::GetCount());
  ASSERT_FALSE(areas.empty());
  // Display 0 is taken as the primary one, so the first area and the primary screen size must both
  // agree with it.
  const wxRect primary = wxDisplay(0u).GetGeometry();
  EXPECT_EQ(areas[0].monitor.right - areas[0].monitor.left, primary.GetWidth());
  EXPECT_EQ(displays.PrimaryScreenSize().cx, primary.GetWidth());
  EXPECT_EQ(displays.PrimaryScreenSize().cy, primary.GetHeight());
}

}  // namespace
