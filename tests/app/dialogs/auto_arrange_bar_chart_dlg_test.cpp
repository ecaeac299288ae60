// The Auto Arrange Events dialog: the stored mode as the arrangement and option it opens on, the clicks
// that move between the arrangements, the mode and switch OK hands back, and closing without a change.
#include <gtest/gtest.h>
#include <wx/window.h>

#include <vector>

#include "app/dialogs/auto_arrange_bar_chart_dlg.h"
#include "app/resources/program_resources.h"
#include "platform/mfc/control_messages.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

// Opens the dialog modally, with each callback clicking and checking while it is up and the
// members read again once RunModal returns. One dialog object serves a whole test, so its members
// carry over from one opening to the next unless the test sets them. Checked and Enabled go
// through the buttons in this array's order and their results are compared position by position,
// so the expected vectors must list the ids in the same order. As stored modes, 1 and 2 are the
// staircase's two options, 3 and 4 the compact arrangement's.
constexpr UINT kArrangeButtons[] = {IDC_ARRANGE_STAIRCASE, IDC_ARRANGE_STAIRCASE_ALL, IDC_ARRANGE_STAIRCASE_BY_CATEGORY,
                                    IDC_ARRANGE_COMPACT,   IDC_ARRANGE_COMPACT_ALL,   IDC_ARRANGE_COMPACT_BY_CATEGORY};

class AutoArrangeDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
  }
  void TearDown() override { mfctest::Pump(10); }
  // The checked and the enabled ones of the six arrangement buttons.
  std::vector<UINT> Checked() {
    std::vector<UINT> ids;
    for (UINT id : kArrangeButtons)
      if (m_dialog.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED) ids.push_back(id);
    return ids;
  }
  std::vector<UINT> Enabled() {
    std::vector<UINT> ids;
    // GetDlgItem's result is used at once, so this may be called only while the dialog's controls
    // exist, inside a RunModal callback.
    for (UINT id : kArrangeButtons)
      if (m_dialog.GetDlgItem(static_cast<int>(id))->IsWindowEnabled()) ids.push_back(id);
    return ids;
  }

  CAutoArrangeBarChartDlg m_dialog;
};

TEST_F(AutoArrangeDialog, TheStoredModeChoosesTheArrangementAndOptionItOpensOn) {
  // Both arrangement buttons stay enabled whichever is chosen, so the user can switch; only the
  // options of the other arrangement are disabled.
  const std::vector<UINT> staircaseOptions = {IDC_ARRANGE_STAIRCASE, IDC_ARRANGE_STAIRCASE_ALL,
                                              IDC_ARRANGE_STAIRCASE_BY_CATEGORY, IDC_ARRANGE_COMPACT};
  const std::vector<UINT> compactOptions = {IDC_ARRANGE_STAIRCASE, IDC_ARRANGE_COMPACT, IDC_ARRANGE_COMPACT_ALL,
                                            IDC_ARRANGE_COMPACT_BY_CATEGORY};
  struct Case {
    int mode;
    std::vector<UINT> checked;
    std::vector<UINT> enabled;
  };
  // A mode outside 1 to 4, here 0 and 7, opens on the staircase with neither of its options
  // checked, though both are enabled.
  const Case cases[] = {
      {1, {IDC_ARRANGE_STAIRCASE, IDC_ARRANGE_STAIRCASE_ALL}, staircaseOptions},
      {2, {IDC_ARRANGE_STAIRCASE, IDC_ARRANGE_STAIRCASE_BY_CATEGORY}, staircaseOptions},
      {3, {IDC_ARRANGE_COMPACT, IDC_ARRANGE_COMPACT_ALL}, compactOptions},
      {4, {IDC_ARRANGE_COMPACT, IDC_ARRANGE_COMPACT_BY_CATEGORY}, compactOptions},
      {0, {IDC_ARRANGE_STAIRCASE}, staircaseOptions},
      {7, {IDC_ARRANGE_STAIRCASE}, staircaseOptions},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    m_dialog.m_nArrangeMode = c.mode;
    const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
      EXPECT_EQ(m_dialog.GetWindowTextString(), CString(L"Auto Arrange Events"));
      EXPECT_EQ(Checked(), c.checked);
      EXPECT_EQ(Enabled(), c.enabled);
      EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_ARRANGE_SHOW_EVERY_TIME), static_cast<UINT>(BST_CHECKED));
      // The picture has to be taken before the click on OK, while the window is still up.
      if (c.mode == 4) {
        mfctest::Pump(60);
        CRect client;
        m_dialog.GetClientRect(&client);
        EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_dialog, client),
                                                           "auto_arrange_compact_by_category.png", "dialogs"),
                  0.02);
      }
      mfctest::Click(m_dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // With mode 7 no option is checked when OK is pressed, so there is none to take a new mode
    // from and the 7 comes back.
    EXPECT_EQ(m_dialog.m_nArrangeMode, c.mode) << "OK without a change keeps the mode, a strange one too";
    EXPECT_TRUE(m_dialog.m_bShowEveryTime);
  }
}

