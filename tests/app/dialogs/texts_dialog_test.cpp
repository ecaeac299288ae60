// The Text dialog: a row per entry below the caption, the check box turning its text on and off, the
// texts read back on OK, and the flags that only OK hands back.
#include <gtest/gtest.h>
#include <wx/window.h>

#include <vector>

#include "app/dialogs/texts_dialog.h"
#include "app/resources/program_resources.h"
#include "platform/mfc/control_messages.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Opens the dialog modally on two entries owned by the fixture and drives it from a script that
// runs while it shows. The dialog works on the caller's array through m_pEntries and m_nEntries,
// so after RunModal the tests read the outcome straight from m_entries. Controls are found by row:
// row j has its check box at kBox + j and its edit field at kEdit + j. One test leaves with OK,
// one with both ways of cancelling, and one with a count of zero.
class TextsDialog : public ::testing::Test {
 protected:
  static constexpr int kBox = static_cast<int>(CTextsDialog::kFirstBoxId);
  static constexpr int kEdit = static_cast<int>(CTextsDialog::kFirstEditId);

  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    // Row 0 starts switched on and row 1 switched off, so a single opening shows both starting
    // states.
    m_entries = {{L"Title", 1, L"Dorrin Vale"}, {L"Footer", 0, L"Prepared for counsel"}};
    // The dialog gets a bare pointer into the vector, so m_entries must not grow or be reassigned
    // while the dialog uses it.
    m_dialog.m_pEntries = m_entries.data();
    m_dialog.m_nEntries = static_cast<BYTE>(m_entries.size());
  }
  void TearDown() override { mfctest::Pump(10); }
  bool EditEnabled(int j) { return m_dialog.GetDlgItem(kEdit + j)->IsWindowEnabled() != FALSE; }
  bool BoxChecked(int j) { return m_dialog.IsDlgButtonChecked(kBox + j) == BST_CHECKED; }

  std::vector<TextsDialogEntry> m_entries;
  CTextsDialog m_dialog;
};

TEST_F(TextsDialog, ADisabledEntryIsGreyedUntilCheckedAndItsTextComesBackOnOk) {
  m_dialog.m_strCaption = L"Chart texts";
  const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
    EXPECT_EQ(m_dialog.GetWindowTextString(), CString(L"Chart texts"));
    CRect ok, window;
    m_dialog.GetDlgItem(IDOK)->GetClientRect(&ok);
    m_dialog.GetWindowRect(&window);
    // Two rows of 45 and a fixed 55 come on top of the OK button's height: a button 25 high would
    // give 25 + 90 + 55 = 170.
    EXPECT_EQ(window.Height(), ok.Height() + 45 * 2 + 55);
    CRect edit;
    m_dialog.GetDlgItem(kEdit + 1)->GetWindowRect(&edit);
    CPoint corner = edit.TopLeft();
    // GetWindowRect answers in screen coordinates, so the corner is converted before it is
    // compared with a position inside the dialog.
    m_dialog.ScreenToClient(&corner);
    // The field sits 70 into a block 278 wide that is centred in the window: a width of 400 gives
    // (400 - 278) / 2 + 70 = 131.
    EXPECT_EQ(corner, CPoint((window.Width() - 278) / 2 + 70, 55));
    EXPECT_EQ(edit.Size(), CSize(200, 35));
    EXPECT_TRUE(BoxChecked(0));
    EXPECT_TRUE(EditEnabled(0));
    EXPECT_FALSE(BoxChecked(1));
    EXPECT_FALSE(EditEnabled(1));
    EXPECT_EQ(m_dialog.GetDlgItem(kEdit + 1)->GetWindowTextString(), CString(L"Prepared for counsel"));
    mfctest::Pump(50);
    mfctest::Screenshot("texts_dialog.png");
    mfctest::Click(m_dialog, kBox + 1);
    EXPECT_TRUE(BoxChecked(1));
    EXPECT_TRUE(EditEnabled(1));
    // The line break has to survive the way back into the entry, which the check after OK compares
    // in full.
    m_dialog.SetDlgItemText(kEdit + 1, L"Prepared for\nthe hearing");
    mfctest::Click(m_dialog, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(m_entries[1].enabled, 1);
  EXPECT_EQ(m_entries[1].text, CString(L"Prepared for\nthe hearing"));
  // Row 0 was not touched, so reading the texts back on OK must leave it as it was.
  EXPECT_EQ(m_entries[0].text, CString(L"Dorrin Vale"));
}

TEST_F(TextsDialog, OnlyOkHandsTheFlagsAndTextsBack) {
  // Both rounds use the same dialog object and entries. The second can uncheck box 0 again only
  // because the first, though cancelled after an edit, left the entry's flag at 1.
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
      EXPECT_EQ(m_dialog.GetWindowTextString(), CString(L"Text")) << "no caption of the caller's";
      mfctest::Click(m_dialog, kBox);
      EXPECT_FALSE(BoxChecked(0));
      EXPECT_FALSE(EditEnabled(0));
      m_dialog.SetDlgItemText(kEdit, L"Changed");
      // Closing the window and pressing Cancel must end the same way, with IDCANCEL and untouched
      // entries.
      if (closeBox) m_dialog.GetWx()->Close();
      else mfctest::Click(m_dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_entries[0].enabled, 1) << "unchecked, then cancelled";
    EXPECT_EQ(m_entries[0].text, CString(L"Dorrin Vale"));
  }
}

TEST_F(TextsDialog, WithoutEntriesTheTemplateStaysAsItIs) {
  // m_pEntries still points at the two entries, so it is the count alone that keeps rows from
  // being made.
  m_dialog.m_nEntries = 0;
  mfctest::RunModal(m_dialog, [&] {
    EXPECT_EQ(m_dialog.GetDlgItem(kBox), nullptr);
    EXPECT_EQ(m_dialog.GetDlgItem(kEdit), nullptr);
    mfctest::Click(m_dialog, IDOK);
  });
  EXPECT_EQ(m_entries[0].text, CString(L"Dorrin Vale"));
}

}  // namespace
