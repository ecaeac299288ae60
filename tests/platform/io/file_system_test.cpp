// File-system status, deletion, error texts and the temporary folder.
#include "platform/io/file_system.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

TEST(FileSystem, StatusOfFilesAndFolders) {
  ScratchFolder folder;
  folder.Put("five.bin", "12345");
  struct _stat64i32 status {};
  ASSERT_EQ(_wstat64i32(folder.Wide("five.bin").c_str(), &status), 0);
  // The mode holds both type and permissions, so the type bits are masked out before comparing.
  EXPECT_EQ(status.st_mode & _S_IFMT, _S_IFREG);
  EXPECT_EQ(status.st_size, 5);
  // A stored path with backslashes finds the same folder.
  std::wstring backslashed = text::FromUtf8(folder.path().string());
  // Turns every separator round, so the path works only if the call itself converts backslashes.
  for (wchar_t& c : backslashed) if (c == L'/') c = L'\\';
  ASSERT_EQ(_wstat64i32(backslashed.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & _S_IFMT, _S_IFDIR);
  EXPECT_EQ(_wstat64i32(folder.Wide("missing").c_str(), &status), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(FileSystem, DeletingFilesFoldersAndTrees) {
  ScratchFolder folder;
  folder.Put("file", "x");
  std::filesystem::create_directories(folder.Native("tree/inner"));
  folder.Put("tree/inner/leaf", "y");
  std::filesystem::create_directory(folder.Native("outside"));
  folder.Put("outside/kept", "z");
  // The link leads out of the tree to a folder with a file in it, so a deletion that followed
  // links would take that file too.
  std::filesystem::create_directory_symlink(folder.Native("outside"), folder.Native("tree/link"));

  EXPECT_EQ(_wunlink(folder.Wide("file").c_str()), 0);
  // Deleting the same file again must fail, which also shows that the first call removed it.
  EXPECT_EQ(_wunlink(folder.Wide("file").c_str()), -1);
  EXPECT_EQ(errno, ENOENT);

  EXPECT_EQ(RemoveDirectoryW(folder.Wide("tree").c_str()), FALSE);  // not empty
  EXPECT_EQ(errno, ENOTEMPTY);
  // DeleteTree returns the error number itself, 0 for success, unlike the two calls above, which
  // give -1 or FALSE and leave the reason in errno.
  EXPECT_EQ(io::DeleteTree(folder.Wide("tree").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Native("tree")));
  EXPECT_EQ(folder.Get("outside/kept"), "z");  // the link was removed, not followed
  EXPECT_EQ(io::DeleteTree(folder.Wide("tree").c_str()), ENOENT);
}

TEST(FileSystem, ErrorTexts) {
  EXPECT_STREQ(_wcserror(ENOENT), L"No such file or directory");
  EXPECT_STREQ(_wcserror(ENOSPC), L"No space left on device");
}

class TempFolderTest : public testing::Test {
 protected:
  // Clears the four variables so that the machine's own settings can't decide the result. Each
  // value is copied into a string before unsetenv, as the pointer from getenv may not outlast it,
  // and an unset variable is kept apart from an empty one.
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  // Puts back what was there, and removes variables that were not set before, so later tests in
  // the process see the old environment.
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }
  static constexpr const char* kNames[] = {"TEMP", "TMP", "TEMPORARY", "TMPDIR"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// TEMP names a missing folder and TMP is empty, so both are passed over and TEMPORARY wins before
// TMPDIR. As each usable one is removed the next takes its place, and with none left the answer is
// /tmp.
TEST_F(TempFolderTest, FirstVariableNamingAnExistingFolderWins) {
  ScratchFolder a, b;
  setenv("TEMP", (a.path() / "missing").c_str(), 1);
  setenv("TMP", "", 1);
  setenv("TEMPORARY", b.path().c_str(), 1);
  setenv("TMPDIR", a.path().c_str(), 1);
  EXPECT_EQ(io::TempFolder(), text::FromUtf8(b.path().string()));
  unsetenv("TEMPORARY");
  EXPECT_EQ(io::TempFolder(), text::FromUtf8(a.path().string()));
  unsetenv("TMPDIR");
  EXPECT_EQ(io::TempFolder(), L"/tmp");
}

}  // namespace
