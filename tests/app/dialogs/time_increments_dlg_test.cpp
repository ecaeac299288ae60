// The Format dialog's "Time Increments" page in a property sheet: the radio buttons and the list follow
// the bundle's choice, switching back and forth keeps the stored increment, and the list is filled once.
#include <gtest/gtest.h>

#include "app/dialogs/time_increments_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/property_sheet.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Hosts the page in a property sheet and checks it against the bundle in both directions: what the
// controls show on opening, and what clicks and selections store. The page reaches the bundle
// through m_pBundle, which is set before a sheet is opened. Tests fill the bundle first, run the
// sheet modally and look at the controls inside the script, as they are there while the sheet
// shows. The same page and sheet can be opened again, which one test uses to see what carries
// over.
class TimeIncrementsPage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_page.m_pBundle = &m_bundle;
    m_sheet.AddPage(&m_page);
  }
  void TearDown() override { mfctest::Pump(10); }

  bool Checked(UINT id) { return m_page.IsDlgButtonChecked(id) == BST_CHECKED; }
  bool ListEnabled() { return m_page.GetDlgItem(IDC_INCREMENTS_LIST)->IsWindowEnabled() != FALSE; }
  LRESULT List(UINT message, WPARAM wParam = 0) { return m_page.SendDlgItemMessage(IDC_INCREMENTS_LIST, message, wParam); }

  // Members are destroyed in reverse order, so the sheet goes first, then the page it was given,
  // then the bundle the page points to.
  CPreferencesBundle m_bundle;
  CTimeIncrementsDlg m_page;
  CPropertySheet m_sheet{L"Format"};
};

TEST_F(TimeIncrementsPage, AutomaticDisablesTheListAndManualEnablesItWithoutLosingTheChoice) {
  m_bundle.m_bAutoTimeIncrement = 1;
  m_bundle.m_nTimeIncrement = 2;
  mfctest::RunModal(m_sheet, [&] {
    EXPECT_TRUE(Checked(IDC_INCREMENTS_AUTOMATIC));
    EXPECT_FALSE(Checked(IDC_INCREMENTS_MANUAL));
    EXPECT_FALSE(ListEnabled());
    // The selection is set even though the list is disabled, so switching to manual finds the
    // stored increment already in place.
    EXPECT_EQ(List(CB_GETCURSEL), 2) << "the stored increment is shown";
    mfctest::Click(m_page, IDC_INCREMENTS_MANUAL);
    EXPECT_TRUE(Checked(IDC_INCREMENTS_MANUAL));
    EXPECT_FALSE(Checked(IDC_INCREMENTS_AUTOMATIC));
    EXPECT_TRUE(ListEnabled());
    // The sheet is still open here, so the flag is stored by the click itself and not by OK.
    EXPECT_EQ(m_bundle.m_bAutoTimeIncrement, 0);
    mfctest::Pump(50);
    mfctest::Screenshot("time_increments_manual.png");
    mfctest::Click(m_page, IDC_INCREMENTS_AUTOMATIC);
    EXPECT_FALSE(ListEnabled());
    EXPECT_EQ(m_bundle.m_bAutoTimeIncrement, 1);
    // Going back to automatic changes the flag alone; index 2 is still there for the next switch
    // to manual.
    EXPECT_EQ(m_bundle.m_nTimeIncrement, 2) << "the choice stays";
    mfctest::Click(m_sheet, IDOK);
  });
}

TEST_F(TimeIncrementsPage, TheListHoldsItsThreeEntriesOnceAndItsChoiceGoesToTheBundle) {
  m_bundle.m_bAutoTimeIncrement = 0;
  m_bundle.m_nTimeIncrement = 0;
  // The first opening expects index 0 from the bundle and stores 1, which the second opening then
  // expects. A list filled again without being emptied would hold 6 entries the second time
  // instead of 3.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    mfctest::RunModal(m_sheet, [&] {
      EXPECT_TRUE(Checked(IDC_INCREMENTS_MANUAL));
      EXPECT_TRUE(ListEnabled());
      ASSERT_EQ(List(CB_GETCOUNT), 3);
      const wchar_t* names[] = {L"Months", L"Days", L"Years"};
      for (int i = 0; i < 3; ++i) {
        // CB_GETLBTEXT takes no buffer size, so the buffer must be large enough beforehand: the
        // longest name, Months, needs 7 characters with its terminator.
        wchar_t text[16] = {};
        m_page.SendDlgItemMessage(IDC_INCREMENTS_LIST, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, names[i]);
      }
      EXPECT_EQ(List(CB_GETCURSEL), opening) << "the choice of the last opening";
      // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification a user's choice would cause is
      // sent by hand afterwards.
      List(CB_SETCURSEL, 1);
      m_page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INCREMENTS_LIST, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(m_page.GetDlgItem(IDC_INCREMENTS_LIST)->m_hWnd));
      EXPECT_EQ(m_bundle.m_nTimeIncrement, 1);
      mfctest::Click(m_sheet, IDOK);
    });
  }
}

}  // namespace
