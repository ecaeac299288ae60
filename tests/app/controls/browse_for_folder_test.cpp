// The folder picker over the scripted dialog service: a chosen folder, Cancel, a typed folder that does
// not exist, and the texts kept to the buffer's size.
#include "app/controls/browse_for_folder.h"

#include <cwchar>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "tests/support/scratch_folder.h"

namespace {

// Runs the folder picker against scripted services, so no real dialog opens. Each test first
// queues the answers the picker will get, then calls BrowseForFolder and checks its result, the
// path buffer and the requests and message boxes that were recorded. The scratch folder supplies a
// path that exists, and the buffer starts with a marker text that shows whether a call wrote to
// it. Requests add up within a test, so their count also tells how often the picker opened.
class BrowseForFolderTest : public ::testing::Test {
 protected:
  std::wstring Folder() const { return text::FromUtf8(m_scratch.path().string()); }

  testing_support::ScratchFolder m_scratch;
  ui::ScriptedFileDialog m_dialogs;
  ui::ScriptedMessageBoxes m_boxes;
  wchar_t m_path[MAX_PATH] = L"unchanged";
};

TEST_F(BrowseForFolderTest, AChosenFolderFillsTheBufferAndCancelLeavesIt) {
  m_dialogs.Choose(Folder());
  EXPECT_TRUE(BrowseForFolder(L"Choose the documents folder", m_path, nullptr, L"/tmp", L"Folders"));
  EXPECT_EQ(std::wstring(m_path), Folder());
  ASSERT_EQ(m_dialogs.FolderRequests().size(), 1u);
  EXPECT_EQ(m_dialogs.FolderRequests()[0].title, L"Choose the documents folder");
  EXPECT_EQ(m_dialogs.FolderRequests()[0].caption, L"Folders");
  EXPECT_EQ(m_dialogs.FolderRequests()[0].folder, L"/tmp");

  // The first call filled the buffer, so the marker is put back to prove that Cancel writes
  // nothing.
  std::wcscpy(m_path, L"unchanged");
  m_dialogs.Cancel();
  EXPECT_FALSE(BrowseForFolder(L"Choose", m_path, nullptr, nullptr, nullptr));
  EXPECT_EQ(std::wstring(m_path), L"unchanged");
  EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(BrowseForFolderTest, AMissingFolderIsRefusedOnceAndThePickerOpensAgainOnIt) {
  const std::wstring missing = Folder() + L"/not there";
  m_dialogs.Choose(missing);
  // The second answer is needed because the refusal opens the picker again within the same call.
  m_dialogs.Choose(Folder());
  EXPECT_TRUE(BrowseForFolder(L"Choose", m_path, nullptr, nullptr, nullptr));
  EXPECT_EQ(std::wstring(m_path), Folder());
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"The folder you have seleced (" + missing +
                                         L") does not exist.\nPlease create the folder first or select one that "
                                         L"already exists.");
  EXPECT_EQ(m_boxes.Shown()[0].caption, L"");
  EXPECT_EQ(m_boxes.Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  ASSERT_EQ(m_dialogs.FolderRequests().size(), 2u);
  // The caller named no initial folder, so this path can only come from the refused answer.
  EXPECT_EQ(m_dialogs.FolderRequests()[1].folder, missing);
}

TEST_F(BrowseForFolderTest, TheCaptionAndInitialFolderKeep259Characters) {
  // 300 characters are more than a MAX_PATH buffer holds: 260 places less the closing null leave
  // 259.
  const std::wstring longText(300, L'x');
  m_dialogs.Cancel();
  EXPECT_FALSE(BrowseForFolder(L"Choose", m_path, nullptr, longText.c_str(), longText.c_str()));
  ASSERT_EQ(m_dialogs.FolderRequests().size(), 1u);
  EXPECT_EQ(m_dialogs.FolderRequests()[0].caption, std::wstring(259, L'x'));
  EXPECT_EQ(m_dialogs.FolderRequests()[0].folder, std::wstring(259, L'x'));
  // An empty answer is no folder, and no missing one either.
  m_dialogs.Choose(L"");
  EXPECT_FALSE(BrowseForFolder(L"Choose", m_path, nullptr, nullptr, nullptr));
  EXPECT_TRUE(m_boxes.Shown().empty());
}

}  // namespace
