// The history library: bytes it writes against the stored layout, values it reads, and hostile files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/yarnlog/yarnlog.h"
#include "platform/ui/message_box.h"
#include "tests/libs/yarnlog/history_file.h"
#include "tests/support/file_size_limit.h"

namespace {

using yarnlog_test::Hex;
using yarnlog_test::ReadBytes;
using yarnlog_test::Wide;
using yarnlog_test::WriteBytes;

// The header takes 23 bytes. The version is the two bytes at offset 6, here 1, and 15 zero bytes
// follow it.
constexpr const char* kHeader = "02 00 51 00 56 00 01 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
// The schema number, here 1, follows the four FF bytes, then the name's length in UTF-16 units and
// the name: 4 + 4 + 4 + 6 * 2 = 24 bytes. Other tests use this size to find their offsets.
constexpr const char* kEventHeader = "FF FF FF FF 01 00 00 00 06 00 00 00 43 00 45 00 76 00 65 00 6E 00 74 00";
// Built like the event header, with a name of five units: 4 + 4 + 4 + 5 * 2 = 22 bytes.
constexpr const char* kNoteHeader = "FF FF FF FF 01 00 00 00 05 00 00 00 43 00 4E 00 6F 00 74 00 65 00";

// Author "Al"; event 1 "Ann", 2001-05-15 to no date, in "Rome", note ("n", "s", "c"); event 2 "B",
// the year 1850 to a no-date record of kind 8, no place, note ("x", "", "").
std::string TwoEventFile() {
  // A date is a signed 32-bit day number counted from 1899-12-30, then a byte for the kind and one
  // for the precision. A2 90 00 00 is 37026, which is 2001-05-15. 60 B9 FF FF is -18080,
  // 1850-06-30, the middle day that stands for a whole year. The full class headers appear once;
  // the second event and its note use short tags instead.
  return Hex(kHeader) + Hex("02 41 00 6C 00  02 00") + Hex(kEventHeader) +
         Hex("03 41 00 6E 00 6E 00  A2 90 00 00 00 00  CD CD CD CD 08 02"
             "04 52 00 6F 00 6D 00 65 00  00 00 00 00 00 00 00 00  01 00") +
         Hex(kNoteHeader) + Hex("01 6E 00 01 73 00 01 63 00 00 00 00 00") +
         Hex("01 00 80 FF  01 42 00  60 B9 FF FF 00 02  00 00 00 00 08 00  00 00 00 00 00 00 00 00 00"
             "01 00 03 80 01 78 00 00 00 00 00 00 00  00 00");
}

// Writes the two events through the writing side, as a caller does.
int WriteTwoEvents(const std::wstring& path) {
  // The writing calls take pointers to mutable text and may shorten it in place, so the arguments
  // are variables and not literals.
  std::wstring author = L"Al", name1 = L"Ann", place1 = L"Rome", n = L"n", s = L"s", c = L"c";
  std::wstring name2 = L"B", place2, x = L"x", empty1, empty2;
  // The calls follow the order of the fields in the file: the author before the first event, then
  // for each event its name, two dates, place and note. The text calls for author, name and place
  // return the length, the others 0.
  EXPECT_EQ(write_Yarnlog(path.c_str()), 1);
  EXPECT_EQ(Yarnlog_writeAuthor(author.data()), 2);
  EXPECT_EQ(Yarnlog_writeNextEvent(), 0);
  EXPECT_EQ(Yarnlog_writeEventName(name1.data()), 3);
  EXPECT_EQ(Yarnlog_writeEventDate(2001, 5, 15, 0, 0), 0);
  // All zeros mean no date, which is stored with kind 8 and precision 2 although both are passed
  // as 0.
  EXPECT_EQ(Yarnlog_writeEventDate(0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Yarnlog_writeEventPlace(place1.data()), 4);
  EXPECT_EQ(Yarnlog_writeEventNote(n.data(), s.data(), c.data()), 0);
  EXPECT_EQ(Yarnlog_writeNextEvent(), 0);
  EXPECT_EQ(Yarnlog_writeEventName(name2.data()), 1);
  // Without month and day the precision is raised to 2 by the writer, whatever the caller passes.
  EXPECT_EQ(Yarnlog_writeEventDate(1850, 0, 0, 0, 0), 0);
  // Kind 8 drops the date given with it: the day number is stored as 0, and the precision stays 0
  // as passed.
  EXPECT_EQ(Yarnlog_writeEventDate(2000, 1, 1, 8, 0), 0);
  EXPECT_EQ(Yarnlog_writeEventPlace(place2.data()), 0);
  EXPECT_EQ(Yarnlog_writeEventNote(x.data(), empty1.data(), empty2.data()), 0);
  return close_YarnlogOut();
}

// Kind 8 marks a missing date. Precision 0 is a full date, 1 a month and 2 a year; the parts that
// are not known read back as 0.
struct Date {
  int year, month, day;
  uint16_t kind, precision;
  bool operator==(const Date&) const = default;
};

Date ReadDate() {
  // Starting values that no expected date contains, so an output the call leaves untouched shows
  // up in the comparison.
  Date d{-1, -1, -1, 99, 99};
  EXPECT_EQ(Yarnlog_getEventDate(&d.year, &d.month, &d.day, &d.kind, &d.precision), 0);
  return d;
}

std::wstring ReadString(int (*read)(wchar_t*, int), int size = 100) {
  // Filled with '#' so that the terminator has to come from the reader and not from a zeroed
  // buffer.
  std::vector<wchar_t> buffer(static_cast<size_t>(size) + 1, L'#');
  const int stored = read(buffer.data(), size);
  EXPECT_GE(stored, 0);
  return buffer.data();
}

struct Note {
  std::wstring a, b, c;
  bool operator==(const Note&) const = default;
};

Note ReadNote() {
  wchar_t a[50], b[50], c[50];
  // An event without a note also answers 0 and leaves three empty strings, so callers compare with
  // an empty Note.
  EXPECT_EQ(Yarnlog_getEventNote(a, 50, b, 50, c, 50), 0);
  return {a, b, c};
}

TEST(Yarnlog, WriterMakesTheStoredLayoutByteForByte) {
  const auto path = yarnlog_test::TestFolder() / "two.hst";
  EXPECT_EQ(WriteTwoEvents(Wide(path)), 0);
  // Comparing the whole file also catches missing or surplus bytes at the end.
  EXPECT_EQ(ReadBytes(path), TwoEventFile());
}

TEST(Yarnlog, ReaderReturnsEveryField) {
  const auto path = yarnlog_test::TestFolder() / "two.hst";
  // The input is the hand-made file and not the writer's output, so a mistake shared by both sides
  // can't cancel out.
  WriteBytes(path, TwoEventFile());
  ASSERT_EQ(fnYarnlog(Wide(path).c_str()), 2);
  EXPECT_EQ(ReadString(Yarnlog_getAuthor), L"Al");

  EXPECT_EQ(Yarnlog_getNextEvent(), 0);
  EXPECT_EQ(ReadString(Yarnlog_getEventName), L"Ann");
  EXPECT_EQ(ReadDate(), (Date{2001, 5, 15, 0, 0}));
  // The stored day number of this record is CD CD CD CD; kind 8 makes the reader ignore it and
  // return zeros.
  EXPECT_EQ(ReadDate(), (Date{0, 0, 0, 8, 2}));
  EXPECT_EQ(ReadString(Yarnlog_getEventPlace), L"Rome");
  EXPECT_EQ(ReadNote(), (Note{L"n", L"s", L"c"}));

  EXPECT_EQ(Yarnlog_getNextEvent(), 0);
  EXPECT_EQ(ReadString(Yarnlog_getEventName), L"B");
  EXPECT_EQ(ReadDate(), (Date{1850, 0, 0, 0, 2}));
  EXPECT_EQ(ReadDate(), (Date{0, 0, 0, 8, 0}));
  EXPECT_EQ(ReadString(Yarnlog_getEventPlace), L"");
  EXPECT_EQ(ReadNote(), (Note{L"x", L"", L""}));
  EXPECT_EQ(close_Yarnlog(), 0);
}

TEST(Yarnlog, DayNumbersRoundTripThroughTheirRecords) {
  struct Case {
    int year, month, day;
    uint16_t precision;
    const char* record;
    Date read;
  };
  // 1900-03-01 is day 61 (3D), since 1900 has no 29 February: 2 for 1 January, plus 31 and 28. Day
  // 0 with kind 0 is the real date 1899-12-30, so the kind and not the number tells a date from
  // none.
  const Case cases[] = {
      {1900, 3, 1, 0, "3D 00 00 00 00 00", {1900, 3, 1, 0, 0}},
      {1899, 12, 30, 0, "00 00 00 00 00 00", {1899, 12, 30, 0, 0}},
      {1899, 1, 1, 0, "95 FE FF FF 00 00", {1899, 1, 1, 0, 0}},           // -363
      {1499, 12, 31, 0, "50 C5 FD FF 00 00", {1499, 12, 31, 0, 0}},       // -146096
      {2001, 5, 0, 0, "A2 90 00 00 00 01", {2001, 5, 0, 0, 1}},           // the 15th stands for the month
      {-4000, 2, 29, 0, "", {-4000, 2, 29, 0, 0}},                        // year 0 and before count too
  };
  for (const Case& c : cases) {
    const auto path = yarnlog_test::TestFolder() / "date.hst";
    std::wstring name = L"d";
    ASSERT_EQ(write_Yarnlog(Wide(path).c_str()), 1);
    Yarnlog_writeNextEvent();
    Yarnlog_writeEventName(name.data());
    // Place and note are left out: the reading below stops after this date, and closing an event
    // that is not complete still succeeds.
    EXPECT_EQ(Yarnlog_writeEventDate(c.year, c.month, c.day, 0, c.precision), 0);
    ASSERT_EQ(close_YarnlogOut(), 0);
    const std::string bytes = ReadBytes(path);
    const size_t at = 23 + 3 + 24 + 3;  // header, empty author and count, class header, name
    // The case without a record is checked by its round trip alone.
    if (*c.record) {
      EXPECT_EQ(bytes.substr(at, 6), Hex(c.record)) << c.year;
    }
    ASSERT_EQ(fnYarnlog(Wide(path).c_str()), 1);
    Yarnlog_getNextEvent();
    ReadString(Yarnlog_getEventName);
    EXPECT_EQ(ReadDate(), c.read) << c.year;
    close_Yarnlog();
  }
}

TEST(Yarnlog, StringsAreCountedInUtf16UnitsAndCutToTheBuffer) {
  const auto folder = yarnlog_test::TestFolder();
  struct Case {
    std::wstring written;
    int bufferSize;
    std::string prefix;
    std::wstring read;
    std::wstring left;  // the caller's text after the write
  };
  // A length below 255 takes one byte. Longer ones put FF before two bytes (300 is 2C 01), and
  // lengths beyond those put FF FF FF before four (70000 is 70 11 01 00). A character outside the
  // basic plane is one wchar_t on Linux but counts as two units, so the text with the emoji has
  // length 4. The buffer size counts units too, terminator included.
  const Case cases[] = {
      {std::wstring(300, L'a'), 400, Hex("FF 2C 01"), std::wstring(300, L'a'), std::wstring(300, L'a')},
      {std::wstring(70000, L'b'), 10, Hex("FF FF FF 70 11 01 00"), std::wstring(9, L'b'), std::wstring(70000, L'b')},
      {std::wstring(25, L'c'), 10, Hex("19"), std::wstring(9, L'c'), std::wstring(25, L'c')},
      {L"Alice  ", 50, Hex("05"), L"Alice", L"Alice"},
      {L"a\U0001F600b", 50, Hex("04"), L"a\U0001F600b", L"a\U0001F600b"},
      // The pair does not fit whole and is passed over.
      {L"a\U0001F600b", 3, Hex("04"), L"a", L"a\U0001F600b"},
  };
  for (const Case& c : cases) {
    const auto path = folder / "s.hst";
    std::wstring name = c.written, next = L"next";
    ASSERT_EQ(write_Yarnlog(Wide(path).c_str()), 1);
    Yarnlog_writeNextEvent();
    Yarnlog_writeEventName(name.data());
    Yarnlog_writeEventString(next.data());
    ASSERT_EQ(close_YarnlogOut(), 0);
    // Trailing blanks are cut in the caller's own text by an early terminator. Going through
    // c_str() stops there, whereas the string object still has its old size.
    EXPECT_EQ(std::wstring(name.c_str()), c.left);
    // Offset 50 is the 23 bytes of the header, 3 for the empty author and the count, and 24 for
    // the class header.
    EXPECT_EQ(ReadBytes(path).substr(50, c.prefix.size()), c.prefix);  // after header, author, class tag
    ASSERT_EQ(fnYarnlog(Wide(path).c_str()), 1);
    Yarnlog_getNextEvent();
    EXPECT_EQ(ReadString(Yarnlog_getEventName, c.bufferSize), c.read);
    // A cut name must still move the file position past its full length, or this string would
    // start in the middle of the old one.
    EXPECT_EQ(ReadString(Yarnlog_getEventString), L"next");  // the rest was passed over exactly
    close_Yarnlog();
  }
}

TEST(Yarnlog, AuthorKeepsAtMost9999Units) {
  const auto path = yarnlog_test::TestFolder() / "author.hst";
  std::wstring author(12000, L'w');
  ASSERT_EQ(write_Yarnlog(Wide(path).c_str()), 1);
  // The return value is the length of the text passed in, not the 9999 units that are stored.
  EXPECT_EQ(Yarnlog_writeAuthor(author.data()), 12000);
  std::wstring late = L"late";
  // A refused second author does not spoil the file: the close below still reports success.
  EXPECT_EQ(Yarnlog_writeAuthor(late.data()), -1);  // the count already follows the first author
  ASSERT_EQ(close_YarnlogOut(), 0);
  // The 0 is the number of events and not a failure, which would be negative.
  ASSERT_EQ(fnYarnlog(Wide(path).c_str()), 0);
  wchar_t buffer[100];
  EXPECT_EQ(Yarnlog_getAuthor(buffer, 100), 9999);
  EXPECT_EQ(std::wstring(buffer), std::wstring(99, L'w'));
  // With no buffer and size 0 the call just tells the stored length.
  EXPECT_EQ(Yarnlog_getAuthor(nullptr, 0), 9999);
  close_Yarnlog();
}

TEST(Yarnlog, NoteClassNumberFollowsTheEventOfTheFirstNote) {
  const auto path = yarnlog_test::TestFolder() / "notes.hst";
  ASSERT_EQ(write_Yarnlog(Wide(path).c_str()), 1);
  for (int event = 1; event <= 7; ++event) {
    // Only events 3 and 7 have a note, so the note class first appears after several events have
    // taken numbers.
    std::wstring name = L"e", place, note = event == 3 || event == 7 ? L"n" : L"", empty1, empty2;
    Yarnlog_writeNextEvent();
    Yarnlog_writeEventName(name.data());
    Yarnlog_writeEventDate(0, 0, 0, 0, 0);
    Yarnlog_writeEventDate(0, 0, 0, 0, 0);
    Yarnlog_writeEventPlace(place.data());
    Yarnlog_writeEventNote(note.data(), empty1.data(), empty2.data());
  }
  ASSERT_EQ(close_YarnlogOut(), 0);
  const std::string bytes = ReadBytes(path);
  // Classes and objects share one numbering: the event class is 1, events 1 to 3 are 2 to 4, and
  // the note class becomes 5.
  EXPECT_NE(bytes.find(Hex("01 00") + Hex(kNoteHeader) + Hex("01 6E 00 00 00")), std::string::npos);
  // Event 7 refers back to that class as 05 80, the number 5 with the high bit set. In the
  // two-event file the first note belongs to event 1, so the same tag is 03 80 there.
  EXPECT_NE(bytes.find(Hex("01 00 05 80 01 6E 00 00 00")), std::string::npos);
  ASSERT_EQ(fnYarnlog(Wide(path).c_str()), 7);
  for (int event = 1; event <= 7; ++event) {
    EXPECT_EQ(Yarnlog_getNextEvent(), 0) << event;
    ReadString(Yarnlog_getEventName);
    ReadDate();
    ReadDate();
    ReadString(Yarnlog_getEventPlace);
    // The events without a note must read as empty and leave the position right for the next
    // event.
    EXPECT_EQ(ReadNote().a, event == 3 || event == 7 ? L"n" : L"") << event;
  }
  close_Yarnlog();
}

TEST(Yarnlog, OpenChecksTheMagicAndSchemaTwoHasALongerTrailer) {
  const auto folder = yarnlog_test::TestFolder();
  struct Case {
    const char* version;
    int result;
  };
  // An unknown version answers -2, as a damaged file does, while a file that can't be opened
  // answers -1.
  for (const Case& c : {Case{"01 00", 1}, Case{"02 00", 1}, Case{"03 00", -2}}) {
    // The event class header below has schema 2, whatever the file version is. After the place it
    // has 12 bytes where schema 1 has 8. They are filled with 07 and not zero, so reading just 8
    // would take 07 07 for the field that follows.
    std::string file = Hex("02 00 51 00 56 00") + Hex(c.version) + std::string(15, '\0') + Hex("00 01 00") +
                       Hex("FF FF FF FF 02 00 00 00 06 00 00 00 43 00 45 00 76 00 65 00 6E 00 74 00") +
                       Hex("01 41 00  00 00 00 00 08 02  00 00 00 00 08 02  01 50 00") + std::string(12, '\x07') +
                       Hex("00 00");
    WriteBytes(folder / "v.hst", file);
    ASSERT_EQ(fnYarnlog(Wide(folder / "v.hst").c_str()), c.result) << c.version;
    if (c.result < 0) {
      EXPECT_EQ(Yarnlog_getNextEvent(), -1);  // no file stays open
      continue;
    }
    EXPECT_EQ(Yarnlog_getNextEvent(), 0);
    EXPECT_EQ(ReadString(Yarnlog_getEventName), L"A");
    ReadDate();
    ReadDate();
    EXPECT_EQ(ReadString(Yarnlog_getEventPlace), L"P");
    // The two zero bytes at the end of the file say that the event has no note.
    EXPECT_EQ(ReadNote(), (Note{}));
    close_Yarnlog();
  }
  EXPECT_EQ(fnYarnlog(Wide(folder / "missing.hst").c_str()), -1);
}

TEST(Yarnlog, TruncatedFilesFailCleanly) {
  const auto folder = yarnlog_test::TestFolder();
  const std::string whole = TwoEventFile();
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    WriteBytes(folder / "cut.hst", whole.substr(0, cut));
    const int count = fnYarnlog(Wide(folder / "cut.hst").c_str());
    // These 30 bytes are 23 of header, 5 for the author "Al" and 2 for the count. Opening needs
    // them all, and from there on it returns the count without looking at the events.
    if (cut < 30) {  // header, author or count cut short
      EXPECT_EQ(count, -2) << cut;
      continue;
    }
    ASSERT_EQ(count, 2) << cut;
    // Every cut before the end tag, which is never read, makes some call fail; none reads past the end.
    int failures = 0;
    for (int event = 0; event < 2; ++event) {
      if (Yarnlog_getNextEvent() != 0) {
        ++failures;
        continue;
      }
      wchar_t buffer[20], b[20], c[20];
      int year, month, day;
      uint16_t kind, precision;
      // The remaining calls still run after one has failed, so reading on at the end of a cut file
      // is exercised too. Each comparison adds 0 or 1.
      failures += Yarnlog_getEventName(buffer, 20) < 0;
      failures += Yarnlog_getEventDate(&year, &month, &day, &kind, &precision) < 0;
      failures += Yarnlog_getEventDate(&year, &month, &day, &kind, &precision) < 0;
      failures += Yarnlog_getEventPlace(buffer, 20) < 0;
      failures += Yarnlog_getEventNote(buffer, 20, b, 20, c, 20) < 0;
    }
    // The check works both ways: a file that lacks just the two bytes of the end tag has to read
    // without a failure.
    EXPECT_EQ(failures > 0, cut < whole.size() - 2) << cut;
    close_Yarnlog();
  }
}

TEST(Yarnlog, HostileLengthsAreNeverAllocated) {
  const auto path = yarnlog_test::TestFolder() / "huge.hst";
  // The name claims 4 294 967 295 units; the file holds a few bytes.
  WriteBytes(path, Hex(kHeader) + Hex("00 01 00") + Hex(kEventHeader) + Hex("FF FF FF FF FF FF FF 41 00"));
  ASSERT_EQ(fnYarnlog(Wide(path).c_str()), 1);
  EXPECT_EQ(Yarnlog_getNextEvent(), 0);
  wchar_t buffer[10] = L"old";
  EXPECT_EQ(Yarnlog_getEventName(buffer, 10), -1);
  // A failed read empties the buffer, so the caller does not go on with the old text.
  EXPECT_EQ(std::wstring(buffer), L"");
  Date d{-1, -1, -1, 99, 99};
  EXPECT_EQ(Yarnlog_getEventDate(&d.year, &d.month, &d.day, &d.kind, &d.precision), -1);  // the file has ended
  // A failed date sets its outputs to zero instead of leaving the starting values.
  EXPECT_EQ(d, (Date{0, 0, 0, 0, 0}));
  close_Yarnlog();
}

TEST(Yarnlog, BadArgumentsAndNoteHeaderMismatch) {
  ui::ScriptedMessageBoxes boxes;
  const auto path = yarnlog_test::TestFolder() / "note.hst";
  // The event is complete up to the note; there 22 bytes of 11 replace the note class header,
  // which has the same length, so the note text after them stays in place.
  WriteBytes(path, Hex(kHeader) + Hex("00 01 00") + Hex(kEventHeader) +
                       Hex("00  00 00 00 00 08 02  00 00 00 00 08 02  00 0000000000000000  01 00") +
                       std::string(22, '\x11') + Hex("01 41 00 00 00 00000000 0000"));
  EXPECT_EQ(Yarnlog_getEventDate(nullptr, nullptr, nullptr, nullptr, nullptr), -1);
  ASSERT_EQ(fnYarnlog(Wide(path).c_str()), 1);
  int year = 0, month = 0, day = 0;
  uint16_t kind = 0;
  // One null output is enough for a refusal. This call and the one with size 0 come before the
  // event is read, and the reads after them still find their fields.
  EXPECT_EQ(Yarnlog_getEventDate(&year, &month, &day, &kind, nullptr), -1);
  wchar_t buffer[4];
  EXPECT_EQ(Yarnlog_getEventName(buffer, 0), -1);
  EXPECT_EQ(Yarnlog_getNextEvent(), 0);
  EXPECT_EQ(ReadString(Yarnlog_getEventName), L"");
  ReadDate();
  ReadDate();
  ReadString(Yarnlog_getEventPlace);
  // A wrong note header does not fail the call: it answers 0 with an empty note and reports the
  // mismatch in a message box.
  EXPECT_EQ(ReadNote(), (Note{}));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"FIRST_NOTE_HEADER mismatch");
  EXPECT_EQ(boxes.Shown()[0].caption, L"Note field error");
  close_Yarnlog();
}

