// The states the main window shows follow each change at once: the status bar's event count after a
// hide, its undo, a close and an import, and the toolbar's Undo after a new chart and a chart switch.
#include <string>

#include <gtest/gtest.h>

#include "app/mainwnd/chart_mgmt_wnd.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/resources/resource_ids.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

class MainFrameStates : public MainFrameTest {
 protected:
  void Command(UINT id) { Frame().SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  void HideEmployment() {
    Frame().SwitchPage(1, true);
    CVuvaZovaView* view = Frame().GetVuvaZovaView();
    ASSERT_NE(view, nullptr);
    const CCategoryList& categories = Doc()->m_events.m_Categories;
    for (int32_t i = 1; i < categories.Length(); ++i) {
      if (categories[i].m_szDescription != L"Employment") continue;
      view->SendMessage(WM_COMMAND, CBaseChartView::kFirstCategoryCommand + static_cast<UINT>(i));
      view->SendMessage(WM_COMMAND, CBaseChartView::kDeleteCommand);
      return;
    }
    FAIL() << "the sample has no Employment category";
  }
  CString EventCount() {
    CString text;
    Frame().GetStatusToolbar().GetEventCount().GetWindowText(text);
    return text;
  }
  // What the count must read: the usable events of the open document, or nothing without one.
  CString ExpectedCount() {
    if (!Doc() || Doc()->m_nDocumentKind == 0) return CString();
    int usable = 0;
    for (int32_t i = 0; i < Doc()->m_events.Length(); ++i) usable += Doc()->m_events[i].IsUseable(0) ? 1 : 0;
    CString text;
    text.Format(L"%d of %d events in file", usable, static_cast<int>(Doc()->m_events.Length()));
    return text;
  }
  // The state the toolbar's Undo button shows after the idle pass, and the one Edit > Undo's rule gives.
  bool ToolbarUndoEnabled() {
    AfxPumpWaitingMessages();
    Frame().SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    return Frame().GetStdToolBar().GetToolBarCtrl().IsButtonEnabled(ID_UNDO) != FALSE;
  }
  bool MenuUndoEnabled() {
    struct State : CCmdUI {
      void Enable(BOOL on) override { enabled = on != FALSE; }
      bool enabled = false;
    } state;
    state.m_nID = ID_UNDO;
    state.DoUpdate(&Frame(), TRUE);
    return state.enabled;
  }
};

enum class Road { kHide, kUndoOfHide, kClose, kImport, kNewChart, kChartSwitch };

struct RoadCase {
  const char* name;
  Road road;
};

class RoadStates : public MainFrameStates, public testing::WithParamInterface<RoadCase> {
 protected:
  void Take(Road road) {
    switch (road) {
      case Road::kHide:
      case Road::kUndoOfHide:
        HideEmployment();
        if (road == Road::kUndoOfHide) {
          AfxPumpWaitingMessages();
          Command(ID_UNDO);
        }
        break;
      case Road::kClose:
        m_boxes.Answer(IDNO);
        Command(ID_CLOSE_FILE);
        break;
      case Road::kImport:
        m_boxes.Answer(IDNO);
        ASSERT_NE(Doc()->ImportFile(text::FromUtf8(VZ_SAMPLES_DIR "/events.csv").c_str(), nullptr), 0);
        break;
      case Road::kNewChart: Command(13271); break;
      case Road::kChartSwitch:
        Command(CChartMgmtWnd::kChartChoiceBase + static_cast<UINT>(Doc()->GetCurrentChartIndex() == 1 ? 2 : 1));
        break;
    }
  }
};

std::string CaseName(const testing::TestParamInfo<RoadCase>& info) { return info.param.name; }

class StatusCount : public RoadStates {};

TEST_P(StatusCount, ShowsTheDocumentAsItIsOnceTheRoadEnds) {
  const Road road = GetParam().road;
  if (road == Road::kImport) Start();
  else Start({SampleCopy()});
  AfxPumpWaitingMessages();
  Take(road);
  // Only what is already waiting runs: the count must not wait for a later page switch.
  AfxPumpWaitingMessages();
  EXPECT_EQ(std::wstring(EventCount().GetString()), std::wstring(ExpectedCount().GetString()));
}

INSTANTIATE_TEST_SUITE_P(Roads, StatusCount,
                         testing::Values(RoadCase{"Hide", Road::kHide}, RoadCase{"UndoOfHide", Road::kUndoOfHide},
                                         RoadCase{"Close", Road::kClose}, RoadCase{"Import", Road::kImport}),
                         CaseName);

class ToolbarUndo : public RoadStates {};

TEST_P(ToolbarUndo, FollowsTheEditMenusUndo) {
  Start({SampleCopy()});
  ASSERT_FALSE(ToolbarUndoEnabled());
  Take(GetParam().road);
  ASSERT_TRUE(MenuUndoEnabled());
  EXPECT_TRUE(ToolbarUndoEnabled());
}

INSTANTIATE_TEST_SUITE_P(Roads, ToolbarUndo,
                         testing::Values(RoadCase{"NewChart", Road::kNewChart}, RoadCase{"ChartSwitch", Road::kChartSwitch}),
                         CaseName);

}  // namespace
}  // namespace frametest
