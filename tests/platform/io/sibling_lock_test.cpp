// The lock of a file: held in the user's runtime folder, never beside the file, and the same lock for
// every spelling of the file's path.
#include "platform/io/sibling_lock.h"

#include <sys/file.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

TEST(SiblingLock, OneFileHasOneLockHoweverItsPathIsWrittenAndNoneLiesBesideIt) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.path() / "cases");
  folder.Put("cases/Desktop.ini", "[x]\r\n");
  // The link gives the same file a second path with different text, which a lock named after the
  // unresolved path would miss.
  std::filesystem::create_directory_symlink(folder.path() / "cases", folder.path() / "linked");
  const std::string file = (folder.path() / "cases" / "Desktop.ini").string();
  // Held until the end of the test, so every attempt below meets a lock that is taken.
  const io::SiblingLock held(file, LOCK_EX);
  ASSERT_TRUE(held.Held());
  for (const std::string& other : {file, (folder.path() / "cases" / "." / "Desktop.ini").string(),
                                   (folder.path() / "linked" / "Desktop.ini").string()}) {
    SCOPED_TRACE(other);
    // LOCK_NB is essential: a waiting attempt would hang, because the holder is this very test.
    EXPECT_FALSE(io::SiblingLock(other, LOCK_EX | LOCK_NB).Held()) << "the file is held";
  }
  // The lock belongs to one file and not to its folder, and the file need not exist to be locked.
  EXPECT_TRUE(io::SiblingLock((folder.path() / "cases" / "Other.ini").string(), LOCK_EX | LOCK_NB).Held())
      << "another file in the folder";
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "cases")) {
    EXPECT_EQ(entry.path().filename(), "Desktop.ini");
    ++entries;
  }
  EXPECT_EQ(entries, 1u) << "no lock file among the user's files";
}

TEST(SiblingLock, TheLockGoesWithItsHolder) {
  ScratchFolder folder;
  const std::string file = (folder.path() / "options.INI").string();
  { const io::SiblingLock held(file, LOCK_EX); }
  // The block above has ended and destroyed the holder, so an attempt that does not wait succeeds.
  // Without LOCK_NB, a lock left behind would hang the test instead of failing it.
  EXPECT_TRUE(io::SiblingLock(file, LOCK_EX | LOCK_NB).Held());
}

}  // namespace
