// Importing delimited text: counts, the events taken, the error file, its statistics log and encodings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/events/event_array.h"
#include "core/import/delimited_text_importer.h"
#include "tests/core/import/import_test_files.h"

namespace {

using namespace KcxTypes;
using import_test::ReadBytes;
using import_test::Wide;
using import_test::WriteBytes;

// The columns the program passes for plain delimited text, in file order.
constexpr EVENT_PROPERTY kTextColumns[] = {EP_NAME,     EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME,
                                           EP_CATEGORY, EP_PLACE,      EP_NOTES,      EP_SOURCES};

struct Outcome {
  bool result;
  int64_t read, accepted, rejected, updated;
  bool operator==(const Outcome&) const = default;
};

Outcome RunImport(import::EventImporter& importer, EVENT_ARRAY& events) {
  const bool result = importer.import(kTextColumns, 9, &events);
  return {result, importer.getRead(), importer.getAccepted(), importer.getRejected(), importer.getUpdated()};
}

int ByName(const cEVENT* const* a, const cEVENT* const* b) { return CompareEventsBy(*a, *b, EP_NAME); }
int ByStartDate(const cEVENT* const* a, const cEVENT* const* b) { return CompareEventsBy(*a, *b, EP_START_DATE); }

std::vector<std::wstring> Names(const EVENT_ARRAY& events) {
  std::vector<std::wstring> names;
  for (int32_t i = 0; i < events.Length(); ++i) names.push_back(events[i].Extractor(EP_NAME));
  return names;
}

TEST(DelimitedTextImporter, FixtureGivesCountsEventsErrorsAndLog) {
  const auto folder = import_test::TestFolder();
  const std::wstring source = Wide(import_test::Fixture("mixed.txt"));
  const auto errors = folder / "errors.txt";
  import::DelimitedTextImporter importer(source, Wide(errors));
  EVENT_ARRAY events;
  EXPECT_EQ(RunImport(importer, events), (Outcome{false, 6, 3, 3, 0}));
  EXPECT_EQ(Names(events), (std::vector<std::wstring>{L"Meeting", L"Quoted \"name\", with tab", L"Short"}));
  for (int32_t i = 0; i < events.Length(); ++i) EXPECT_TRUE(events[i].IsImported());
  EXPECT_EQ(events[0].Extractor(EP_SOURCES), L"src1\nsrc2");
  EXPECT_EQ(events[0].Extractor(EP_PLACE), L"London");
  // Nothing of an earlier line carries over into a shorter one, and the last line needs no line feed.
  EXPECT_FALSE(events[2].Extractor(EP_START_DATE).empty());
  EXPECT_EQ(events[2].Extractor(EP_PLACE), L"");
  EXPECT_EQ(events[2].Extractor(EP_SOURCES), L"");
  const std::string expectedErrors =
      "Date/Time Error: Start date greater than end date \n"
      "   Caf\xC3\xA9 visit\t2002\t\t2001\t\t\t\t\t\n\n"
      "Invalid start date\n"
      "   Bad\tnot a date\n\n"
      "Invalid start date\n"
      "   \xEF\xBF\xBDMarker\tnot a date\n\n";
  EXPECT_EQ(ReadBytes(errors), expectedErrors);

  const auto log = folder / "log.txt";
  importer.writeStatsToLogFile(Wide(log), source, true);
  const std::string path = import_test::Fixture("mixed.txt").string();
  const std::string expectedLog = "Import Results for file " + path + ":\n------------------------" +
                                  std::string(path.size() + 1, '-') +
                                  "\n"
                                  "Number of events read: 6\n"
                                  "Number of events accepted: 3\n"
                                  "Number of events updated or already existed: 0\n"
                                  "Number of events rejected: 3\n"
                                  "\n\nErrors:\n-------\n"
                                  "\tDate/Time Error: Start date greater than end date \n"
                                  "\t   Caf\xC3\xA9 visit\t2002\t\t2001\t\t\t\t\t\n\t\n"
                                  "\tInvalid start date\n"
                                  "\t   Bad\tnot a date\n\t\n"
                                  "\tInvalid start date\n"
                                  "\t   \xEF\xBF\xBDMarker\tnot a date\n\t\n";
  EXPECT_EQ(ReadBytes(log), expectedLog);
  EXPECT_FALSE(std::filesystem::exists(errors));
}

TEST(DelimitedTextImporter, FilesThatGiveNoEvents) {
  const auto folder = import_test::TestFolder();
  const auto errors = folder / "errors.txt";
  WriteBytes(folder / "empty.txt", "");
  WriteBytes(folder / "blank.txt", "\r\n  \n\t\t\n");
  std::filesystem::create_directory(folder / "folder.txt");
  const std::string missing = (folder / "missing.txt").string();
  const struct {
    std::filesystem::path source;
    Outcome outcome;
    std::string errors;  // empty: no error file remains
  } cases[] = {
      {folder / "empty.txt", {true, 0, 0, 0, 0}, ""},
      {folder / "blank.txt", {true, 0, 0, 0, 0}, ""},
      {folder / "missing.txt", {false, 0, 0, 0, 0}, "Could not open " + missing + ". \n"},
      // Reading a folder fails after it opened: a read error.
      {folder / "folder.txt", {false, 1, 0, 1, 0}, "\x01There was an error reading from the file.\n"},
  };
  for (const auto& c : cases) {
    import::DelimitedTextImporter importer(Wide(c.source), Wide(errors));
    EVENT_ARRAY events;
    events.Insert(cEVENT());  // an import starts from an empty list
    EXPECT_EQ(RunImport(importer, events), c.outcome) << c.source;
    EXPECT_EQ(events.Length(), 0);
    EXPECT_EQ(std::filesystem::exists(errors), !c.errors.empty()) << c.source;
    if (!c.errors.empty()) {
      EXPECT_EQ(ReadBytes(errors), c.errors);
    }
    std::filesystem::remove(errors);
  }
}

TEST(DelimitedTextImporter, EntriesAreNumberedInTheLog) {
  const auto folder = import_test::TestFolder();
  std::filesystem::create_directory(folder / "folder.txt");
  const auto errors = folder / "errors.txt";
  import::DelimitedTextImporter importer(Wide(folder / "folder.txt"), Wide(errors));
  EVENT_ARRAY events;
  importer.import(kTextColumns, 9, &events);
  // A long line is read in pieces; only its last piece is indented.
  const std::string longLine(600, 'x');
  WriteBytes(errors, ReadBytes(errors) + longLine + "\n\x01Second\n");
  const auto log = folder / "log.txt";
  importer.writeStatsToLogFile(Wide(log), L"A title", false);
  const std::string path = (folder / "folder.txt").string();
  EXPECT_EQ(ReadBytes(log), "Import Results for file A title:\n------------------------" +
                                std::string(path.size() + 1, '-') +
                                "\nNumber of events read: 1\nNumber of events accepted: 0\n"
                                "Number of events updated or already existed: 0\nNumber of events rejected: 1\n"
                                "\n\nErrors:\n-------\n"
                                "\n1\tThere was an error reading from the file.\n" +
                                longLine.substr(0, 510) + "\t" + longLine.substr(510) + "\n\n2\tSecond\n");
  EXPECT_TRUE(std::filesystem::exists(errors));
}

// An error file asked for and not opened must not turn refusals into success.
TEST(DelimitedTextImporter, ErrorFileThatWillNotOpen) {
  const auto folder = import_test::TestFolder();
  WriteBytes(folder / "good.txt", "Fine\t2001\n");
  WriteBytes(folder / "bad.txt", "Fine\t2001\nBad\tnot a date\n");
  const struct {
    const char* source;
    std::wstring errorPath;
    bool result, lost;
  } cases[] = {
      {"good.txt", Wide(folder / "no such folder" / "errors.txt"), true, false},
      {"bad.txt", Wide(folder / "no such folder" / "errors.txt"), false, true},
      // No error file asked for: refusals only show in the counts.
      {"bad.txt", L"", true, false},
  };
  for (const auto& c : cases) {
    import::DelimitedTextImporter importer(Wide(folder / c.source), c.errorPath);
    EVENT_ARRAY events;
    EXPECT_EQ(importer.import(kTextColumns, 9, &events), c.result) << c.source;
    EXPECT_EQ(importer.errorsLost(), c.lost) << c.source;
    EXPECT_EQ(events.Length(), 1);
    const auto log = folder / "log.txt";
    importer.writeStatsToLogFile(Wide(log), L"t", true);
    EXPECT_EQ(ReadBytes(log).find("Errors:"), std::string::npos);
  }
  EXPECT_FALSE(import::DelimitedTextImporter(Wide(folder / "good.txt"), L"").import(kTextColumns, 9, nullptr));
}

TEST(DelimitedTextImporter, EncodingIsDecidedPerFile) {
  const auto folder = import_test::TestFolder();
  const std::wstring name = L"Caf\u00E9 \u20AC";
  const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC\t2001\r\n";
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  for (wchar_t c : name + L"\t2001\r\n") {
    utf16le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    utf16be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  }
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"Windows-1252", "Caf\xE9 \x80\t2001\r\n"},
      {"UTF-8", utf8},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-16LE", utf16le},
      {"UTF-16BE", utf16be},
      // One byte that is not UTF-8 makes the whole file Windows-1252.
      {"mixed", "Caf\xC3\xA9\t2001\n\xE9\t2002\n"},
  };
  for (const auto& c : cases) {
    WriteBytes(folder / "in.txt", c.bytes);
    import::DelimitedTextImporter importer(Wide(folder / "in.txt"), L"");
    EVENT_ARRAY events;
    EXPECT_TRUE(importer.import(kTextColumns, 9, &events)) << c.label;
    ASSERT_GE(events.Length(), 1) << c.label;
    EXPECT_EQ(events[0].Extractor(EP_NAME), std::string(c.label) == "mixed" ? L"Caf\u00C3\u00A9" : name) << c.label;
  }
}

