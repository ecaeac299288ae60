// The link dialog: the caller's name and link handed back on OK, Browse from the remembered attachments
// folder, and a sister-product link that keeps the link and Browse disabled.
#include <gtest/gtest.h>

#include "app/dialogs/add_edit_link_dialog.h"
#include "app/dialogs/linked_file_browse.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "platform/ui/file_dialog.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/user_folders.h"

namespace {

// Runs the link dialog modally and checks its fields on the way in and out. The first test varies
// the sister link, which decides whether the link field and Browse are enabled. The second runs
// one dialog twice with scripted file choices, so that the folder remembered in the first run
// shows up in the second run's request.
class LinkDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
  }
  void TearDown() override { mfctest::Pump(10); }

  testing_support::UserFolders m_home;
};

TEST_F(LinkDialog, ASisterLinkDisablesTheLinkAndBrowse) {
  // The empty string stands for an ordinary link, where both controls stay enabled.
  for (const wchar_t* sister : {L"", L"sister://case/12"}) {
    SCOPED_TRACE(testing::Message() << std::wstring(sister));
    CAddEditLinkDialog dialog(L"Edit Link");
    dialog.m_strSisterLink = sister;
    dialog.m_strName = L"Contract";
    const INT_PTR result = mfctest::RunModal(dialog, [&] {
      EXPECT_EQ(dialog.GetWindowTextString(), CString(L"Edit Link"));
      const BOOL enabled = *sister ? FALSE : TRUE;
      EXPECT_EQ(dialog.GetDlgItem(IDC_LINK_TARGET)->IsWindowEnabled(), enabled);
      EXPECT_EQ(dialog.GetDlgItem(IDC_LINK_BROWSE)->IsWindowEnabled(), enabled);
      // Setting the text from code works on a disabled field too, so OK hands this link back in
      // both rows.
      dialog.SetDlgItemText(IDC_LINK_TARGET, L"/cases/contract.pdf");
      mfctest::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strName, CString(L"Contract"));
    EXPECT_EQ(dialog.m_strLink, CString(L"/cases/contract.pdf"));
  }
}

TEST_F(LinkDialog, BrowseStartsInTheRememberedFolderAndRemembersTheChosenOne) {
  ui::ScriptedFileDialog files;
  // The two choices are used up in order, one for each run below.
  files.Choose(L"/exhibits/photos/scene.png");
  files.Choose(L"/exhibits/mail/letter.eml");
  CAddEditLinkDialog dialog(L"Add Link");
  for (int run = 0; run < 2; ++run) {
    mfctest::RunModal(dialog, [&] {
      mfctest::Click(dialog, IDC_LINK_BROWSE);
      mfctest::Click(dialog, IDOK);
    });
  }
  ASSERT_EQ(files.Requests().size(), 2u);
  EXPECT_EQ(files.Requests()[0].folder, L"");
  // The remembered folder is the chosen path up to and including its last slash:
  // "/exhibits/photos/scene.png" gives "/exhibits/photos/".
  EXPECT_EQ(files.Requests()[1].folder, L"/exhibits/photos/");
  EXPECT_EQ(files.Requests()[0].title, L"Add attachments");
  EXPECT_EQ(files.Requests()[0].flags & OFN_HIDEREADONLY, OFN_HIDEREADONLY);
  EXPECT_EQ(dialog.m_strLink, CString(L"/exhibits/mail/letter.eml"));
  EXPECT_EQ(GetAttachmentsFolder(), CString(L"/exhibits/mail/"));
}

}  // namespace
