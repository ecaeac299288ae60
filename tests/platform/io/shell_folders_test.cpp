// The shell folders: the XDG variables, user-dirs.dirs and the fallbacks of each.
#include "platform/io/shell_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text/encoding.h"
#include "tests/support/user_folders.h"

namespace {

using testing_support::UserFolders;

// Gives an empty string on failure, so a failed call cannot pass for a folder in the comparisons.
std::wstring Folder(int csidl) {
  wchar_t path[MAX_PATH] = L"untouched";
  return SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK ? path : L"";
}

std::wstring Wide(const std::filesystem::path& path) { return text::FromUtf8(path.string()); }

// The first three checks use the folders the fixture sets up; the rest change the variables one by
// one to reach each fallback.
TEST(ShellFoldersTest, ApplicationDataFoldersFollowTheXdgVariables) {
  UserFolders user;
  EXPECT_EQ(Folder(CSIDL_APPDATA), Wide(user.Config()));
  EXPECT_EQ(Folder(CSIDL_LOCAL_APPDATA), Wide(user.Home() / ".local/share"));
  EXPECT_EQ(Folder(CSIDL_COMMON_APPDATA), Wide(user.Scratch().path() / "etc/xdg"));
  user.Environment().Set("XDG_CONFIG_HOME", std::nullopt);
  // A relative path in an XDG variable counts as unset, so the folder below is again the default
  // under the home folder.
  user.Environment().Set("XDG_DATA_HOME", "relative/ignored");
  // Only the first folder of the list is used, and its trailing slash is dropped.
  user.Environment().Set("XDG_CONFIG_DIRS", "/first/xdg/:/second");
  EXPECT_EQ(Folder(CSIDL_APPDATA), Wide(user.Home() / ".config"));
  EXPECT_EQ(Folder(CSIDL_LOCAL_APPDATA), Wide(user.Home() / ".local/share"));
  EXPECT_EQ(Folder(CSIDL_COMMON_APPDATA), L"/first/xdg");
  user.Environment().Set("XDG_CONFIG_DIRS", std::nullopt);
  EXPECT_EQ(Folder(CSIDL_COMMON_APPDATA), L"/etc/xdg");
}

// Each step adds a source that outranks the one before, so the order of the steps matters: home
// alone, then an existing Documents folder, then the entry in user-dirs.dirs.
TEST(ShellFoldersTest, DocumentsComeFromUserDirsThenTheUsualFolderThenHome) {
  UserFolders user;
  EXPECT_EQ(Folder(CSIDL_PERSONAL), Wide(user.Home()));
  std::filesystem::create_directories(user.Home() / "Documents");
  EXPECT_EQ(Folder(CSIDL_PERSONAL), Wide(user.Home() / "Documents"));
  std::ofstream(user.Config() / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                  << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"
                                                  << "XDG_PICTURES_DIR=\"/srv/pictures\"\n";
  // The entry wins although Documents exists and Papers was never created.
  EXPECT_EQ(Folder(CSIDL_PERSONAL), Wide(user.Home() / "Papers"));
  EXPECT_EQ(Folder(CSIDL_MYPICTURES), L"/srv/pictures");
}

TEST(ShellFoldersTest, UnknownNumbersAndMissingHomesFailLeavingTheBuffer) {
  UserFolders user;
  user.Environment().Set("HOME", std::nullopt);
  user.Environment().Set("XDG_CONFIG_HOME", std::nullopt);
  wchar_t path[MAX_PATH] = L"untouched";
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), E_FAIL);
  EXPECT_EQ(SHGetFolderPathW(nullptr, 36, nullptr, SHGFP_TYPE_CURRENT, path), E_FAIL);
  // With its slash the path has MAX_PATH + 1 characters, too long for the buffer even without the
  // terminating zero. It must fail, not be cut short.
  user.Environment().Set("XDG_CONFIG_HOME", "/" + std::string(MAX_PATH, 'a'));
  EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), E_FAIL);
  // One check at the end covers all the calls above, since a write by any of them would still
  // show.
  EXPECT_STREQ(path, L"untouched");
}

}  // namespace
