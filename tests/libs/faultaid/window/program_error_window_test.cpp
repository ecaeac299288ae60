// The "Program Error" window: its texts, the buttons the countdown shows, and a countdown on a clock in
// the test's hand.
#include <algorithm>
#include <string>

#include <wx/image.h>

#include <gtest/gtest.h>

#include "libs/faultaid/dialog/program_error_template.h"
#include "libs/faultaid/dialog/program_error_window.h"
#include "platform/mfc/message_ids.h"
#include "platform/proc/start_program.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"

namespace {

// Nothing ticks but the test.
class HandClock : public faultaid::CountdownClock {
 public:
  // Only counts the call and drops the timer's id and interval, so no WM_TIMER comes unless a test
  // sends one.
  void Start(UINT_PTR, UINT) override { ++m_starts; }
  void Stop(UINT_PTR) override {}
  int m_starts = 0;
};

using mfctest::ScreenImage;

// Each test runs the dialog modally with a script that works it from inside the loop, then
// compares the modal result and the recorded programs. The clock and the recorder are members, so
// they outlive the dialogs declared in the test bodies.
class ProgramErrorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    faultaid::RegisterProgramErrorTemplate();
  }
  static std::wstring Text(CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text.GetString();
  }
  // The id must name a control of the dialog, as the pointer from GetDlgItem is used unchecked.
  static bool Shown(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }

  HandClock m_clock;
  proc::RecordedPrograms m_programs;
};

TEST_F(ProgramErrorWindow, ShowsItsTextsAndOnlyExitAndViewFileWithoutARestart) {
  // With zero seconds and no program to restart, the clock must not be started at all, which
  // m_starts shows below.
  CProgramErrorDlg dialog(L"Vuruzudo", L"/tmp/VKEP_LOG00.txt", L"Program Error", 0, nullptr, nullptr, &m_clock);
  const INT_PTR result = mfctest::RunModal(dialog, [&] {
    mfctest::Pump(100);
    EXPECT_EQ(dialog.GetWindowTextString(), CString(L"Program Error"));
    EXPECT_EQ(Text(dialog, IDC_MESSAGE_TEXT),
              L"Vuruzudo has generated errors and will be closed.  You will need to restart the program.");
    EXPECT_EQ(Text(dialog, IDC_LOG_TEXT), L"The log file \"/tmp/VKEP_LOG00.txt\" has been created.");
    EXPECT_TRUE(Shown(dialog, IDOK));
    EXPECT_TRUE(Shown(dialog, IDC_VIEW_FILE));
    EXPECT_FALSE(Shown(dialog, IDC_RESTART));
    EXPECT_FALSE(Shown(dialog, IDC_COUNTDOWN_TEXT));
    EXPECT_EQ(m_clock.m_starts, 0);
    mfctest::Screenshot("program_error.png");
    const wxImage screen = ScreenImage();
    // The error mark in the icon's place: white where the cross meets, red on the disc beside it.
    CRect icon(7, 7, 27, 27);
    // Dialog units become pixels here, before any size is taken. They can scale differently across
    // and down, so the mapped rectangle need not be square and the shorter side is used.
    dialog.MapDialogRect(&icon);
    const int side = std::min(icon.Width(), icon.Height());
    // For a side of 36 pixels the centre lies 18 down and the disc point 6 down on the same
    // vertical line.
    CPoint centre(icon.left + side / 2, icon.top + side / 2), disc(icon.left + side / 2, icon.top + side / 6);
    dialog.ClientToScreen(&centre);
    dialog.ClientToScreen(&disc);
    // Green tells the two apart: it is high in white and low in red, while the red channel is high
    // in both.
    EXPECT_GT(screen.GetGreen(centre.x, centre.y), 200) << "white";
    EXPECT_GT(screen.GetRed(disc.x, disc.y), 150) << "red";
    EXPECT_LT(screen.GetGreen(disc.x, disc.y), 80) << "red";
    dialog.SendMessage(WM_COMMAND, IDCANCEL);  // Escape chooses nothing
    mfctest::Pump(20);
    EXPECT_TRUE(dialog.IsWindowVisible());
    mfctest::Click(dialog, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(m_programs.Started().empty());
}

TEST_F(ProgramErrorWindow, CountsDownThenRestarts) {
  CProgramErrorDlg dialog(L"Vuruzudo", L"/tmp/VKEP_LOG00.txt", L"Program Error", 3, L"/opt/vz/Vuruzudo", L"/open a.kcx",
                          &m_clock);
  const INT_PTR result = mfctest::RunModal(dialog, [&] {
    mfctest::Pump(50);
    EXPECT_TRUE(Shown(dialog, IDC_RESTART));
    EXPECT_TRUE(Shown(dialog, IDC_COUNTDOWN_TEXT));
    EXPECT_EQ(Text(dialog, IDC_COUNTDOWN_TEXT), L"");
    EXPECT_EQ(m_clock.m_starts, 1);
    // A tick lowers the count before the text is written, so the first tick of 3 seconds shows 2.
    dialog.SendMessage(WM_TIMER, faultaid::kCountdownTimer);
    EXPECT_EQ(Text(dialog, IDC_COUNTDOWN_TEXT), L"Restarting Vuruzudo in 2 seconds...");
    mfctest::Screenshot("program_error_countdown.png");
    dialog.SendMessage(WM_TIMER, faultaid::kCountdownTimer);
    EXPECT_EQ(Text(dialog, IDC_COUNTDOWN_TEXT), L"Restarting Vuruzudo in 1 seconds...");
    EXPECT_TRUE(m_programs.Started().empty());
    // The third tick brings the count to zero. The script clicks nothing after it, so the IDOK
    // result comes from the countdown itself.
    dialog.SendMessage(WM_TIMER, faultaid::kCountdownTimer);
  });
  EXPECT_EQ(result, IDOK);
  // The argument string arrives split at its space, after the program's path.
  EXPECT_EQ(m_programs.Started(), (std::vector<std::vector<std::string>>{{"/opt/vz/Vuruzudo", "/open", "a.kcx"}}));
}

TEST_F(ProgramErrorWindow, RestartAndViewFileEndTheDialogAtOnce) {
  testing_support::ScratchFolder folder;
  folder.Put("VKEP_LOG00.txt", "report");
  const std::string log = folder.Native("VKEP_LOG00.txt").string();
  struct Case {
    int button;
    INT_PTR result;
    std::vector<std::string> started;
  } cases[] = {{IDC_RESTART, IDOK, {"/opt/vz/Vuruzudo"}}, {IDC_VIEW_FILE, IDC_VIEW_FILE, {"xdg-open", log}}};
  for (const Case& c : cases) {
    // A recorder of its own for each case keeps the first case's program out of the second's list.
    proc::RecordedPrograms programs;
    // The five seconds cannot run out on the silent clock, so only the click can end the dialog.
    // Null arguments leave the path alone in the started list.
    CProgramErrorDlg dialog(L"Vuruzudo", folder.Wide("VKEP_LOG00.txt").c_str(), L"Program Error", 5,
                            L"/opt/vz/Vuruzudo", nullptr, &m_clock);
    EXPECT_EQ(mfctest::RunModal(dialog, [&] { mfctest::Click(dialog, c.button); }), c.result) << c.button;
    EXPECT_EQ(programs.Started(), std::vector<std::vector<std::string>>{c.started}) << c.button;
  }
}

}  // namespace
