// The user's folders and data files: the INI files made once, the keys of folders and files kept in the
// program's INI file, and the program's folders below the documents folder.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/resources/program_resources.h"
#include "app/shell/data_files.h"
#include "app/shell/program_folders.h"
#include "app/shell/user_folders.h"
#include "platform/text/encoding.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes as stored, so a test can compare line ends too. A file that cannot be opened
// reads as an empty string.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path Native(const CString& path) { return fs::path(text::ToUtf8(path.str())); }

class UserFilesTest : public testing::Test {
 protected:
  fs::path DataFolder() const { return m_home.Config() / "Brackwell/VKEP"; }

  testing_support::UserFolders m_home;
};

TEST_F(UserFilesTest, AnIniFileIsMadeOnceAndKeepsWhatItHolds) {
  // Appending an empty part gives the expected path a trailing separator, which the folder comes
  // with; as paths, the two forms do not compare equal.
  EXPECT_EQ(Native(GetUserDataFolder()), DataFolder() / "");
  const CString path = GetIniFilePath(L"Test");
  ASSERT_EQ(Native(path), DataFolder() / "Test.INI");
  EXPECT_EQ(Read(Native(path)), "");
  std::ofstream(Native(path)) << "[APP]\r\nKEY=1\r\n";
  // A second request for the same name returns the same path and must not empty the file that is
  // now there.
  EXPECT_EQ(GetIniFilePath(L"Test"), path);
  EXPECT_EQ(Read(Native(path)), "[APP]\r\nKEY=1\r\n");
}

TEST_F(UserFilesTest, StoredFoldersAndFilesThatAreGoneReadAsTheirDefaults) {
  const fs::path tiles = m_home.Scratch().Native("My Tiles"), last = m_home.Scratch().Native("case.kcxp");
  fs::create_directories(tiles);
  std::ofstream(last) << "document";
  WriteTilesFolder(text::FromUtf8(tiles.string()).c_str());
  WriteLastUsedFile(text::FromUtf8(last.string()).c_str());
  EXPECT_EQ(Native(ReadTilesFolder()), tiles);
  EXPECT_EQ(Native(GetLastUsedFile()), last);
  // Both paths were just read back while they existed. Once they are gone from the disk, the tiles
  // folder falls back to the program's own and the last used file to an empty string.
  fs::remove_all(tiles);
  fs::remove(last);
  EXPECT_EQ(ReadTilesFolder(), GetProgramTilesFolder());
  EXPECT_EQ(GetLastUsedFile(), CString());
}

TEST_F(UserFilesTest, WithoutADocumentsFolderNothingIsMade) {
  // Without HOME no documents folder can be found. The folders below it then come back empty too,
  // instead of being made at some path without a root.
  m_home.Environment().Set("HOME", std::nullopt);
  EXPECT_EQ(GetDocumentsFolder(), CString());
  EXPECT_EQ(GetUserThemesFolder(), CString());
  EXPECT_EQ(GetCategoriesFolder(), CString());
  EXPECT_EQ(GetPicturesFolder(), CString());
  EXPECT_FALSE(fs::exists(m_home.Home() / "My Vuvazovas"));
}

TEST_F(UserFilesTest, TheDocumentsFolderGetsItsFoldersAndItsSettingsOnce) {
  yarnlog::RegisterProgramResources();
  const fs::path documents = m_home.Home() / "Documents";
  fs::create_directories(documents);
  fs::create_directories(m_home.Home() / "Pictures");
  EXPECT_EQ(Native(GetPicturesFolder()), m_home.Home() / "Pictures");
  // With false the folder is only looked for: it does not exist yet, so the result is empty. The
  // request for the themes folder below then makes it, together with its settings file.
  EXPECT_EQ(GetMyVuvazovasFolder(false), CString());
  EXPECT_EQ(Native(GetUserThemesFolder()), documents / "My Vuvazovas/Themes");
  EXPECT_EQ(Native(GetCategoriesFolder()), documents / "My Vuvazovas/Categories");
  const fs::path settings = documents / "My Vuvazovas/Desktop.ini";
  // The whole file is compared, with its line ends and the order of its keys; the icon is taken
  // from the path of the running program.
  EXPECT_EQ(Read(settings), "[.ShellClassInfo]\r\nConfirmFileOp=0\r\nNoSharing=1\r\nIconFile=" +
                                text::ToUtf8(GetProgramExePath().str()) +
                                "\r\nInfoTip=Kestrane Documents.\r\nIconIndex=-362\r\n");
  fs::remove(settings);
  GetMyVuvazovasFolder(true);
  EXPECT_FALSE(fs::exists(settings));  // only the first call of the process writes them
}

}  // namespace
