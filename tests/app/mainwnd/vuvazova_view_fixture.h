// The time-line view's test frame: a new document's bar chart on the "Chart" page of a frame that
// records the private messages the view sends it, with an undo journal of the test's own.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/time_line_chart.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"

namespace timeline_view {

// The frame keeps each private message it hears, with its wParam, and each notification, with its code
// in wParam.
class RecordingFrame : public CFrameWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  struct Heard {
    UINT message;
    WPARAM wParam;
  };
  std::vector<Heard> m_heard;
  int Count(UINT message) const;
  int CountNotified(UINT code) const;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  LRESULT OnStatusTexts(WPARAM wParam, LPARAM);
  LRESULT OnRelayout(WPARAM wParam, LPARAM);
};

// What an update handler made of an item.
struct ItemState : public CCmdUI {
  void Enable(BOOL on) override { enabled = on != FALSE; }
  void SetCheck(int check) override { checked = check; }
  bool enabled = true;
  int checked = -1;  // -1: not set
};

class TimelineViewTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640, kHeight = 480;

  void SetUp() override;
  void TearDown() override;
  CGVuvaZova* Chart() { return m_doc->GetBarChart(); }
  // The sample case opened into the document and its bar chart laid out by the view.
  void OpenSample();
  // Four events in the new document, two early in 2001 and two in the second half of 2004, so the time
  // axis has a gap inside it that a break can cover; the bar chart laid out by the view.
  void AddGapEvents();
  // A fresh, empty undo journal, so that what a test journals is all there is to undo.
  void RestartJournal();
  // The node of every event of the chart's order, in that order.
  std::vector<CTRect<double>> EventPlaces();
  CGEVENT& Event(long index) { return static_cast<CGEVENT&>(*Chart()->GetBros(index)); }
  // The view's command, as the main window routes it.
  void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
  ItemState Update(UINT id);
  // Posted messages delivered, paints done.
  static void Settle();
  // The view's client area drawn into a picture of its own.
  std::shared_ptr<gdi::ImageTarget> Paint();

  testing_support::UserFolders m_home;
  testing_support::ScratchFolder m_folder;
  CWinApp m_app{L"Time-line view test"};
  ui::ScriptedMessageBoxes m_boxes;
  std::unique_ptr<CYarnlogDoc> m_doc;
  RecordingFrame* m_frame = nullptr;
  CVuvaZovaView* m_view = nullptr;  // the frame's child; destroyed with it
  // Undo and redo over the view, the document's events and its bar chart.
  journal_test::JournalWalker m_walker;
  int m_nJournal = 0;
};

// The sample case open, with a fresh journal.
class TimelineSampleTest : public TimelineViewTest {
 protected:
  void SetUp() override;
};

}  // namespace timeline_view
