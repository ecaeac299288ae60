// The linked-files menu: one item per file, named by its nickname (its path then the prompt) or by its
// path, and the chosen file opened or its failure told.
#include "app/mainwnd/run_attachments_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/icon_menu.h"
#include "app/grid/file_icon_cache.h"
#include "core/events/attachment.h"
#include "platform/proc/start_program.h"
#include "platform/ui/message_box.h"
#include "tests/support/scratch_folder.h"

namespace {

// Checks the menu built from a list of linked files and what follows when one of its items is
// chosen. The fixture holds two entries, one nicknamed and present on disk, one plain and absent
// from it. One test reads the ids and texts of the built menu; the other passes ids to the opener
// and counts program starts and message boxes.
class AttachmentsMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder.Put("notes.txt", "x");
    m_named.m_szPath = m_folder.Wide("notes.txt");
    m_named.m_szNickname = L"Notes";
    // This name is never put in the folder, so opening it has to fail; creating the file would
    // break the second test.
    m_plain.m_szPath = m_folder.Wide("gone.txt");
    m_list.Insert(&m_named);
    m_list.Insert(&m_plain);
  }

  testing_support::ScratchFolder m_folder;
  CAttachment m_named, m_plain;
  ARRAY<const CAttachment*> m_list;
};

TEST_F(AttachmentsMenu, EachFileIsAnItemNamedByItsNicknameAndPath) {
  CIconMenu menu;
  CFileIconCache icons;
  ASSERT_TRUE(BuildAttachmentsMenu(menu, nullptr, m_list, icons));
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  // Ids are the list index plus one, which leaves 0 free to mean that nothing was chosen.
  EXPECT_EQ(menu.GetMenuItemID(0), 1u);
  EXPECT_EQ(menu.GetMenuItemID(1), 2u);
  EXPECT_EQ(std::wstring(menu.GetMenuString(1).GetString()), L"Notes") << "the path is the item's prompt";
  EXPECT_EQ(std::wstring(menu.GetMenuString(2).GetString()), m_plain.m_szPath) << "no nickname: the path alone";
  menu.DestroyMenu();
}

TEST_F(AttachmentsMenu, TheChosenFileOpensAndAMissingOneIsTold) {
  proc::RecordedPrograms programs;
  ui::ScriptedMessageBoxes boxes;
  OpenChosenAttachment(1, nullptr, m_list);
  EXPECT_EQ(programs.Started().size(), 1u);
  EXPECT_TRUE(boxes.Shown().empty());

  OpenChosenAttachment(2, nullptr, m_list);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Cannot open the specified file");

  OpenChosenAttachment(0, nullptr, m_list);
  OpenChosenAttachment(3, nullptr, m_list);
  EXPECT_EQ(boxes.Shown().size(), 1u) << "no choice, or no such item, does nothing";
  EXPECT_EQ(programs.Started().size(), 1u);
}

}  // namespace
