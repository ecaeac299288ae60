// Choosing the undo journal's file: live journals of running instances are kept, stale ones removed.
#include "app/shell/journal_file.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"
#include "tests/support/holder_process.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HolderProcess;

// TEMP leads into the test's own scratch folder, so the journals GetJournalFilePath finds there
// are the ones the test has left.
class JournalFileTest : public testing::Test {
 protected:
  void SetUp() override {
    m_home.Environment().Set("TEMP", m_home.Scratch().Native("temp").string());
    fs::create_directories(Folder());
  }
  fs::path Folder() const { return m_home.Scratch().Native("temp/Brackwell/VKEP"); }
  // The number is padded to four digits: Journal(4) is undoredo_0004.tlj.
  fs::path Journal(int n) const {
    char name[32];
    std::snprintf(name, sizeof name, "undoredo_%04d.tlj", n);
    return Folder() / name;
  }
  // The unnamed stream closes at the end of the statement, so the journal is left with no holder
  // and counts as stale.
  void Leave(int n) const { std::ofstream(Journal(n)) << "stale"; }
  std::string Chosen() const { return text::ToUtf8(GetJournalFilePath().str()); }

  testing_support::UserFolders m_home;
};

TEST_F(JournalFileTest, AllFreeTakesTheFirstAndRemovesTheStaleOnesAfterIt) {
  Leave(0);
  Leave(1);
  Leave(2);
  Leave(4);  // after the first missing number: not looked at
  EXPECT_EQ(Chosen(), Journal(0).string());
  EXPECT_FALSE(fs::exists(Journal(0)));  // for the journal's own open to create
  EXPECT_FALSE(fs::exists(Journal(1)));
  EXPECT_FALSE(fs::exists(Journal(2)));
  // Number 3 is missing, so the walk ends there and 4 survives.
  EXPECT_TRUE(fs::exists(Journal(4)));
}

TEST_F(JournalFileTest, ALiveJournalIsNeitherTakenNorTouched) {
  std::ofstream(Journal(0)) << "live records";
  const std::wstring live = text::FromUtf8(Journal(0).string());
  HolderProcess instance([&] {
    FILE* file = _wfsopen(live.c_str(), L"r+b", _SH_DENYRW);  // as the journal's own open holds it
    return file != nullptr;
  });
  // Were journal 0 not held by now, it would count as stale and be chosen.
  ASSERT_TRUE(instance.opened());
  Leave(1);
  Leave(2);
  // Number 0 is held, so 1 is the first that can be taken, and 2 is removed as a stale one after
  // it.
  EXPECT_EQ(Chosen(), Journal(1).string());
  EXPECT_FALSE(fs::exists(Journal(2)));
  std::ifstream kept(Journal(0));
  std::string content;
  std::getline(kept, content);
  EXPECT_EQ(content, "live records");
}

TEST_F(JournalFileTest, NoFolderToWriteInGivesTheNameTheOpenWillFailOn) {
  // SetUp made this folder, and it must go before a file can take its name. With a plain file
  // there, no folder can be made below it.
  fs::remove_all(m_home.Scratch().Native("temp/Brackwell"));
  std::ofstream(m_home.Scratch().Native("temp/Brackwell")) << "a file where the folder should be";
  EXPECT_EQ(Chosen(), Journal(0).string());
  EXPECT_FALSE(fs::exists(Journal(0)));
}

}  // namespace
