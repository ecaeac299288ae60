// A settings-change broadcast reaches the process's top-level windows as WM_SETTINGCHANGE.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "platform/mfc/message_map.h"
#include "platform/mfc/setting_change.h"
#include "platform/ui/printers.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Binds counting CWnd probes to plain wx frames, sends the settings-change broadcast and checks
// that each probe heard it once, and no more after the broadcaster is removed. A probe must be
// attached before the broadcast, since messages reach it through its window.
class CSettingProbe : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  int m_changes = 0;
  LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam) {
    // A message with other parameters is answered the same way but not counted.
    if (wParam == 0 && lParam == 0) ++m_changes;
    return 0;
  }
};

const CMessageMap* CSettingProbe::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {msgmap::Message(WM_SETTINGCHANGE, &CSettingProbe::OnSettingChange)}};
  return &map;
}

TEST(SettingChange, TheBroadcastReachesEachTopLevelWindowOnce) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* first = new wxFrame(nullptr, wxID_ANY, "first");
  auto* second = new wxFrame(nullptr, wxID_ANY, "second");
  // A top-level window without a CWnd, which the broadcast has to get past.
  auto* unbound = new wxFrame(nullptr, wxID_ANY, "no window object");
  CSettingProbe a, b;
  ASSERT_TRUE(a.Attach(HandleOf(first)));
  ASSERT_TRUE(b.Attach(HandleOf(second)));
  InstallSettingChangeBroadcast();
  ui::BroadcastSettingChange();
  EXPECT_EQ(a.m_changes, 1);
  EXPECT_EQ(b.m_changes, 1);
  // The broadcaster is set for the process, so taking it out also keeps it from later tests. The
  // next broadcast must leave the count at 1.
  ui::SetSettingChangeBroadcaster(nullptr);
  ui::BroadcastSettingChange();
  EXPECT_EQ(a.m_changes, 1);
  // The probes live on the stack and let go of the frames before these are destroyed.
  a.Detach();
  b.Detach();
  for (wxFrame* frame : {first, second, unbound}) frame->Destroy();
  mfctest::Pump(10);
}

}  // namespace
