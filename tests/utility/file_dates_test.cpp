// File modification dates and stamps in local time, their error boxes, and stamp numbers.
#include "utility/file_dates.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>

#include "platform/ui/message_box.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

// A file modified at 2024-03-07 08:09:05 local time.
std::wstring ModifiedFile(const ScratchFolder& folder) {
  folder.Put("doc.kcx", "x");
  std::tm local{};
  local.tm_year = 124;
  local.tm_mon = 2;
  local.tm_mday = 7;
  local.tm_hour = 8;
  local.tm_min = 9;
  local.tm_sec = 5;
  // -1 lets mktime work out whether daylight saving applies on that day. A fixed 0 or 1 could move
  // the time by an hour in some zones.
  local.tm_isdst = -1;
  const utimbuf times{std::mktime(&local), std::mktime(&local)};
  ::utime(folder.Native("doc.kcx").c_str(), &times);
  return folder.Wide("doc.kcx");
}

TEST(FileDatesTest, ModificationDatesAndStampsAreLocal) {
  ScratchFolder folder;
  const std::wstring path = ModifiedFile(folder);
  SYSTEMTIME date;
  // Neither value belongs to the file's date. They are marks that must survive the call, which
  // fills only the six fields from year to second.
  date.wDayOfWeek = 9;
  date.wMilliseconds = 123;
  ASSERT_TRUE(GetFileModificationDate(path.c_str(), &date));
  EXPECT_EQ(std::vector<int>({date.wYear, date.wMonth, date.wDay, date.wHour, date.wMinute, date.wSecond}),
            std::vector<int>({2024, 3, 7, 8, 9, 5}));
  EXPECT_EQ(date.wDayOfWeek, 9);
  EXPECT_EQ(date.wMilliseconds, 123);
  int32_t day = 0, time = 0;
  EXPECT_EQ(GetFileDateStamp(path.c_str(), &day, &time), 0);
  // Stamps are decimal digits side by side: 2024 * 10000 + 3 * 100 + 7 for the day and 8 * 10000 +
  // 9 * 100 + 5 for the time, which therefore has no leading zero.
  EXPECT_EQ(day, 20240307);
  EXPECT_EQ(time, 80905);
  // A null pointer for the day is accepted, and the time is still answered.
  EXPECT_EQ(GetFileDateStampVerbose(path.c_str(), nullptr, &time), 0);
  EXPECT_FALSE(GetFileModificationDate(folder.Wide("missing").c_str(), &date));
}

// Both functions return 0 for a missing file as well, so the return value does not tell a failure.
// The plain one zeroes the stamps, but the verbose one leaves the caller's old numbers in place.
TEST(FileDatesTest, AMissingFileShowsTheProblemAndClearsOnlyThePlainStamp) {
  ScratchFolder folder;
  const std::wstring missing = folder.Wide("missing.kcx");
  ui::ScriptedMessageBoxes boxes;
  int32_t day = 5, time = 6;
  EXPECT_EQ(GetFileDateStamp(missing.c_str(), &day, &time), 0);
  EXPECT_EQ(day, 0);
  EXPECT_EQ(time, 0);
  day = 5;
  time = 6;
  EXPECT_EQ(GetFileDateStampVerbose(missing.c_str(), &day, &time), 0);
  EXPECT_EQ(day, 5);
  EXPECT_EQ(time, 6);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  const std::wstring problem = L"Problem getting file information\n" + missing + L"\n2 No such file or directory";
  EXPECT_EQ(boxes.Shown()[0].text, problem);
  EXPECT_EQ(boxes.Shown()[0].caption, L"Error");
  EXPECT_EQ(boxes.Shown()[0].type, MB_OK | MB_ICONQUESTION);
  EXPECT_EQ(boxes.Shown()[1].text, problem + L"\naccess() returns FAILED\nFindFirstFile failed, GetLastError = 2");
}

// The line must be "//", a number and a line end with nothing between them. "//123" gives 0
// because its line is never ended, and "//12x" gives 0 rather than 12.
TEST(FileDatesTest, StampNumbersNeedTheWholeFirstLine) {
  struct Case {
    const char* content;
    LONG expected;
  };
  const Case cases[] = {
      {"//20240307\nrest", 20240307}, {"//77\r\n", 77}, {"//-5\n", -5}, {"//123", 0},
      {"//12x\n", 0},                 {"/12\n", 0},     {"", 0},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    folder.Put("stamp.txt", c.content);
    EXPECT_EQ(ReadStampNumber(folder.Wide("stamp.txt").c_str()), c.expected) << c.content;
  }
  // A missing file and a malformed line both give 0, so a caller cannot tell them apart.
  EXPECT_EQ(ReadStampNumber(folder.Wide("missing.txt").c_str()), 0);
}

}  // namespace