TEST_F(AutoArrangeDialog, AnOptionOfTheOtherArrangementMovesTheChoiceThereAndOkReadsIt) {
  struct Case {
    int opened;
    UINT clicked;
    int mode;
  };
  // An option sets the mode outright: opened on 1, a click on compact by category gives 4. A bare
  // arrangement button does not: opened on 1, a click on compact checks that button but none of
  // its options, so OK hands back 1 and the next opening on that value would show the staircase
  // again.
  const Case cases[] = {
      {1, IDC_ARRANGE_COMPACT_BY_CATEGORY, 4},
      {4, IDC_ARRANGE_STAIRCASE_BY_CATEGORY, 2},
      {2, IDC_ARRANGE_STAIRCASE_ALL, 1},
      {1, IDC_ARRANGE_COMPACT_ALL, 3},
      {1, IDC_ARRANGE_COMPACT, 1},  // the arrangement alone, without an option of its own, keeps the mode
      {3, IDC_ARRANGE_STAIRCASE, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicked);
    m_dialog.m_nArrangeMode = c.opened;
    mfctest::RunModal(m_dialog, [&] {
      mfctest::Click(m_dialog, static_cast<int>(c.clicked));
      // The expected state follows from the clicked button alone, whatever mode the dialog opened
      // on.
      const bool compact = c.clicked == IDC_ARRANGE_COMPACT || c.clicked == IDC_ARRANGE_COMPACT_ALL ||
                           c.clicked == IDC_ARRANGE_COMPACT_BY_CATEGORY;
      EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_ARRANGE_COMPACT) == BST_CHECKED, compact);
      EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_ARRANGE_STAIRCASE) == BST_CHECKED, !compact);
      EXPECT_EQ(m_dialog.GetDlgItem(IDC_ARRANGE_STAIRCASE_ALL)->IsWindowEnabled() != FALSE, !compact);
      EXPECT_EQ(m_dialog.GetDlgItem(IDC_ARRANGE_COMPACT_BY_CATEGORY)->IsWindowEnabled() != FALSE, compact);
      mfctest::Click(m_dialog, IDOK);
    });
    EXPECT_EQ(m_dialog.m_nArrangeMode, c.mode);
  }
}

TEST_F(AutoArrangeDialog, ClearingTheSwitchGoesBackOnOkAndClosingKeepsBothMembers) {
  // The confirmed round must come last: it leaves mode 3 in the dialog, and the Escape run after
  // the loop starts from that value.
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    m_dialog.m_nArrangeMode = 2;
    m_dialog.m_bShowEveryTime = TRUE;
    const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
      mfctest::Click(m_dialog, IDC_ARRANGE_COMPACT_ALL);
      mfctest::Click(m_dialog, IDC_ARRANGE_SHOW_EVERY_TIME);
      if (confirm) mfctest::Click(m_dialog, IDOK);
      else m_dialog.GetWx()->Close();
    });
    EXPECT_EQ(result, confirm ? IDOK : IDCANCEL);
    EXPECT_EQ(m_dialog.m_nArrangeMode, confirm ? 3 : 2);
    EXPECT_EQ(m_dialog.m_bShowEveryTime, confirm ? FALSE : TRUE);
  }
  const INT_PTR escaped = mfctest::RunModal(m_dialog, [&] {
    mfctest::Click(m_dialog, IDC_ARRANGE_STAIRCASE_ALL);
    // The key goes straight through the dialog's message handling, where Escape means Cancel. The
    // click before it chose the option of mode 1, so finding 3 afterwards shows that the choice
    // was dropped.
    MSG escape{m_dialog.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0};
    m_dialog.IsDialogMessage(&escape);
  });
  EXPECT_EQ(escaped, IDCANCEL);
  EXPECT_EQ(m_dialog.m_nArrangeMode, 3);
}

}  // namespace