// Records are decoded one at a time into the same room: a short record after a long one, or one that
// opens with a character outside ASCII, keeps nothing of the record before it.
TEST(DelimitedTextImporter, EachRecordIsDecodedAlone) {
  const auto folder = import_test::TestFolder();
  const std::wstring names[] = {L"A long plain name", L"\u00E9t\u00E9", L"ab", L"x \u00E9"};
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"UTF-8", "A long plain name\t2001\n\xC3\xA9t\xC3\xA9\t2002\nab\t2003\nx \xC3\xA9\t2004\n"},
      {"Windows-1252", "A long plain name\t2001\n\xE9t\xE9\t2002\nab\t2003\nx \xE9\t2004\n"},
  };
  for (const auto& c : cases) {
    WriteBytes(folder / "in.txt", c.bytes);
    import::DelimitedTextImporter importer(Wide(folder / "in.txt"), L"");
    EVENT_ARRAY events;
    EXPECT_TRUE(importer.import(kTextColumns, 9, &events)) << c.label;
    ASSERT_EQ(events.Length(), 4) << c.label;
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(events[i].Extractor(EP_NAME), names[i]) << c.label << " " << i;
  }
}

// A file past a MiB is decoded a stretch at a time: a quoted field whose line break falls where the
// first MiB ends still belongs to its record, a stray quote past it costs no other line, and one byte
// that is not UTF-8 at the very end still makes the whole file Windows-1252.
TEST(DelimitedTextImporter, LargeFileReadsAsOneText) {
  const auto folder = import_test::TestFolder();
  constexpr size_t kMiB = size_t{1} << 20;
  std::string bytes = "Caf\xC3\xA9\t2001\n";
  int64_t lines = 1;
  const std::string filler(1000, 'f');  // few lines, so that the test stays quick
  for (; bytes.size() < kMiB - 2000; ++lines) bytes += filler + std::to_string(lines) + "\t2001\n";
  const std::string head = "Spanning\t2001\t\t\t\t\t\t\"";
  const std::string notes(kMiB + 20 - bytes.size() - head.size(), 'n');  // its line break lies past the MiB
  bytes += head + notes + "\r\nsecond line\"\n";
  bytes += "Stray \"quote\t2002\n";
  bytes += "After\t2003\n";
  bytes += "Last \xE9\t2005";
  ASSERT_GT(bytes.size(), kMiB);
  WriteBytes(folder / "large.txt", bytes);
  import::DelimitedTextImporter importer(Wide(folder / "large.txt"), L"");
  EVENT_ARRAY events;
  EXPECT_EQ(RunImport(importer, events), (Outcome{true, lines + 4, lines + 4, 0, 0}));
  ASSERT_EQ(events.Length(), lines + 4);
  EXPECT_EQ(events[0].Extractor(EP_NAME), L"Caf\u00C3\u00A9");
  EXPECT_EQ(events[lines].Extractor(EP_NAME), L"Spanning");
  EXPECT_EQ(events[lines].Extractor(EP_NOTES), std::wstring(notes.begin(), notes.end()) + L"\r\nsecond line");
  EXPECT_EQ(events[lines + 2].Extractor(EP_NAME), L"After");
  EXPECT_EQ(events[lines + 2].Extractor(EP_START_DATE), L"2003");
  EXPECT_EQ(events[events.Length() - 1].Extractor(EP_NAME), L"Last \u00E9");
}

