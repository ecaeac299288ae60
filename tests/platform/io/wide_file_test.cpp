// Wide-path files: native paths, sharing, modes, errors and ANSI lines.
#include "platform/io/wide_file.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/io/native_path.h"
#include "tests/support/holder_process.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::HolderProcess;
using testing_support::ScratchFolder;

TEST(NativePath, SeparatorsAndDriveLetters) {
  struct Case {
    const wchar_t* stored;
    const char* native;
  } cases[] = {
      {L"C:\\tmp\\a.txt", "/tmp/a.txt"},
      {L"c:/tmp/b", "/tmp/b"},
      {L"folder\\sub/file", "folder/sub/file"},
      {L"/already/native", "/already/native"},
      {L"C:relative", "C:relative"},  // no separator after the colon: not a drive path
      {L"\\caf\u00e9", "/caf\xc3\xa9"},
  };
  for (const Case& c : cases) EXPECT_EQ(io::NativePath(c.stored), c.native) << c.native;
}

// Each row: how another process holds the file, how we then open it, and whether that may succeed.
TEST(WideFileOpen, ShareFlagsKeepOtherProcessesOut) {
  // Denial works in both directions: an exclusive holder keeps plain opens out, and an exclusive
  // open fails while anyone else has the file, even through a plain shared open.
  struct Case {
    int heldWith;  // 0: plain _wfopen-style shared open
    int openWith;
    bool opens;
  } cases[] = {
      {_SH_DENYRW, 0, false},          {_SH_DENYRW, _SH_DENYNO, false}, {_SH_DENYRW, _SH_DENYRW, false},
      {_SH_DENYWR, 0, false},          {_SH_DENYNO, _SH_DENYRW, false}, {0, _SH_DENYRW, false},
      {_SH_DENYNO, _SH_DENYNO, true},  {0, 0, true},
  };
  ScratchFolder folder;
  folder.Put("held.txt", "content");
  std::wstring path = folder.Wide("held.txt");
  for (const Case& c : cases) {
    // Created anew in each pass and destroyed at its end, so one row's hold does not reach into
    // the next.
    HolderProcess holder(path, L"rb", c.heldWith);
    ASSERT_TRUE(holder.opened());
    // Cleared first, so an EACCES left from an earlier row cannot satisfy the check below.
    errno = 0;
    FILE* file = c.openWith ? _wfsopen(path.c_str(), L"rb", c.openWith) : _wfopen(path.c_str(), L"rb");
    EXPECT_EQ(file != nullptr, c.opens) << c.heldWith << " then " << c.openWith;
    // Closed at once, since a file left open here would count as another user of it in the
    // following rows.
    if (file) std::fclose(file);
    else EXPECT_EQ(errno, EACCES);
  }
  // Once the holder is gone the file opens exclusively again.
  FILE* file = _wfsopen(path.c_str(), L"rb", _SH_DENYRW);
  ASSERT_NE(file, nullptr);
  std::fclose(file);
}

// Mode "wb" empties a file as it opens it. The refusal therefore has to come before the
// truncation, or the holder's content would be lost although the call failed.
TEST(WideFileOpen, RefusedWriteOpenLeavesTheHeldFileIntact) {
  ScratchFolder folder;
  folder.Put("held.txt", "keep me");
  HolderProcess holder(folder.Wide("held.txt"), L"rb", _SH_DENYRW);
  ASSERT_TRUE(holder.opened());
  EXPECT_EQ(_wfopen(folder.Wide("held.txt").c_str(), L"wb"), nullptr);
  EXPECT_EQ(folder.Get("held.txt"), "keep me");
}

TEST(WideFileOpen, ModesAndErrors) {
  ScratchFolder folder;
  std::wstring path = folder.Wide("m\u00fc.bin");
  errno = 0;
  EXPECT_EQ(_wfopen(path.c_str(), L"rb"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  // The file is still missing here, yet the error is EINVAL: a bad mode is reported as such and
  // not as a missing file.
  EXPECT_EQ(_wfopen(path.c_str(), L"q"), nullptr);
  EXPECT_EQ(errno, EINVAL);

  FILE* file = _wfopen(path.c_str(), L"w+b");
  ASSERT_NE(file, nullptr);
  std::fputs("abc", file);
  std::fclose(file);
  EXPECT_EQ(folder.Get("m\xc3\xbc.bin"), "abc");  // the name is stored as UTF-8

  // The earlier "abc" has to survive this refusal, which the appended result "abcd" confirms at
  // the end.
  EXPECT_EQ(_wfopen(path.c_str(), L"wxb"), nullptr);  // x: must not exist yet
  EXPECT_EQ(errno, EEXIST);
  file = _wfopen(path.c_str(), L"ab");
  ASSERT_NE(file, nullptr);
  std::fputs("d", file);
  std::fclose(file);
  EXPECT_EQ(folder.Get("m\xc3\xbc.bin"), "abcd");
}

TEST(WideFileLines, AnsiLinesWithEitherLineBreak) {
  ScratchFolder folder;
  folder.Put("lines.txt", "caf\xe9\r\n\x80 50\nlast");
  FILE* file = _wfopen(folder.Wide("lines.txt").c_str(), L"rt");
  ASSERT_NE(file, nullptr);
  wchar_t line[16];
  ASSERT_NE(io::fgetws(line, 16, file), nullptr);
  EXPECT_STREQ(line, L"caf\u00e9\n");
  ASSERT_NE(io::fgetws(line, 4, file), nullptr);  // cut at size - 1 characters
  EXPECT_STREQ(line, L"\u20ac 5");
  // The rest of the line that was cut above comes with the next call, so a short buffer splits a
  // line but loses nothing.
  ASSERT_NE(io::fgetws(line, 16, file), nullptr);
  EXPECT_STREQ(line, L"0\n");
  // The last line has no break and none is added; only the call after it reports the end with
  // null.
  ASSERT_NE(io::fgetws(line, 16, file), nullptr);
  EXPECT_STREQ(line, L"last");
  EXPECT_EQ(io::fgetws(line, 16, file), nullptr);
  std::fclose(file);
}

}  // namespace
