// The crash log's folder, its number, and its creation where someone else may have put a file first.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "libs/faultaid/crash_log_file.h"
#include "platform/text/encoding.h"
#include "tests/libs/faultaid/temp_variables.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

// path.string() comes back without a trailing slash while CrashLogFolder is expected to end in
// one, so "/x/tmp" is compared as "/x/tmp/".
std::string Folder(const std::filesystem::path& path) { return path.string() + "/"; }

// Each row names the first variable whose folder can be used. A value that is missing, empty, a
// plain file or too long is passed over, not reported, and the search goes on to the next
// variable.
TEST(CrashLogFolder, FallsBackThroughTheTemporaryVariablesToTmp) {
  ScratchFolder root;
  for (const char* name : {"tmp", "temp", "temporary", "tmpdir"}) std::filesystem::create_directory(root.Native(name));
  root.Put("plain-file", "");
  const std::string missing = root.Native("missing").string();
  const std::string file = root.Native("plain-file").string();
  // One slash and 260 letters make 261 characters.
  const std::string tooLong = "/" + std::string(260, 'x');
  const std::string tmp = root.Native("tmp").string(), temp = root.Native("temp").string();
  const std::string temporary = root.Native("temporary").string(), tmpdir = root.Native("tmpdir").string();

  struct Case {
    const char* what;
    std::map<std::string, std::string> variables;
    std::string folder;
  } cases[] = {
      {"TMP first", {{"TMP", tmp}, {"TEMP", temp}, {"TEMPORARY", temporary}, {"TMPDIR", tmpdir}}, Folder(tmp)},
      {"TMP missing", {{"TMP", missing}, {"TEMP", temp}}, Folder(temp)},
      {"TMP empty", {{"TMP", ""}, {"TEMP", temp}}, Folder(temp)},
      {"TMP a file", {{"TMP", file}, {"TEMPORARY", temporary}}, Folder(temporary)},
      {"TMP past 260 characters", {{"TMP", tooLong}, {"TEMPORARY", temporary}}, Folder(temporary)},
      {"then TMPDIR", {{"TEMP", missing}, {"TMPDIR", tmpdir}}, Folder(tmpdir)},
      {"then /tmp", {{"TMP", missing}}, "/tmp/"},
      {"made absolute and plain", {{"TMP", root.path().string() + "/tmp/../temp/."}}, Folder(temp)},
  };
  for (const Case& c : cases) {
    faultaid_test::TempVariables variables(c.variables);
    EXPECT_EQ(text::ToUtf8(faultaid::CrashLogFolder()), c.folder) << c.what;
  }
}

TEST(CrashLogFolder, ARelativeFolderIsTakenFromTheCurrentOne) {
  ScratchFolder root;
  std::filesystem::create_directory(root.Native("logs"));
  const std::filesystem::path previous = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it has to be changed before the lookup,
  // which resolves "logs" against it, and put back before anything else relies on it.
  std::filesystem::current_path(root.path());
  faultaid_test::TempVariables variables({{"TMP", std::string("logs")}});
  const std::string folder = text::ToUtf8(faultaid::CrashLogFolder());
  std::filesystem::current_path(previous);
  // The system reports the current folder with its links resolved, so the expected path is made
  // canonical too; otherwise a scratch folder reached through a link would compare unequal.
  EXPECT_EQ(folder, Folder(std::filesystem::canonical(root.Native("logs"))));
}

class CreateCrashLog : public testing::Test {
 protected:
  // CreateCrashLog puts the path it chose into m_path, which Created reads, so Create has to run
  // first. The test that calls it closes the returned file.
  FILE* Create() { return faultaid::CreateCrashLog(m_folder.Wide(""), L"VKEP_LOG", L".txt", m_path); }
  // Numbers have at least two digits: 7 gives VKEP_LOG07.txt and 98 gives VKEP_LOG98.txt.
  std::string Name(int number) const { return "VKEP_LOG" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".txt"; }
  std::string Created() const { return std::filesystem::path(text::ToUtf8(m_path)).filename().string(); }

  ScratchFolder m_folder;
  std::wstring m_path;
};

// Both links count as taken, so the log lands on 02. The dangling one is the harder case: a check
// that follows links would find nothing at 01, and creating the file there would make
// "would-be-made".
TEST_F(CreateCrashLog, IsPrivateAndNeverFollowsAPlantedLink) {
  m_folder.Put("victim", "keep");
  std::filesystem::create_symlink(m_folder.Native("victim"), m_folder.Native(Name(0)));
  std::filesystem::create_symlink(m_folder.Native("would-be-made"), m_folder.Native(Name(1)));  // dangling
  FILE* log = Create();
  ASSERT_NE(log, nullptr);
  std::fputs("report", log);
  // Closing flushes the buffered text; before that Get could still read an empty file.
  std::fclose(log);

  EXPECT_EQ(Created(), Name(2));
  EXPECT_EQ(m_folder.Get(Name(2)), "report");
  EXPECT_EQ(m_folder.Get("victim"), "keep");
  EXPECT_FALSE(std::filesystem::exists(m_folder.Native("would-be-made")));
  EXPECT_TRUE(std::filesystem::is_symlink(m_folder.Native(Name(0))));
  struct stat status {};
  ASSERT_EQ(stat(m_folder.Native(Name(2)).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// The numbers run from 00 to 98. With all 99 names taken, 98 is replaced by an empty file, the
// others keep their text and 99 is not used.
TEST_F(CreateCrashLog, WhenAllAreTakenTheLastNumberIsMadeAnew) {
  for (int number = 0; number < 99; ++number) m_folder.Put(Name(number), "earlier");
  FILE* log = Create();
  ASSERT_NE(log, nullptr);
  std::fclose(log);
  EXPECT_EQ(Created(), Name(98));
  EXPECT_EQ(m_folder.Get(Name(98)), "");
  EXPECT_EQ(m_folder.Get(Name(0)), "earlier");
  EXPECT_EQ(m_folder.Get(Name(97)), "earlier");
  EXPECT_FALSE(std::filesystem::exists(m_folder.Native(Name(99))));
}

TEST_F(CreateCrashLog, ALastNumberThatIsALinkIsRemovedNotFollowed) {
  m_folder.Put("victim", "keep");
  std::filesystem::create_symlink(m_folder.Native("victim"), m_folder.Native(Name(98)));
  // Filling 00 to 97 forces the choice onto 98, the one number that is replaced and not skipped.
  for (int number = 0; number < 98; ++number) m_folder.Put(Name(number), "earlier");
  FILE* log = Create();
  ASSERT_NE(log, nullptr);
  std::fclose(log);
  EXPECT_EQ(Created(), Name(98));
  // An ordinary file now stands where the link was. Had the link been opened for writing instead,
  // "victim" would have lost its text.
  EXPECT_FALSE(std::filesystem::is_symlink(m_folder.Native(Name(98))));
  EXPECT_EQ(m_folder.Get("victim"), "keep");
}

}  // namespace
