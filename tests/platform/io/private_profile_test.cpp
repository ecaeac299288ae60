// The INI family: reads and writes against the documented cases, the encodings, the parsed-file cache
// and two processes writing one file at the same moment.
#include "platform/io/private_profile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

const char kFixture[] =
    "; the options\r\n"
    "[App]\r\n"
    "Name = Kestrane  \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Empty=\r\n"
    "Number=42\r\n"
    "Hex=0x1F\r\n"
    "Negative=-3\r\n"
    "Partial=55zz\r\n"
    "Word=abc\r\n"
    "[Second]\r\n"
    "Name=other\r\n"
    "[app]\r\n"
    "Name=duplicate\r\n";

class PrivateProfile : public testing::Test {
 protected:
  void SetUp() override { m_folder.Put("options.INI", kFixture); }
  std::wstring Path() const { return m_folder.Wide("options.INI"); }

  ScratchFolder m_folder;
};

TEST_F(PrivateProfile, ReadsStringsAsTheFamilyDoes) {
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* fallback;
    DWORD size;
    std::wstring expected;  // the buffer up to and with its final null or nulls
    DWORD result;
  };
  const Case cases[] = {
      {L"APP", L"NAME", L"d", 64, {L"Kestrane\0", 9}, 8},        // names without regard to case, blanks trimmed
      {L"App", L"Quoted", L"d", 64, {L"  spaced  \0", 11}, 10},  // quotes dropped, what they hold kept
      {L"App", L"Single", L"d", 64, {L"x\0", 2}, 1},
      {L"App", L"Missing", L"fallback  ", 64, {L"fallback\0", 9}, 8},  // the fallback loses trailing blanks
      {L"App", L"Missing", nullptr, 64, {L"\0", 1}, 0},
      {L"Nowhere", L"Name", L"d", 64, {L"d\0", 2}, 1},
      {L"App", L"Name", nullptr, 5, {L"Kest\0", 5}, 4},  // cut to the buffer
      {L"App", L"Empty", L"d", 64, {L"\0", 1}, 0},       // present and empty is not missing
      {L"Second", L"Name", nullptr, 64, {L"other\0", 6}, 5},
      {L"app", L"Name", nullptr, 64, {L"Kestrane\0", 9}, 8},  // the first of two equal sections
      {nullptr, nullptr, nullptr, 64, {L"App\0Second\0app\0\0", 16}, 15},
      {nullptr, nullptr, nullptr, 8, {L"App\0Se\0\0", 8}, 6},  // a list cut to size - 2
      {L"Second", nullptr, nullptr, 64, {L"Name\0\0", 6}, 5},
      {L"Nowhere", nullptr, nullptr, 64, {L"\0\0", 2}, 0},
  };
  for (const Case& c : cases) {
    wchar_t buffer[64];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    const DWORD result = GetPrivateProfileStringW(c.section, c.key, c.fallback, buffer, c.size, Path().c_str());
    const std::string label = std::to_string(&c - cases);
    EXPECT_EQ(result, c.result) << label;
    EXPECT_EQ(std::wstring(buffer, c.expected.size()), c.expected) << label;
  }
}

TEST_F(PrivateProfile, ReadsIntegersAsTheFamilyDoes) {
  const std::pair<const wchar_t*, UINT> cases[] = {
      {L"Number", 42}, {L"Hex", 31}, {L"Negative", static_cast<UINT>(-3)}, {L"Partial", 55},
      {L"Word", 0},    {L"Empty", 7}, {L"Missing", 7},
  };
  for (const auto& [key, expected] : cases) {
    EXPECT_EQ(GetPrivateProfileIntW(L"app", key, 7, Path().c_str()), expected) << key;
  }
}

