// The control tests' frame.
#include "tests/app/controls/control_frame_fixture.h"

#include "app/resources/program_pictures.h"
#include "platform/mfc/cmd_ui.h"
#include "tests/platform/mfc/toolkit.h"

namespace controltest {

// Stands in for a program's command handling. Update requests are answered from m_disabled,
// commands are appended to m_commands, and other codes go on to CFrameWnd. A probe is told the
// command is handled but leaves no record, so the list holds real sends only.
BOOL CRecordingFrame::OnCmdMsg(UINT id, int code, void* extra, bool probe) {
  if (code == CN_UPDATE_COMMAND_UI && extra) {
    static_cast<CCmdUI*>(extra)->Enable(!m_disabled.contains(id));
    return TRUE;
  }
  if (code != CN_COMMAND) return CFrameWnd::OnCmdMsg(id, code, extra, probe);
  if (!probe) m_commands.push_back(id);
  return TRUE;
}

void ControlFrame::SetUp() {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  yarnlog::RegisterProgramPictures();
  m_frame = new CRecordingFrame;
  ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
  m_frame->MoveWindow(0, 0, 700, 200);
  m_frame->ShowWindow(SW_SHOW);
}

void ControlFrame::TearDown() {
  // TearDown also runs after a skipped SetUp, when m_frame is still null.
  if (!m_frame) return;
  m_frame->DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace controltest