TEST(Yarnlog, WriteFailuresAndTheCountLimitAreReported) {
  const auto path = yarnlog_test::TestFolder() / "full.hst";
  {
    // The buffered writes fail when they reach the limit.
    int created = 0, closed = 0;
    {
      // The name alone needs 201 bytes, far more than the 40 allowed. The results leave this scope
      // in variables and are checked once the limit object is gone.
      testing_support::ScopedFileSizeLimit limit(40);
      std::wstring name(100, L'n');
      created = write_Yarnlog(Wide(path).c_str());
      Yarnlog_writeNextEvent();
      Yarnlog_writeEventName(name.data());
      closed = close_YarnlogOut();
    }
    EXPECT_EQ(created, 1);
    // Since the writes are buffered, the close is where the failure has to be reported.
    EXPECT_EQ(closed, -1);
  }
  EXPECT_EQ(write_Yarnlog(L"/no/such/folder/x.hst"), -1);

  ASSERT_EQ(write_Yarnlog(Wide(path).c_str()), 1);
  // Events without any field are enough here. 65535 is FF FF, the largest value of the two-byte
  // count.
  for (int i = 0; i < 65535; ++i) ASSERT_EQ(Yarnlog_writeNextEvent(), 0) << i;
  EXPECT_EQ(Yarnlog_writeNextEvent(), -1);  // the count field holds no more
  // The refused event leaves the file valid, unlike the refused dates below, which make the close
  // fail.
  EXPECT_EQ(close_YarnlogOut(), 0);
  EXPECT_EQ(ReadBytes(path).substr(23, 3), Hex("00 FF FF"));

  // A date no day number can hold is refused, and the file is reported as not written whole.
  ASSERT_EQ(write_Yarnlog(Wide(path).c_str()), 1);
  Yarnlog_writeNextEvent();
  EXPECT_EQ(Yarnlog_writeEventDate(2000000000, 1, 1, 0, 0), -1);
  EXPECT_EQ(Yarnlog_writeEventDate(2000, 13, 1, 0, 0), -1);
  EXPECT_EQ(close_YarnlogOut(), -1);
}

TEST(Yarnlog, EmptyCreateStillReadsAsAHistoryFile) {
  const auto path = yarnlog_test::TestFolder() / "empty.hst";
  ASSERT_EQ(write_Yarnlog(Wide(path).c_str()), 1);
  ASSERT_EQ(close_YarnlogOut(), 0);
  // Even without author and events the file has 5 bytes after its header: the empty author, the
  // count 0 and the end tag.
  EXPECT_EQ(ReadBytes(path), Hex(kHeader) + Hex("00 00 00 00 00"));
  EXPECT_EQ(fnYarnlog(Wide(path).c_str()), 0);
  close_Yarnlog();
}

}  // namespace
