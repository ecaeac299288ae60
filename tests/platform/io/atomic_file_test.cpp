// Atomic saves: the target changes only on commit, keeps its permissions, and may refuse to replace.
#include "platform/io/atomic_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

// Keeps only the permission bits and drops the file type. The status starts zeroed, so a missing
// file gives 0, which no case expects.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Counts the regular files directly in the folder, which reveals a temporary file left beside the
// target.
size_t FileCount(const ScratchFolder& folder) {
  size_t n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) n += entry.is_regular_file();
  return n;
}

// The text may still be in the stream's buffer afterwards, so a commit has to bring it to the file
// as well.
void Save(io::AtomicFile& file, const char* text) { std::fputs(text, file.file()); }

TEST(AtomicFileTest, TheTargetChangesOnlyOnCommit) {
  ScratchFolder folder;
  folder.Put("a.txt", "old");
  {
    // Going out of scope without Commit gives the save up: the old text stays and no extra file
    // remains.
    io::AtomicFile file(folder.Wide("a.txt").c_str());
    ASSERT_NE(file.file(), nullptr);
    Save(file, "new");
    EXPECT_EQ(folder.Get("a.txt"), "old");
  }  // abandoned
  EXPECT_EQ(folder.Get("a.txt"), "old");
  EXPECT_EQ(FileCount(folder), 1u);
  io::AtomicFile file(folder.Wide("a.txt").c_str());
  Save(file, "new");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(folder.Get("a.txt"), "new");
  EXPECT_EQ(FileCount(folder), 1u);
}

TEST(AtomicFileTest, PermissionsOfTheReplacedFileOrOfANewOne) {
  ScratchFolder folder;
  folder.Put("shared.txt", "old");
  ::chmod(folder.Native("shared.txt").c_str(), 0640);
  // The mask belongs to the whole process, so it is fixed for the test and put back at the end. A
  // new file gets 0666 without 022, which is 0644; the replaced one keeps its 0640.
  const mode_t mask = ::umask(022);
  struct Case {
    const char* name;
    mode_t expected;
  };
  for (const Case& c : {Case{"shared.txt", 0640}, Case{"fresh.txt", 0644}}) {
    SCOPED_TRACE(c.name);
    io::AtomicFile file(folder.Wide(c.name).c_str());
    Save(file, "x");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ModeOf(folder.Native(c.name)), c.expected);
  }
  ::umask(mask);
}

TEST(AtomicFileTest, NoReplaceRefusesAnExistingTarget) {
  ScratchFolder folder;
  folder.Put("taken.txt", "old");
  io::AtomicFile file(folder.Wide("taken.txt").c_str(), io::AtomicFile::Mode::kNoReplace);
  Save(file, "new");
  EXPECT_FALSE(file.Commit());
  // Read straight after Commit, before another call can change errno.
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(folder.Get("taken.txt"), "old");
  EXPECT_EQ(FileCount(folder), 1u);
  // The target's name is free here; the rename fails because there is nothing to rename.
  EXPECT_FALSE(io::RenameNoReplace(folder.Native("missing").string(), folder.Native("other").string()));
}

TEST(AtomicFileTest, AFolderThatCannotBeWrittenIsReportedAtOnce) {
  io::AtomicFile file(L"/nonexistent-folder/a.txt");
  // A constructor returns nothing, so a failed opening shows as a null stream with the reason in
  // errno. Commit may still be called and reports failure.
  EXPECT_EQ(file.file(), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(file.Commit());
}

}  // namespace
