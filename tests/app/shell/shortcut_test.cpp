// Shortcut files made, resolved, broken by a deleted target and made again.
#include "app/shell/shortcut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

// One link path goes through the whole cycle, so the later CreateShortcut must replace a shortcut
// that already exists and whose target is gone.
TEST(ShortcutTest, MadeResolvedBrokenAndMadeAgain) {
  ScratchFolder folder;
  folder.Put("Sample.kcx", "document");
  const std::wstring target = folder.Wide("Sample.kcx"), link = folder.Wide("Sample Vuvazovas.lnk");
  ASSERT_TRUE(CreateShortcut(target.c_str(), link.c_str(), L"Sample Vuvazovas"));
  wchar_t resolved[260] = L"";
  ASSERT_TRUE(ResolveShortcut(link.c_str(), resolved, 260));
  EXPECT_EQ(std::wstring(resolved), target);
  std::filesystem::remove(folder.Native("Sample.kcx"));
  // The buffer still holds the first result, so a marker text is put in to show that a failed
  // resolve writes nothing.
  wcscpy(resolved, L"untouched");
  EXPECT_FALSE(ResolveShortcut(link.c_str(), resolved, 260));
  EXPECT_STREQ(resolved, L"untouched");
  folder.Put("Moved.kcx", "document");
  // A null description is accepted as well as a text.
  ASSERT_TRUE(CreateShortcut(folder.Wide("Moved.kcx").c_str(), link.c_str(), nullptr));
  ASSERT_TRUE(ResolveShortcut(link.c_str(), resolved, 260));
  EXPECT_EQ(std::wstring(resolved), folder.Wide("Moved.kcx"));
}

TEST(ShortcutTest, FilesThatAreNoShortcutsAndShortBuffers) {
  ScratchFolder folder;
  folder.Put("plain.lnk", "not a link");
  std::filesystem::create_directory(folder.Native("folder.lnk"));
  // Room for seven characters and the terminator, which the last check of this test relies on.
  wchar_t resolved[8] = L"same";
  EXPECT_FALSE(ResolveShortcut(folder.Wide("plain.lnk").c_str(), resolved, 8));
  EXPECT_FALSE(ResolveShortcut(folder.Wide("missing.lnk").c_str(), resolved, 8));
  EXPECT_STREQ(resolved, L"same");
  // A folder already has the link's name: the call must fail and leave that folder standing.
  EXPECT_FALSE(CreateShortcut(folder.Wide("plain.lnk").c_str(), folder.Wide("folder.lnk").c_str(), L""));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Native("folder.lnk")));
  // "\" separates folders in the shortcut's name too; a long target is cut to the buffer.
  const std::wstring backslashed = folder.Wide("x.lnk");
  std::wstring windowsForm = backslashed;
  std::replace(windowsForm.begin(), windowsForm.end(), L'/', L'\\');
  ASSERT_TRUE(CreateShortcut(folder.Wide("plain.lnk").c_str(), windowsForm.c_str(), L""));
  // Made under the name with backslashes, the shortcut is found under the one with slashes, so
  // both spell one file.
  ASSERT_TRUE(ResolveShortcut(backslashed.c_str(), resolved, 8));
  EXPECT_EQ(std::wstring(resolved), folder.Wide("plain.lnk").substr(0, 7));
}

}  // namespace
