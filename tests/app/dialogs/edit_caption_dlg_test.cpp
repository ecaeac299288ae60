// The caption dialog: the caller's caption on the window, the whole text selected for typing over, and
// the text handed back on OK only.
#include <gtest/gtest.h>

#include "app/dialogs/edit_caption_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/control_messages.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Opens the caption dialog modally with a script that acts as the user and closes it by a button.
// SetUp registers the program's resources before any dialog opens and fills in the caption and
// text that a caller would supply. The tests read the result from m_strText once the modal run is
// over.
class EditCaption : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_dialog.m_strCaption = L"Chart title";
    m_dialog.m_strText = L"Vale v. Northgate";
  }
  void TearDown() override { mfctest::Pump(10); }

  cEditCaptionDlg m_dialog;
};

TEST_F(EditCaption, OpensOnTheCallersCaptionWithTheWholeTextSelected) {
  mfctest::RunModal(m_dialog, [&] {
    EXPECT_EQ(m_dialog.GetWindowTextString(), CString(L"Chart title"));
    CWnd* text = m_dialog.GetDlgItem(IDC_CAPTION_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetWindowTextString(), CString(L"Vale v. Northgate"));
    EXPECT_EQ(CWnd::GetFocus(), text);
    // EM_GETSEL packs the start of the selection in the low word and its end in the high word. The
    // text has 17 characters, so 0 to 17 is all of it.
    const auto selection = static_cast<DWORD>(text->SendMessage(EM_GETSEL));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 17);
    mfctest::Click(m_dialog, IDCANCEL);
  });
}

TEST_F(EditCaption, OkHandsTheEditedTextBackAndCancelKeepsTheOld) {
  // Cancel comes first because both rounds share m_dialog: after OK, m_strText would already hold
  // the new text and the old one could not be checked.
  for (int button : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(button);
    const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
      m_dialog.SetDlgItemText(IDC_CAPTION_TEXT, L"Vale v. Northgate Holdings");
      mfctest::Click(m_dialog, button);
    });
    EXPECT_EQ(result, button);
    EXPECT_EQ(m_dialog.m_strText, CString(button == IDOK ? L"Vale v. Northgate Holdings" : L"Vale v. Northgate"));
  }
}

}  // namespace
