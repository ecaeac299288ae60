// The temporary work folder from the environment, its unique names and the registry of temporary files.
#include "app/shell/temp_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"

namespace {

using testing_support::ScopedEnvironment;
using testing_support::ScratchFolder;
namespace fs = std::filesystem;

// Uses lstat, so a link gives its own mode and not that of the folder it points to. For a path
// that cannot be read the struct stays zeroed and the result is 0, which fails a comparison with
// 0700. The mask keeps the permission bits with the sticky and set-id bits and drops the file
// type.
mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status.st_mode & 07777;
}

class TempFilesTest : public testing::Test {
 protected:
  // Only the named variables are set; the others of the four are unset.
  void Use(std::optional<std::string> temp, std::optional<std::string> tmp, std::optional<std::string> tmpdir) {
    m_environment.Set("TEMP", temp);
    m_environment.Set("TMP", tmp);
    // Cleared in each case, so a value from the environment the tests run in cannot supply a
    // candidate.
    m_environment.Set("TEMPORARY", std::nullopt);
    m_environment.Set("TMPDIR", tmpdir);
  }
  // Asking for the work folder also makes it: the tests below look at its mode straight after this
  // call.
  std::string Work() const { return text::ToUtf8(GetTempWorkFolder().str()); }

  ScratchFolder m_folder;
  ScopedEnvironment m_environment;
};

TEST_F(TempFilesTest, TheWorkFolderComesFromTheFirstUsableCandidate) {
  const fs::path a = m_folder.Native("a"), b = m_folder.Native("b"), shared = m_folder.Native("shared");
  fs::create_directories(a);
  fs::create_directories(b);
  fs::create_directories(shared);
  // Open to all with the sticky bit, the way a system's /tmp is set up. In such a folder the
  // product folder's name carries the user id, so that users do not meet in one folder.
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const std::string uid = std::to_string(::getuid());
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::optional<std::string> temp, tmp, tmpdir;
    std::string expected;
  };
  // The cases run in this order over the same folders a and b. The first leaves a real product
  // folder in a, which the last two must clear away before they put a link there.
  const Case cases[] = {
      {"TEMP names a missing folder, TMP an existing one", [] {}, m_folder.Native("missing").string(), a.string(),
       std::nullopt, (a / "Brackwell/Vuruzudo").string()},
      {"none of the three is set: TMPDIR", [] {}, std::nullopt, std::nullopt, b.string(),
       (b / "Brackwell/Vuruzudo").string()},
      {"a folder all users share gets the user's own product folder", [] {}, shared.string(), std::nullopt,
       std::nullopt, (shared / ("Brackwell-" + uid) / "Vuruzudo").string()},
      {"a product folder that is a link is refused",
       [&] {
         fs::remove_all(a / "Brackwell");
         fs::create_directory_symlink(b, a / "Brackwell");
       },
       a.string(), std::nullopt, b.string(), (b / "Brackwell/Vuruzudo").string()},
      {"a work folder that is a link is refused",
       [&] {
         // The product folder is still the link to b from the case before. remove_all deletes the
         // link and does not follow it, so b keeps its contents.
         fs::remove_all(a / "Brackwell");
         fs::create_directories(a / "Brackwell");
         fs::create_directory_symlink(b, a / "Brackwell/Vuruzudo");
       },
       a.string(), std::nullopt, b.string(), (b / "Brackwell/Vuruzudo").string()},
  };
  for (const Case& c : cases) {
    c.arrange();
    Use(c.temp, c.tmp, c.tmpdir);
    EXPECT_EQ(Work(), c.expected) << c.what;
    // Both levels must be closed to others, the work folder and the product folder above it. As
    // the mode is read without following links, a link in place of the folder would not pass as
    // one.
    EXPECT_EQ(ModeOf(c.expected), 0700u) << c.what;
    EXPECT_EQ(ModeOf(fs::path(c.expected).parent_path()), 0700u) << c.what;
  }
}

