// Importing history files: records to events through the library, the error file and the library's lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/event_array.h"
#include "core/import/hst_importer.h"
#include "core/import/yarnlog_binding.h"
#include "tests/core/import/history_writer.h"
#include "tests/core/import/import_test_files.h"

namespace {

using namespace KcxTypes;
using import_test::HistoryRecord;
using import_test::Wide;

// Sends records through the library's writing side, imports the resulting file and checks the
// result, the three counters, the events, the error file and whether the library is still bound.
// Each test writes its file with HistoryWriter, then calls Import, which builds a new importer for
// every run. The event array comes from the test, so a test chooses its order and can look into it
// afterwards. The binding of the library outlives a single importer: a completed import frees it,
// while a refused file leaves it bound for the next import.
struct HstImported {
  bool result;
  int64_t read, accepted, rejected;
  bool operator==(const HstImported&) const = default;
};

HstImported Import(const std::filesystem::path& source, const std::filesystem::path& errors, EVENT_ARRAY& events) {
  import::HstImporter importer(Wide(source), Wide(errors));
  // The import works with a null column list and a count of 0; the event array is the argument it
  // cannot do without, as the last check of the second test shows.
  const bool result = importer.import(nullptr, 0, &events);
  return {result, importer.getRead(), importer.getAccepted(), importer.getRejected()};
}

// The array hands over pointers to its slots, hence the double indirection. The records are
// written as Wedding, Birth, Census and come back as Birth, Census, Wedding.
int ByHstName(const cEVENT* const* a, const cEVENT* const* b) { return CompareEventsBy(*a, *b, EP_NAME); }

TEST(HstImporter, RecordsBecomeImportedEventsInSortedOrder) {
  const auto folder = import_test::TestFolder();
  import_test::HistoryWriter writer;
  writer.Write(Wide(folder / "family.hst"),
               {
                   {L"Wedding", {1850, 0, 0}, {0, 0, 0}, L"York", L"Church", L"Register", L"Family"},
                   {L"Birth", {2001, 5, 15}, {2001, 6, 0}, L"Leeds", L"", L"Certificate", L"Births"},
                   {L"Census", {0, 0, 0}, {0, 0, 0}, L"", L"Counted", L"", L""},
               });
  EVENT_ARRAY events;
  // The order must be set before the import, because the checks below address the events by their
  // sorted index.
  events.SetCompareFunction(ByHstName);
  EXPECT_EQ(Import(folder / "family.hst", folder / "errors.txt", events), (HstImported{true, 3, 3, 0}));
  EXPECT_FALSE(std::filesystem::exists(folder / "errors.txt"));
  ASSERT_EQ(events.Length(), 3);

  // A record's place does not become the event's place: it joins the notes as a "PLACE: " line,
  // after a blank line when the first note has text. The second note becomes the source and the
  // third the category.
  struct Expected {
    const wchar_t *name, *notes, *sources, *category;
    bool dated;
  };
  const Expected expected[] = {
      {L"Birth", L"PLACE: Leeds", L"Certificate", L"Births", true},
      {L"Census", L"Counted", L"", L"", false},
      {L"Wedding", L"Church\r\n\r\nPLACE: York", L"Register", L"Family", true},
  };
  for (int32_t i = 0; i < 3; ++i) {
    const cEVENT& event = events[i];
    const Expected& e = expected[i];
    EXPECT_EQ(event.Extractor(EP_NAME), e.name);
    EXPECT_TRUE(event.IsImported()) << e.name;
    EXPECT_EQ(event.Extractor(EP_PLACE), L"") << e.name;
    EXPECT_EQ(event.Extractor(EP_NOTES), e.notes);
    std::wstring display, link;
    event.GetTextAndLinkFor(EP_SOURCES, &display, &link, 0);
    EXPECT_EQ(display, e.sources) << e.name;
    // The one source text serves as both display and link.
    EXPECT_EQ(link, e.sources) << e.name;
    EXPECT_EQ(event.m_szCategory, e.category);
    // A record with 0 for every date part, as Census has, gives an event without a date.
    EXPECT_EQ(event.HasDate(), e.dated) << e.name;
  }
  // Unknown parts stay unknown: a year alone, a month without its day.
  CFuzzyDate year;
  year.Parse(events[2].Extractor(EP_START_DATE).c_str());
  const int64_t yearOnly = year.earliest.year;  // copied: the stored date is packed
  EXPECT_EQ(yearOnly, 1850);
  // A part that is unknown parses to 0, so 1850 alone has month 0.
  EXPECT_EQ(year.earliest.month, 0);
  CFuzzyDate month;
  month.Parse(events[0].Extractor(EP_END_DATE).c_str());
  EXPECT_EQ(month.earliest.month, 6);
  EXPECT_EQ(month.earliest.day, 0);
  EXPECT_FALSE(import::yarnlog::IsBound());  // freed at the end of the import
}

TEST(HstImporter, EmptyFileAndRefusedFiles) {
  const auto folder = import_test::TestFolder();
  import_test::HistoryWriter writer;
  writer.Write(Wide(folder / "empty.hst"), {});
  EVENT_ARRAY events;
  EXPECT_EQ(Import(folder / "empty.hst", folder / "errors.txt", events), (HstImported{true, 0, 0, 0}));
  EXPECT_FALSE(std::filesystem::exists(folder / "errors.txt"));

  import_test::WriteBytes(folder / "text.hst", "not a history file");
  // The file is refused before a record is read, so all counters stay at 0.
  EXPECT_EQ(Import(folder / "text.hst", folder / "errors.txt", events), (HstImported{false, 0, 0, 0}));
  EXPECT_EQ(import_test::ReadBytes(folder / "errors.txt"), "Could not open " + (folder / "text.hst").string() + ". \n");
  // The library stays bound after a refused file, and the next import uses it and frees it.
  EXPECT_TRUE(import::yarnlog::IsBound());
  EXPECT_EQ(Import(folder / "empty.hst", folder / "errors.txt", events), (HstImported{true, 0, 0, 0}));
  EXPECT_FALSE(import::yarnlog::IsBound());

  // Without an event array the import answers false even for a file that was imported above.
  EXPECT_FALSE(import::HstImporter(Wide(folder / "empty.hst"), L"").import(nullptr, 0, nullptr));
}

TEST(HstImporter, UnreadableRecordsAreRejectedWithTheirNumbers) {
  const auto folder = import_test::TestFolder();
  import_test::HistoryWriter writer;
  writer.Write(Wide(folder / "three.hst"), {{L"One", {2000, 1, 1}, {0, 0, 0}, L"", L"", L"", L""},
                                            {L"Two", {2000, 1, 2}, {0, 0, 0}, L"", L"", L"", L""},
                                            {L"Three", {2000, 1, 3}, {0, 0, 0}, L"", L"", L"", L""}});
  // Cut inside the second record: it and the third can no longer be read.
  std::string bytes = import_test::ReadBytes(folder / "three.hst");
  // The length 4 is needed because the marker contains a zero byte, at which a plain literal would
  // end. The resize keeps the four marker bytes and the two after them.
  bytes.resize(bytes.find(std::string("\x01\x00\x80\xFF", 4)) + 6);
  import_test::WriteBytes(folder / "three.hst", bytes);
  EVENT_ARRAY events;
  // Records that cannot be read still count as read: 3 read are 1 accepted and 2 rejected. A
  // single rejection makes the result false, yet the accepted event stays in the array.
  EXPECT_EQ(Import(folder / "three.hst", folder / "errors.txt", events), (HstImported{false, 3, 1, 2}));
  ASSERT_EQ(events.Length(), 1);
  EXPECT_EQ(events[0].Extractor(EP_NAME), L"One");
  // Event numbers start at 0, so the second and third records are reported as 1 and 2.
  EXPECT_EQ(import_test::ReadBytes(folder / "errors.txt"),
            "\x01There was an error reading from the file.\nEvent Number 1\n"
            "\x01There was an error reading from the file.\nEvent Number 2\n");
}

}  // namespace
