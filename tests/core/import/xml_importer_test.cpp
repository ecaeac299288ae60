// Importing event XML and Kinsweep downloads: counts, refusals in the error file, headings and charts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/event_array.h"
#include "core/import/vuvazova_importer.h"
#include "core/import/xml_importer.h"
#include "tests/core/import/import_test_files.h"

namespace {

using namespace KcxTypes;
using import_test::ReadBytes;
using import_test::Wide;

// A refused event is not a failed import: import() still returns true, the refusal shows in the
// counts, and its reason goes to the error file together with the event's own XML.
TEST(XmlImporter, BadDateIsRejectedWithItsMessageAndTheImportStillSucceeds) {
  const auto folder = import_test::TestFolder();
  import::XmlImporter importer(Wide(import_test::Fixture("two_events.xml")), Wide(folder / "errors.txt"));
  EVENT_ARRAY events;
  EXPECT_TRUE(importer.import(nullptr, 0, &events));
  // Both events count as read, 2 = 1 accepted + 1 rejected, but only the accepted one reaches the
  // array.
  EXPECT_EQ(importer.getRead(), 2);
  EXPECT_EQ(importer.getAccepted(), 1);
  EXPECT_EQ(importer.getRejected(), 1);
  ASSERT_EQ(events.Length(), 1);
  // Lower-case tags are read, the value is unescaped, digits written together become a date.
  EXPECT_EQ(events[0].Extractor(EP_NAME), L"Signing & sealing");
  EXPECT_EQ(events[0].Extractor(EP_PLACE), L"Rome");
  EXPECT_TRUE(events[0].HasDate());
  EXPECT_FALSE(events[0].IsImported());
  // The start 2002-01-01 lies after the end 2001-01-01. The reason comes first, then the element
  // indented by three spaces; the blank before the first line break belongs to the expected bytes.
  EXPECT_EQ(ReadBytes(folder / "errors.txt"),
            "Date/Time Error: Start date greater than end date \n"
            "   <EVENT><Name>Backwards</Name><StartDate>2002-01-01</StartDate><EndDate>2001-01-01</EndDate></EVENT>\n");
  const auto log = folder / "log.txt";
  // After this call the log holds the counts and the reason behind a tab, and the error file no
  // longer exists, so its bytes have to be checked before this point.
  importer.writeStatsToLogFile(Wide(log), L"t", true);
  const std::string text = ReadBytes(log);
  EXPECT_NE(text.find("Number of events rejected: 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\tDate/Time Error: Start date greater than end date \n"), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(folder / "errors.txt"));
}

TEST(XmlImporter, EventsKeepFileOrderAndAMissingFileIsReported) {
  const auto folder = import_test::TestFolder();
  import_test::WriteBytes(folder / "order.xml",
                          "<EVENT><NAME>b</NAME><STARTDATE>2001</STARTDATE></EVENT>"
                          "<EVENT><NAME>a</NAME><STARTDATE>2000</STARTDATE></EVENT>");
  import::XmlImporter importer(Wide(folder / "order.xml"), Wide(folder / "errors.txt"));
  EVENT_ARRAY events;
  // Sorting by name would put "a" first. The array has a compare function, and the import must
  // still leave the events as the file has them, "b" before "a".
  events.SetCompareFunction([](const cEVENT* const* a, const cEVENT* const* b) {
    return CompareEventsBy(*a, *b, EP_NAME);
  });
  EXPECT_TRUE(importer.import(nullptr, 0, &events));
  ASSERT_EQ(events.Length(), 2);
  EXPECT_EQ(events[0].Extractor(EP_NAME), L"b");
  // An import without refusals leaves no error file. The next importer is given the same path, so
  // the message checked below can only come from that one.
  EXPECT_FALSE(std::filesystem::exists(folder / "errors.txt"));

  import::XmlImporter missing(Wide(folder / "none.xml"), Wide(folder / "errors.txt"));
  EXPECT_FALSE(missing.import(nullptr, 0, &events));
  // The failed import also empties the array: the two events of the import before are gone.
  EXPECT_EQ(events.Length(), 0);
  EXPECT_EQ(ReadBytes(folder / "errors.txt"), "Could not open " + (folder / "none.xml").string() + ". \n");
  // Without an array to empty, the failure is still answered with false.
  EXPECT_FALSE(missing.import(nullptr, 0, nullptr));
}

TEST(VuvazovaImporter, HeadingChartsAndCategoriesOfADownload) {
  const auto folder = import_test::TestFolder();
  import::VuvazovaImporter importer(Wide(import_test::Fixture("download.kxm")), Wide(folder / "errors.txt"));
  EVENT_ARRAY events;
  EXPECT_TRUE(importer.import(nullptr, 0, &events));
  ASSERT_EQ(events.Length(), 1);
  EXPECT_EQ(events[0].Extractor(EP_NAME), L"Born");
  EXPECT_EQ(importer.GetCustomHeading(EP_PLACE), L"Birthplace");

  // The two arrays run in parallel: the outer index is the chart, and values[i][j] holds the text
  // for the property named in properties[i][j].
  ARRAY<ARRAY<KcxChartTypes::CHART_PROPERTY>> properties;
  ARRAY<ARRAY<std::wstring>> values;
  EXPECT_TRUE(importer.importCharts(properties, values));
  EXPECT_FALSE(std::filesystem::exists(folder / "errors.txt"));
  ASSERT_EQ(properties.Length(), 2);
  const std::vector<KcxChartTypes::CHART_PROPERTY> first = {KcxChartTypes::CP_NAME, KcxChartTypes::CP_TYPE,
                                                            KcxChartTypes::CP_CATEGORIES, KcxChartTypes::CP_ICONS};
  ASSERT_EQ(properties[0].Length(), 4);
  // Order matters, since values are found by position: "Family" at 0 belongs to CP_NAME, "yes" at
  // 3 to CP_ICONS.
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(properties[0][i], first[static_cast<size_t>(i)]);
  EXPECT_EQ(values[0][0], L"Family");
  EXPECT_EQ(values[0][3], L"yes");
  EXPECT_EQ(values[1][0], L"Second");

  ARRAY<std::wstring> names;
  // Index 2 is the place of CP_CATEGORIES, whose single text holds both category names.
  EXPECT_TRUE(import::VuvazovaImporter::splitCategories(values[0][2], names));
  ASSERT_EQ(names.Length(), 2);
  EXPECT_EQ(names[0], L"Births");
  EXPECT_EQ(names[1], L"Deaths");
  names.Clear();
  import::VuvazovaImporter::splitCategories(L"no elements", names);
  // Text without elements gives one empty name, not an empty list.
  ASSERT_EQ(names.Length(), 1);
  EXPECT_EQ(names[0], L"");
}

TEST(VuvazovaImporter, HeadingIsEmptyWithoutThePlaceSetting) {
  const auto folder = import_test::TestFolder();
  struct Case {
    const char* text;
    const wchar_t* heading;
  };
  // The heading is the value element that follows the name column.place. The first case lacks that
  // name, the second has another element in the value's place, and the third never closes its
  // value. The last shows that upper-case tags and white space between the elements do no harm.
  const Case cases[] = {
      {"<setting><name>column.other</name><value>Other</value></setting><event><name>x</name></event>", L""},
      {"<name>column.place</name><other>Not a value</other>", L""},
      {"<name>column.place</name><value>Unclosed", L""},
      {"<NAME>column.place</NAME>\n  <VALUE>Town</VALUE>", L"Town"},
  };
  for (const Case& c : cases) {
    import_test::WriteBytes(folder / "d.kxm", c.text);
    import::VuvazovaImporter importer(Wide(folder / "d.kxm"), L"");
    // No import() has run on this importer: the heading can be asked for on its own.
    EXPECT_EQ(importer.GetCustomHeading(EP_PLACE), c.heading) << c.text;
  }
  import::VuvazovaImporter missing(Wide(folder / "none.kxm"), Wide(folder / "errors.txt"));
  // A file that cannot be opened gives an empty heading, the same answer as a file without the
  // setting; importCharts below does tell the failure, by returning false.
  EXPECT_EQ(missing.GetCustomHeading(EP_PLACE), L"");
  ARRAY<ARRAY<KcxChartTypes::CHART_PROPERTY>> properties;
  ARRAY<ARRAY<std::wstring>> values;
  EXPECT_FALSE(missing.importCharts(properties, values));
}

}  // namespace
