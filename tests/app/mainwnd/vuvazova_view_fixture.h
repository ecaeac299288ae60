// The time-line view's test frame: a new document's bar chart on the "Chart" page of a frame that
// records the private messages the view sends it, with an undo journal of the test's own.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"

namespace timeline_view {

// The frame keeps each private message it hears, with its wParam.
class RecordingFrame : public CFrameWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  struct Heard {
    UINT message;
    WPARAM wParam;
  };
  std::vector<Heard> m_heard;
  int Count(UINT message) const;

 private:
  LRESULT OnStatusTexts(WPARAM wParam, LPARAM);
  LRESULT OnRelayout(WPARAM wParam, LPARAM);
};

class TimelineViewTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640, kHeight = 480;

  void SetUp() override;
  void TearDown() override;
  CGVuvaZova* Chart() { return m_doc->GetBarChart(); }
  // Posted messages delivered, paints done.
  static void Settle();

  testing_support::UserFolders m_home;
  testing_support::ScratchFolder m_folder;
  CWinApp m_app{L"Time-line view test"};
  ui::ScriptedMessageBoxes m_boxes;
  std::unique_ptr<CYarnlogDoc> m_doc;
  RecordingFrame* m_frame = nullptr;
  CVuvaZovaView* m_view = nullptr;  // the frame's child; destroyed with it
};

}  // namespace timeline_view
