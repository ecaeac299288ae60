// Creating folder paths and mapping file names into the product's folders.
#include "utility/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cwchar>
#include <filesystem>
#include <string>

#include "platform/text/encoding.h"
#include "platform/win/types.h"
#include "tests/support/user_folders.h"

namespace {

using testing_support::UserFolders;

std::wstring Wide(const std::filesystem::path& path) { return text::FromUtf8(path.string()); }

// The map must answer true even where it leaves the path unchanged, so true does not mean that the
// path was moved into the product's folder.
std::wstring Mapped(bool (*map)(const wchar_t*, wchar_t*), const std::wstring& path) {
  wchar_t out[MAX_PATH] = L"";
  EXPECT_TRUE(map(path.c_str(), out));
  return out;
}

// The limit counts levels from the root, including those of the scratch folder that exist already.
// Deeper levels are dropped without any report.
TEST(CreateDirectoryPathTest, CreatesThirtyLevelsOfAPathWithThirtyFive) {
  UserFolders user;
  std::wstring path = Wide(user.Scratch().path());
  std::filesystem::path thirty = user.Scratch().path();
  // Iterating a path yields the root "/" as an element of its own, which is no level: "/tmp/x" has
  // three elements but two levels.
  const size_t existing = std::distance(thirty.begin(), thirty.end()) - 1;  // the levels of the scratch folder
  for (int level = 1; level <= 35; ++level) {
    path += L"\\" + std::to_wstring(level);
    // With two existing levels, 1 to 28 are expected to be created, and 31 - 2 = 29 is the first
    // that must be missing.
    if (existing + level <= 30) thirty /= std::to_string(level);
  }
  CreateDirectoryPath((path + L"\\file.txt").c_str());
  EXPECT_TRUE(std::filesystem::is_directory(thirty));
  EXPECT_FALSE(std::filesystem::exists(thirty / std::to_string(31 - existing)));
  struct stat status {};
  ASSERT_EQ(::stat(thirty.c_str(), &status), 0);
  // New folders are open to their owner only.
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(CreateDirectoryPathTest, TakesTheFolderPartOnly) {
  UserFolders user;
  const std::filesystem::path base = user.Scratch().path();
  CreateDirectoryPath(Wide(base / "a/b/name.ext").c_str());
  // The trailing separator makes "d" a folder. Without it "d" would be taken for the file name and
  // not be created, like "name.ext" above.
  CreateDirectoryPath(Wide(base / "c/d/").c_str());
  EXPECT_TRUE(std::filesystem::is_directory(base / "a/b"));
  EXPECT_FALSE(std::filesystem::exists(base / "a/b/name.ext"));
  EXPECT_TRUE(std::filesystem::is_directory(base / "c/d"));
}

TEST(BuildPathInFolderTest, JoinsTheBaseTheSubfoldersAndTheFileName) {
  struct Case {
    const wchar_t *source, *first, *second, *base;
    int length;
    const wchar_t* expected;
  };
  // A null or empty subfolder is skipped, a separator at the end of the base is not doubled, and
  // an empty source leaves the folder with a trailing "/". The length includes the terminator: 10
  // leaves nine characters, "/b/x/y/lo".
  const Case cases[] = {
      {L"C:\\Program Files\\VKEP\\Vuruzudo.INI", L"Brackwell", L"VKEP", L"/home/u/.config", 260,
       L"/home/u/.config/Brackwell/VKEP/Vuruzudo.INI"},
      {L"name.txt", nullptr, L"", L"/base/", 260, L"/base/name.txt"},
      {L"", L"One", nullptr, L"\\base", 260, L"/base/One/"},
      {L"a/b/long-name.txt", L"x", L"y", L"/b", 10, L"/b/x/y/lo"},
  };
  for (const Case& c : cases) {
    wchar_t out[MAX_PATH] = L"";
    EXPECT_EQ(BuildPathInFolder(c.source, c.first, c.second, c.base, out, c.length), out);
    EXPECT_STREQ(out, c.expected) << c.source;
  }
}

// The path comes back with "/" separators and no trailing one. A missing level or too little room
// makes the call fail without writing to the buffer.
TEST(GetLongPathFormTest, AnswersAnExistingPathAsGivenAndFailsOnAMissingLevel) {
  UserFolders user;
  std::filesystem::create_directories(user.Scratch().path() / "Some Folder/inner");
  const std::wstring given = Wide(user.Scratch().path()) + L"\\Some Folder\\inner\\";
  wchar_t out[MAX_PATH] = L"untouched";
  ASSERT_TRUE(GetLongPathForm(given.c_str(), out, MAX_PATH));
  EXPECT_EQ(std::wstring(out), Wide(user.Scratch().path() / "Some Folder/inner"));
  // The successful call has filled the buffer, so the mark is set again for the two failures.
  std::wcscpy(out, L"untouched");
  EXPECT_FALSE(GetLongPathForm((Wide(user.Scratch().path()) + L"/missing/inner").c_str(), out, MAX_PATH));
  EXPECT_FALSE(GetLongPathForm(given.c_str(), out, 5));
  EXPECT_STREQ(out, L"untouched");
}

TEST(MapToFolderTest, MapsIntoTheProductFolderUnlessAlreadyBelowTheShellFolder) {
  UserFolders user;
  const std::wstring product = Wide(user.Config()) + L"/Brackwell/VKEP/";
  EXPECT_EQ(Mapped(MapToUserDataFolder, L""), product);
  EXPECT_EQ(Mapped(MapToUserDataFolder, L"/opt/vuruzudo/Vuruzudo.INI"), product + L"Vuruzudo.INI");
  // Being anywhere below the shell folder is enough to be left alone, even outside the product's
  // own folder.
  const std::wstring below = Wide(user.Config()) + L"/Elsewhere/CONTROL_FILE";
  EXPECT_EQ(Mapped(MapToUserDataFolder, below), below);
  EXPECT_EQ(Mapped(MapToCommonDataFolder, L"shared.dat"), Wide(user.Scratch().path() / "etc/xdg/Brackwell/VKEP/shared.dat"));
  // The mapping may write over its own input.
  wchar_t same[MAX_PATH] = L"x\\y\\journal.tlj";
  // The file name has to be taken from the input before the output is written, as both are the
  // same buffer here.
  EXPECT_TRUE(MapToUserDataFolder(same, same));
  EXPECT_EQ(std::wstring(same), product + L"journal.tlj");
  // Without a shell folder the path stays as it is.
  user.Environment().Set("HOME", std::nullopt);
  // Either variable alone would still lead to a configuration folder, so both have to go.
  user.Environment().Set("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(Mapped(MapToUserDataFolder, L"C:\\x\\Vuruzudo.INI"), L"C:\\x\\Vuruzudo.INI");
}

// TEMP wins over TMP, and the folder of TMP is not even created while TEMP is set. Two levels of
// the TEMP path are missing, so the whole chain must be made, not just the last folder.
TEST(MapToTempDataFolderTest, CreatesAMissingTempFolderAndTheProductFolders) {
  UserFolders user;
  const std::filesystem::path temp = user.Scratch().path() / "no such/temp";
  user.Environment().Set("TMP", (user.Scratch().path() / "other").string());
  user.Environment().Set("TEMP", temp.string());
  EXPECT_EQ(Mapped(MapToTempDataFolder, L"undoredo_0000.tlj"), Wide(temp / "Brackwell/VKEP/undoredo_0000.tlj"));
  EXPECT_TRUE(std::filesystem::is_directory(temp / "Brackwell/VKEP"));
  EXPECT_FALSE(std::filesystem::exists(user.Scratch().path() / "other"));
  user.Environment().Set("TEMP", std::nullopt);
  EXPECT_EQ(Mapped(MapToTempDataFolder, L"a.tlj"), Wide(user.Scratch().path() / "other/Brackwell/VKEP/a.tlj"));
}

// Relies on UserFolders leaving both variables unset. Callers that want to write there must create
// the folders themselves, unlike with TEMP or TMP.
TEST(MapToTempDataFolderTest, WithoutTempOrTmpMapsBelowLocalApplicationData) {
  UserFolders user;
  const std::filesystem::path local = user.Home() / ".local/share/Brackwell/VKEP";
  EXPECT_EQ(Mapped(MapToTempDataFolder, L"undoredo_0001.tlj"), Wide(local / "undoredo_0001.tlj"));
  EXPECT_FALSE(std::filesystem::exists(local));  // nothing is created on this road
}

}  // namespace
