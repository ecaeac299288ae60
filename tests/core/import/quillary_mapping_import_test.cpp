// The sister product's import by mapping: events from preview rows, earlier imports as their start,
// the date check, the counts and the statistics log; and an event filled from one row.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/event_array.h"
#include "core/import/field_values.h"
#include "core/import/mapped_fields.h"
#include "core/import/quillary_importer.h"
#include "tests/core/import/import_test_files.h"

namespace {

using namespace KcxTypes;
using import_test::ReadBytes;
using import_test::Wide;
using SUBTYPE = VKEP_EventProperty::SUBTYPE;

// Runs the import by mapping on rows built by hand and checks the events, the error text, the
// counters and the log. A row stores values under field numbers and a mapping ties such a number
// to an event property, so both must use the same numbers. RunImport performs one import and
// collects all it leaves behind in a QuillaryRun. Earlier and ImportedK1 stand for events of a
// previous import; the entries hold pointers, so the earlier event must outlive the run. The last
// test skips the importer and fills one event directly.
std::shared_ptr<import::FieldValue> Text(const wchar_t* text) { return std::make_shared<import::FieldValue>(text); }
std::shared_ptr<import::FieldValue> Links(std::vector<import::FieldLink> links) {
  return std::make_shared<import::FieldValueLinks>(std::move(links));
}

import::FieldValues Row(const wchar_t* keyfact, std::map<int, std::shared_ptr<import::FieldValue>> values) {
  import::FieldValues row;
  // Every row has the same repository and case, which the import joins to "Firm Records:CASE-12";
  // the keyfact tells the rows apart.
  row.m_repository = L"Firm Records";
  row.m_case = L"CASE-12";
  row.m_keyfact = keyfact;
  row.m_values = std::move(values);
  return row;
}

// Title to Name, the dates, Description to Notes, Sources to Sources.
import::MappedFields Mapping() {
  import::MappedFields mapping;
  // The third value is the number under which a row holds the field: 0 for the title, 1 and 3 for
  // the dates, 5 for the description and 6 for the sources. A row that lacks one of these numbers
  // has no value for that property.
  mapping.push_back({EP_NAME, VKEP_EventProperty::ST_TEXT, 0, L"Title", 0});
  mapping.push_back({EP_START_DATE, VKEP_EventProperty::ST_DATE, 1, L"Start Date", 0});
  mapping.push_back({EP_END_DATE, VKEP_EventProperty::ST_DATE, 3, L"End Date", 0});
  mapping.push_back({EP_NOTES, VKEP_EventProperty::ST_TEXT, 5, L"Description", 0});
  mapping.push_back({EP_SOURCES, VKEP_EventProperty::ST_LINK_LIST, 6, L"Sources", 0});
  return mapping;
}

// Holds copies of all that the importer and its files show after a run, so that the tests can
// check it once the importer is gone. The source path is kept because the length of the log's
// underline depends on it.
struct QuillaryRun {
  bool result = false;
  EVENT_ARRAY events;
  std::string errors;
  std::string log;
  std::string sourcePath;
  int64_t read = 0, accepted = 0, rejected = 0, updated = 0;
};

QuillaryRun RunImport(const import::ImportData& preview, const import::MappedFields& kept, const import::ImportedEvents& imported,
                 bool overwrite, bool sendsSources, const import::MappedFields& mapping = Mapping()) {
  const auto folder = import_test::TestFolder();
  QuillaryRun run;
  // The export file is named but not written: the import takes its values from the preview rows,
  // and the path serves the log.
  run.sourcePath = (folder / "send.xml").string();
  import::QuillaryImporter importer(Wide(folder / "send.xml"), Wide(folder / "errors.txt"));
  EVENT_PROPERTY columns[] = {EP_NAME};
  run.result = importer.importFromQuillaryUsingPreview(columns, 1, &run.events, mapping, preview, kept, imported,
                                                       overwrite, sendsSources);
  run.errors = ReadBytes(folder / "errors.txt");
  run.read = importer.getRead();
  run.accepted = importer.getAccepted();
  run.rejected = importer.getRejected();
  run.updated = importer.getUpdated();
  // The importer must still be the one that ran, as the log is made from its counters and its
  // errors.
  importer.writeStatsToLogFile(Wide(folder / "log.txt"), L"Quillary", false);
  run.log = ReadBytes(folder / "log.txt");
  return run;
}

// An event of an earlier import of keyfact K1.
cEVENT Earlier() {
  // The place and the category have no entry in Mapping, so they can reach a new event only by
  // being carried over from this one. That is how the tests tell a copied event from a newly
  // filled one.
  cEVENT event;
  event.Set(EP_NAME, L"Old title");
  event.Set(EP_PLACE, L"Court room 4");
  event.Set(EP_NOTES, L"Reviewed by counsel");
  event.Set(EP_START_DATE, L"1/5/2015");
  const std::wstring display = L"Earlier brief", link = L"/case/earlier.pdf";
  event.SetTextAndLinkFor(EP_SOURCES, &display, &link, 0);
  event.m_szCategory = L"Motions";
  return event;
}

TEST(QuillaryImport, RowsBecomeEventsAndABackwardRangeIsRefused) {
  import::ImportData preview;
  preview.m_rows = {
      Row(L"K1", {{0, Text(L"Complaint")}, {1, Text(L"Mar 03, 2015")}, {3, Text(L"Mar 04, 2015")}}),
      Row(L"K2", {{0, Text(L"Backwards")}, {1, Text(L"Mar 05, 2015")}, {3, Text(L"Mar 01, 2015")}}),
      Row(L"K3", {{0, Text(L"Answer")}, {1, Text(L"Apr 06, 2015")}, {5, Text(L"Filed late")}}),
  };
  // With no kept mappings, no earlier events and no overwrite, each event is built from its row
  // alone.
  const QuillaryRun run = RunImport(preview, {}, {}, false, true);
  // One refused row makes the result false, although the other two rows are accepted and
  // delivered.
  EXPECT_FALSE(run.result);
  EXPECT_EQ(run.errors, "Date/Time Error: Start date greater than end date \n   \n");
  // The refused row counts as read too: 3 read are 2 accepted and 1 rejected.
  EXPECT_EQ(run.read, 3);
  EXPECT_EQ(run.accepted, 2);
  EXPECT_EQ(run.rejected, 1);
  EXPECT_EQ(run.updated, 0);
  ASSERT_EQ(run.events.Length(), 2);
  EXPECT_EQ(run.events[0].Extractor(EP_NAME), L"Complaint");
  EXPECT_EQ(run.events[1].Extractor(EP_NOTES), L"Filed late");
  for (int32_t i = 0; i < run.events.Length(); ++i) {
    EXPECT_TRUE(run.events[i].IsImported());
    // The repository and case go into one spare text and the keyfact into the next. Together they
    // are the identity by which ImportedK1 names an earlier event.
    EXPECT_EQ(run.events[i].Extractor(EP_SPARE_TEXT_17), L"Firm Records:CASE-12");
  }
  EXPECT_EQ(run.events[0].Extractor(EP_SPARE_TEXT_18), L"K1");
  // The fixed run of dashes is followed by one for each character of the source path and one more,
  // so a path of 30 characters adds 31. The length follows the path even though the heading shows
  // the name passed in. Each line of the error text is repeated with a tab before it.
  EXPECT_EQ(run.log, "Import Results for file Quillary:\n------------------------" +
                         std::string(run.sourcePath.size() + 1, '-') +
                         "\nNumber of events read: 3\nNumber of events accepted: 2\n"
                         "Number of events updated or already existed: 0\nNumber of events rejected: 1\n"
                         "\n\nErrors:\n-------\n"
                         "\tDate/Time Error: Start date greater than end date \n\t   \n");
}

std::wstring Display(const cEVENT& event, size_t index) {
  std::wstring display;
  // The call is false when there is no link at the index, which shows as "(none)"; the link itself
  // is not wanted here and null is passed for it.
  return event.GetTextAndLinkFor(EP_SOURCES, &display, nullptr, index) ? display : L"(none)";
}

import::ImportedEvents ImportedK1(const cEVENT& earlier) {
  import::ImportedEvents imported;
  // The entry for K2 comes first, so a lookup that took the first entry of the case without
  // comparing the keyfact would pick the wrong one. Both entries point to the caller's event and
  // do not own it.
  imported.m_entries.push_back({L"Firm Records:CASE-12", L"K2", 0, &earlier});
  imported.m_entries.push_back({L"Firm Records:CASE-12", L"K1", 1, &earlier});
  return imported;
}

TEST(QuillaryImport, OverwriteStartsFromTheEarlierEventAndLeavesTheKeptMappings) {
  const cEVENT earlier = Earlier();
  import::MappedFields kept;
  kept.push_back({EP_NOTES, VKEP_EventProperty::ST_TEXT, 99, L"Description", 0});  // another number, same mapping
  import::ImportData preview;
  // No start date in the row: the mapped field without a value removes it from the copy as well.
  preview.m_rows = {Row(L"K1", {{0, Text(L"New title")}, {5, Text(L"Replaced?")}, {6, Links({})}})};
  // The new event begins as a copy of the earlier one, and each mapped field is then set or
  // removed unless its mapping is kept. So the title is replaced, the notes stay although the row
  // sends "Replaced?", and the place stays because nothing maps to it.
  const QuillaryRun run = RunImport(preview, kept, ImportedK1(earlier), true, true);
  EXPECT_TRUE(run.result);
  ASSERT_EQ(run.events.Length(), 1);
  const cEVENT& event = run.events[0];
  EXPECT_EQ(event.Extractor(EP_NAME), L"New title");
  EXPECT_EQ(event.Extractor(EP_NOTES), L"Reviewed by counsel");
  EXPECT_EQ(event.Extractor(EP_PLACE), L"Court room 4");
  EXPECT_EQ(event.Extractor(EP_START_DATE), L"");
  EXPECT_EQ(event.m_szCategory, L"Motions");
  // A link list without links leaves the earlier links.
  EXPECT_EQ(Display(event, 0), L"Earlier brief");
  EXPECT_EQ(event.Extractor(EP_SPARE_TEXT_18), L"K1");
}

TEST(QuillaryImport, WithoutOverwriteAnExportWithoutSourcesKeepsTheEarlierSources) {
  const cEVENT earlier = Earlier();
  import::ImportData preview;
  // K7 has no earlier event, so its row is imported as a new one beside K1.
  preview.m_rows = {Row(L"K1", {{0, Text(L"New title")}, {6, Links({})}}), Row(L"K7", {{0, Text(L"Other")}})};
  import::MappedFields mapping = Mapping();
  struct Case {
    bool sendsSources;
    std::wstring display;
  };
  // The row's link list is empty in both cases. Only the flag that tells whether the export sends
  // sources decides between keeping the earlier link and having none.
  for (const Case& c : {Case{false, L"Earlier brief"}, Case{true, L"(none)"}}) {
    SCOPED_TRACE(c.sendsSources);
    const QuillaryRun run = RunImport(preview, {}, ImportedK1(earlier), false, c.sendsSources, mapping);
    EXPECT_TRUE(run.result);
    ASSERT_EQ(run.events.Length(), 2);
    // The event is looked up by its keyfact, so the check does not depend on the order of the
    // array.
    const cEVENT& k1 = run.events[0].Extractor(EP_SPARE_TEXT_18) == L"K1" ? run.events[0] : run.events[1];
    EXPECT_EQ(k1.Extractor(EP_NAME), L"New title");
    EXPECT_EQ(Display(k1, 0), c.display);
    // Only the sources: the earlier event's other values and its category stay behind.
    EXPECT_EQ(k1.Extractor(EP_PLACE), L"");
    EXPECT_EQ(k1.m_szCategory, L"");
  }
}

TEST(QuillaryImport, RefusedValuesAreReportedOneLineEach) {
  import::MappedFields mapping = Mapping();
  // The start time uses number 2, which Mapping leaves free.
  mapping.push_back({EP_START_TIME, VKEP_EventProperty::ST_TIME, 2, L"Start Time", 0});
  import::ImportData preview;
  // K1 fails on its date. K2 has a good date and fails on its time, which is enough to refuse the
  // whole row. K3 passes both.
  preview.m_rows = {
      Row(L"K1", {{0, Text(L"Bad date")}, {1, Text(L"Invalid DateTime")}}),
      Row(L"K2", {{0, Text(L"Bad time")}, {1, Text(L"Mar 03, 2015")}, {2, Text(L"25:99 XM")}}),
      Row(L"K3", {{0, Text(L"Good")}, {1, Text(L"Mar 03, 2015")}, {2, Text(L"02:05 PM")}}),
  };
  const QuillaryRun run = RunImport(preview, {}, {}, false, true, mapping);
  EXPECT_FALSE(run.result);
  // A refused date or time is followed by a line of three blanks, whereas other refused values, as
  // in the next test, have their message alone.
  EXPECT_EQ(run.errors, "Invalid start date\n   \nInvalid start time\n   \n");
  EXPECT_EQ(run.rejected, 2);
  ASSERT_EQ(run.events.Length(), 1);
  // The leading zero of "02:05 PM" is gone, since the time is stored as a value and written out
  // anew.
  EXPECT_EQ(run.events[0].Extractor(EP_START_TIME), L"2:05 PM");
}

TEST(QuillaryImport, AnotherRefusedValueEndsItsLine) {
  // The earlier event's count is a whole number, which the title's text cannot become.
  cEVENT earlier = Earlier();
  const auto count = static_cast<EVENT_PROPERTY>(88);
  earlier.Properties().AddProperty(count, VKEP_EventProperty::CreateEventProperty(VKEP_EventProperty::ST_INTEGER, L"3"));
  import::MappedFields mapping;
  mapping.push_back({count, VKEP_EventProperty::ST_INTEGER, 0, L"Title", 0});
  import::ImportData preview;
  // ImportedK1 has an entry for each of the two keyfacts, so both rows start from a copy that
  // holds the whole-number property. The text "7" converts to it and "not a number" does not.
  preview.m_rows = {Row(L"K1", {{0, Text(L"not a number")}}), Row(L"K2", {{0, Text(L"7")}})};
  // Overwrite has to be on here: it makes the copy that brings the typed property into the new
  // event.
  const QuillaryRun run = RunImport(preview, {}, ImportedK1(earlier), true, true, mapping);
  EXPECT_FALSE(run.result);
  EXPECT_EQ(run.errors, "Invalid field value\n");
  EXPECT_EQ(run.rejected, 1);
  EXPECT_EQ(run.accepted, 1);
}

TEST(QuillaryImport, AnEmptyPreviewGivesNoEventsAndTrue) {
  EVENT_ARRAY events;
  // An event is put in beforehand so that the length of 0 below shows that the import empties the
  // array.
  events.Insert(Earlier());
  const auto folder = import_test::TestFolder();
  import::QuillaryImporter importer(Wide(folder / "send.xml"), Wide(folder / "errors.txt"));
  EVENT_PROPERTY columns[] = {EP_NAME};
  EXPECT_TRUE(importer.importFromQuillaryUsingPreview(columns, 1, &events, Mapping(), {}, {}, {}, true, true));
  EXPECT_EQ(events.Length(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "errors.txt"));
  // The columns and the array are both required, even when there is nothing to import; without
  // either the answer is false.
  EXPECT_FALSE(importer.importFromQuillaryUsingPreview(nullptr, 0, &events, Mapping(), {}, {}, {}, true, true));
  EXPECT_FALSE(importer.importFromQuillaryUsingPreview(columns, 1, nullptr, Mapping(), {}, {}, {}, true, true));
}

TEST(QuillaryImport, AnEventIsFilledFromOneRowByTheMapping) {
  import::MappedFields fields;
  fields.push_back({EP_NAME, VKEP_EventProperty::ST_TEXT, 0, L"Title", 0});
  fields.push_back({EP_SOURCES, VKEP_EventProperty::ST_LINK_LIST, 6, L"Documents", 0});
  // The row has no value under 12, so this mapping must clear the place that is set on the event
  // below.
  fields.push_back({EP_PLACE, VKEP_EventProperty::ST_TEXT, 12, L"Where", 0});
  const auto issues = static_cast<EVENT_PROPERTY>(88);
  fields.push_back({issues, VKEP_EventProperty::ST_SIMPLE_LIST, 7, L"Issues", 0});
  const import::FieldValues values =
      Row(L"K1", {{0, Text(L"Hearing")},
                  {6, Links({{L"Brief", L"/b.pdf", L"q1"}, {L"Reply", L"/r.pdf", L""}})},
                  {7, std::make_shared<import::FieldValueList>(std::vector<std::wstring>{L"Venue", L"Costs"})}});
  cEVENT e;
  e.Set(EP_PLACE, L"old place");
  e.m_szCategory = L"x";
  const import::MappedFields none;
  // Outside update mode the event is cleaned first: the old category goes as well, though no
  // mapping names it.
  EXPECT_EQ(e.ImportFromQuillaryUsingPreview(0, fields, values, none, false, nullptr, 0, L"", L""), IMPORT_OK);
  EXPECT_EQ(e.Extractor(EP_NAME), L"Hearing");
  EXPECT_EQ(e.Extractor(EP_PLACE), L"");
  EXPECT_EQ(e.m_szCategory, L"");
  std::wstring display, link;
  // Index 1 is the second link, which shows that the whole list is taken over in its order.
  ASSERT_TRUE(e.GetTextAndLinkFor(EP_SOURCES, &display, &link, 1));
  EXPECT_EQ(display, L"Reply");
  EXPECT_EQ(link, L"/r.pdf");
  std::shared_ptr<VKEP_EventProperty> list;
  ASSERT_TRUE(e.Properties().FindProperty(issues, list));
  std::vector<std::wstring> items;
  list->GetValues(items);
  EXPECT_EQ(items, (std::vector<std::wstring>{L"Venue", L"Costs"}));

  // In update mode the kept mappings are left alone, and the category stays.
  import::MappedFields kept;
  // Field number 3 differs from the 0 in the mapping, yet the mapping still counts as kept.
  kept.push_back({EP_NAME, VKEP_EventProperty::ST_TEXT, 3, L"Title", 0});
  import::FieldValues changed = values;
  // The copied row shares its value objects with the first one. Putting a new object into the slot
  // changes only the copy, while writing through the pointer would change both.
  changed.m_values[0] = Text(L"Changed");
  e.m_szCategory = L"y";
  // The true turns on update mode, which keeps what the event already has wherever a mapping is
  // kept.
  EXPECT_EQ(e.ImportFromQuillaryUsingPreview(0, fields, changed, kept, true, nullptr, 0, L"", L""), IMPORT_OK);
  EXPECT_EQ(e.Extractor(EP_NAME), L"Hearing");
  EXPECT_EQ(e.m_szCategory, L"y");
}

}  // namespace