TEST_F(TempFilesTest, AWorkFolderOfSomeoneElseIsRefused) {
  const fs::path a = m_folder.Native("a"), b = m_folder.Native("b");
  fs::create_directories(a / "Brackwell/Vuruzudo");
  fs::create_directories(b);
  // Giving a folder to another owner takes privileges that an ordinary user lacks, so the test is
  // skipped for such a user.
  if (::chown((a / "Brackwell/Vuruzudo").c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give a folder away";
  Use(a.string(), b.string(), std::nullopt);
  EXPECT_EQ(Work(), (b / "Brackwell/Vuruzudo").string());
}

TEST_F(TempFilesTest, AnOpenProductFolderOfTheUsersOwnIsClosed) {
  fs::create_directories(m_folder.Native("Brackwell"));
  // These bits make 0774. A folder of the user's own with too wide a mode is narrowed to 0700 and
  // used, where a link or a stranger's folder is passed over for the next candidate.
  fs::permissions(m_folder.Native("Brackwell"), fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read);
  Use(m_folder.path().string(), std::nullopt, std::nullopt);
  EXPECT_EQ(Work(), m_folder.Native("Brackwell/Vuruzudo").string());
  EXPECT_EQ(ModeOf(m_folder.Native("Brackwell")), 0700u);
}

TEST_F(TempFilesTest, UniqueNamesHaveOneFormAndRunOutAfter99) {
  Use(m_folder.path().string(), std::nullopt, std::nullopt);
  const std::regex form(Work() + "/kcx[0-9a-f]+\\.kcxp");
  EXPECT_TRUE(std::regex_match(text::ToUtf8(GetUniqueTempFileName(L".kcxp", false).str()), form));
  // The extension may come with or without its dot; both give one dot in the name.
  EXPECT_TRUE(std::regex_match(text::ToUtf8(GetUniqueTempFileName(L"kcxp", false).str()), form));
  EXPECT_TRUE(std::regex_match(text::ToUtf8(GetUniqueTempFolderName(L"pkg", false).str()),
                               std::regex(Work() + "/pkg[0-9a-f]+")));
  // Every name of this second and the next few is taken.
  const auto now = static_cast<unsigned>(std::time(nullptr));
  // Three seconds are filled, 297 files in all, so the call below still meets taken names if the
  // clock moves on meanwhile. A name is the second and then the index, both in hex without
  // padding: second 0x65000000 with index 10 gives kcx65000000a.kcxp, and the last index, 98, ends
  // in 62.
  for (unsigned second = now; second < now + 3; ++second) {
    for (unsigned i = 0; i < 99; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "/kcx%x%x.kcxp", second, i);
      std::ofstream(Work() + name);
    }
  }
  // With each number tried and taken, the result is an empty string and not a name already in use.
  EXPECT_EQ(GetUniqueTempFileName(L"kcxp", true), CString());
}

TEST_F(TempFilesTest, RegisteredFilesAndFoldersAreDeletedDeepestFirst) {
  const fs::path folder = m_folder.Native("Package"), inner = folder / "Inner", file = inner / "event.txt";
  fs::create_directories(inner);
  std::ofstream(file) << "x";
  // The outer folder is registered first and the file in it later. Deleted in that order, the
  // folder would not be empty yet, so the registry has to sort the deeper paths first.
  RegisterTempFile(text::FromUtf8(folder.string()).c_str());
  ARRAY<CString> later;
  later.Insert(CString(text::FromUtf8(inner.string())));
  later.Insert(CString(text::FromUtf8(file.string())));
  // A registered path that does not exist must not keep the others from being deleted.
  later.Insert(CString(text::FromUtf8(m_folder.Native("never made").string())));
  RegisterTempFiles(later);
  DeleteRegisteredTempFiles();
  EXPECT_FALSE(fs::exists(folder));
  // The registry is empty again: a folder made anew under the name stays.
  fs::create_directories(folder);
  DeleteRegisteredTempFiles();
  EXPECT_TRUE(fs::exists(folder));
}

// A document unpacked for opening outlives the reset of that open and goes with the next one; the
// others registered go at once.
TEST_F(TempFilesTest, FilesKeptThroughAResetGoWithTheNextOne) {
  const fs::path folder = m_folder.Native("Unpacked"), document = folder / "doc.kcxp", other = m_folder.Native("other.txt");
  fs::create_directories(folder);
  std::ofstream(document) << "main";
  std::ofstream(other) << "other";
  RegisterTempFile(text::FromUtf8(other.string()).c_str());
  ARRAY<CString> unpacked;
  unpacked.Insert(CString(text::FromUtf8(document.string())));
  unpacked.Insert(CString(text::FromUtf8(folder.string())));
  RegisterTempFiles(unpacked);
  {
    // While this object lives, a reset passes over the paths in the list it was given; other.txt
    // is not among them and goes.
    const TempFilesKeptThroughReset kept(unpacked);
    DeleteRegisteredTempFiles();
    EXPECT_TRUE(fs::exists(document));
    EXPECT_FALSE(fs::exists(other));
  }
  // The end of the keeping deletes nothing by itself. The paths are still registered, so the next
  // reset takes the document and then its folder.
  EXPECT_TRUE(fs::exists(document));
  DeleteRegisteredTempFiles();
  EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