// Appending and one sort must place events as inserting each at its sorted place in file order does.
TEST(DelimitedTextImporter, SortedListMatchesInsertionInFileOrder) {
  const auto folder = import_test::TestFolder();
  std::string bytes;
  const char* names[] = {"delta", "Alpha", "charlie", "alpha", "Bravo", "delta", "echo", "ALPHA"};
  for (int i = 0; i < 40; ++i) bytes += std::string(names[i % 8]) + "\t" + std::to_string(1900 + (i * 7) % 13) + "\n";
  WriteBytes(folder / "in.txt", bytes);
  for (auto compare : {ByName, ByStartDate}) {
    import::DelimitedTextImporter importer(Wide(folder / "in.txt"), L"");
    EVENT_ARRAY events, model;
    events.SetCompareFunction(compare);
    model.SetCompareFunction(compare);
    ASSERT_TRUE(importer.import(kTextColumns, 9, &events));
    EVENT_ARRAY plain;
    import::DelimitedTextImporter(Wide(folder / "in.txt"), L"").import(kTextColumns, 9, &plain);
    for (int32_t i = 0; i < plain.Length(); ++i) model.InsertInPlace(plain[i]);
    ASSERT_EQ(events.Length(), 40);
    for (int32_t i = 0; i < 40; ++i) {
      EXPECT_EQ(events[i].Extractor(EP_NAME), model[i].Extractor(EP_NAME)) << i;
      EXPECT_EQ(events[i].Extractor(EP_START_DATE), model[i].Extractor(EP_START_DATE)) << i;
    }
  }
}

}  // namespace