TEST(PrivateProfileWrite, ChangesOnlyTheLineItMeansAndKeepsTheRest) {
  struct Case {
    const char* before;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
    BOOL result;
    const char* after;
  };
  const char* kTwo = "; c\r\n[S]\r\nA = 1\r\n\r\n[T]\r\nB=2\r\n";
  const Case cases[] = {
      {nullptr, L"S", L"K", L"V", TRUE, "[S]\r\nK=V\r\n"},  // the file is created
      {kTwo, L"S", L"C", L"3", TRUE, "; c\r\n[S]\r\nA = 1\r\nC=3\r\n\r\n[T]\r\nB=2\r\n"},
      {kTwo, L"s", L"a", L"9", TRUE, "; c\r\n[S]\r\nA=9\r\n\r\n[T]\r\nB=2\r\n"},  // the stored name's spelling
      {kTwo, L"S", L"A", nullptr, TRUE, "; c\r\n[S]\r\n\r\n[T]\r\nB=2\r\n"},
      {kTwo, L"t", nullptr, nullptr, TRUE, "; c\r\n[S]\r\nA = 1\r\n\r\n"},
      {kTwo, L"U", L"K", L"V", TRUE, "; c\r\n[S]\r\nA = 1\r\n\r\n[T]\r\nB=2\r\n[U]\r\nK=V\r\n"},
      {kTwo, L"S", L"A", L"x\r\n[T]", FALSE, nullptr},  // would plant a line nobody wrote
      {kTwo, L"S", L"A=B", L"1", FALSE, nullptr},
      {kTwo, L"S]", L"A", L"1", FALSE, nullptr},
      {kTwo, nullptr, L"A", L"1", FALSE, nullptr},
      // A Windows-1252 file is read as such and written back in UTF-8.
      {"[S]\r\nA=caf\xe9\r\n", L"S", L"B", L"\u00fc", TRUE, "[S]\r\nA=caf\xc3\xa9\r\nB=\xc3\xbc\r\n"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    if (c.before) folder.Put("x.INI", c.before);
    const std::wstring path = folder.Wide("x.INI");
    const std::string label = std::to_string(&c - cases);
    EXPECT_EQ(WritePrivateProfileStringW(c.section, c.key, c.value, path.c_str()), c.result) << label;
    EXPECT_EQ(folder.Get("x.INI"), c.after ? c.after : c.before) << label;
  }
}

TEST(PrivateProfileWrite, AValueInTheUsersLanguageReadsBackWhole) {
  ScratchFolder folder;
  const std::wstring path = folder.Wide("x.INI");
  const std::wstring value = L"/home/\u00e5sa/\u6848\u4ef6/case.kcxp";
  ASSERT_TRUE(WritePrivateProfileStringW(L"APP", L"LAST_USED_FILE", value.c_str(), path.c_str()));
  EXPECT_EQ(io::ReadProfileValue(path, L"app", L"last_used_file"), value);
}

TEST(PrivateProfileWrite, AReadOnlyFileIsLeftAsItIsWhoeverWrites) {
  ScratchFolder folder;
  const std::wstring path = folder.Wide("x.INI");
  folder.Put("x.INI", "[S]\r\nA=1\r\n");
  std::filesystem::permissions(folder.Native("x.INI"), std::filesystem::perms::owner_read);
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"A", L"2", path.c_str()));
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"B", L"3", path.c_str()));
  EXPECT_EQ(folder.Get("x.INI"), "[S]\r\nA=1\r\n");
}

TEST(PrivateProfileCache, AFileChangedBehindItsBackIsReadAgain) {
  ScratchFolder folder;
  const std::wstring path = folder.Wide("x.INI");
  folder.Put("x.INI", "[S]\r\nA=1\r\n");
  EXPECT_EQ(io::ReadProfileValue(path, L"S", L"A"), L"1");
  folder.Put("x.INI", "[S]\r\nA=22\r\n");  // in place: the size tells
  EXPECT_EQ(io::ReadProfileValue(path, L"S", L"A"), L"22");
  folder.Put("y.INI", "[S]\r\nA=33\r\n");  // replaced whole: the file's identity tells
  std::filesystem::rename(folder.Native("y.INI"), folder.Native("x.INI"));
  EXPECT_EQ(io::ReadProfileValue(path, L"S", L"A"), L"33");
  std::filesystem::remove(folder.Native("x.INI"));
  EXPECT_EQ(io::ReadProfileValue(path, L"S", L"A"), std::nullopt);
}

// Each process sets its own key a thousand times and reads it back after every write: an update of one
// process built on a stale copy of the file would bring back an old value of the other's key.
TEST(PrivateProfileShared, TwoProcessesWritingAtOnceLoseNoKey) {
  constexpr int kWrites = 1000;
  // Every write is synced: in memory that costs no wait on the disk.
  const bool inMemory = std::filesystem::is_directory("/dev/shm");
  ScratchFolder folder(inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path());
  const std::wstring path = folder.Wide("shared.INI");
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  const wchar_t* keys[2] = {L"FIRST", L"SECOND"};
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    if (writers[w] != 0) continue;
    char go;
    close(start[1]);
    if (read(start[0], &go, 1) != 0) _exit(3);  // both start when the pipe closes
    for (int i = 1; i <= kWrites; ++i) {
      const std::wstring value = std::to_wstring(i);
      if (!WritePrivateProfileStringW(L"KEYS", keys[w], value.c_str(), path.c_str())) _exit(2);
      if (io::ReadProfileValue(path, L"KEYS", keys[w]) != value) _exit(4);
    }
    _exit(0);
  }
  close(start[0]);
  close(start[1]);
  for (pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  for (const wchar_t* key : keys) EXPECT_EQ(io::ReadProfileValue(path, L"KEYS", key), std::to_wstring(kWrites));
}

}  // namespace
