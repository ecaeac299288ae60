// The sister product's export preview over the fake data store: the case's fields, the rows, the
// export's edge cases and every failure with its report.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/column_types.h"
#include "core/events/event_array.h"
#include "core/import/field_values.h"
#include "core/import/mapped_fields.h"
#include "core/import/mapping_data.h"
#include "core/import/quillary_importer.h"
#include "platform/ui/message_box.h"
#include "tests/core/import/fake_quillary_store.h"
#include "tests/core/import/import_test_files.h"

namespace {

using import_test::Fixture;
using import_test::ReadBytes;
using import_test::RegisteredFakeStore;
using import_test::Wide;

// Runs the export preview against a fake data store loaded from a fixture and checks the fields,
// the rows, the message boxes and the error file. The store and the scripted boxes must exist
// before RunPreview, since the importer creates the store by its class and shows boxes on its own.
// Replaced makes one edit to the export text, and FailAt arms a failure at a named step. Failures
// come in two groups: some end the preview with false and a report in the error file, while others
// inside the rows appear in a box and leave the result true.
const std::string kSession = "SESSION-7F3A-SECRET";

std::string StoreText() { return ReadBytes(Fixture("quillary_store.xml")); }
std::string SendText() { return ReadBytes(Fixture("quillary_send.xml")); }

// Changes the first occurrence only. If the text is not there, the test fails at this point and
// the text is returned as it was, so a changed fixture cannot turn a case into an unedited run
// without notice.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The importer fills the mapping, the rows and the sources flag by reference. The error path is
// kept rather than its content, because some tests check that no such file exists.
struct Preview {
  bool result = false;
  bool sendsSources = false;
  import::MappingData mapping;
  import::ImportData data;
  std::filesystem::path errorPath;
};

// The preview of the export text, written to `folder` (none is written for an empty text).
Preview RunPreview(const std::filesystem::path& folder, const std::string& exportText) {
  Preview run;
  const std::filesystem::path exportPath = folder / "send.xml";
  // An empty text leaves the file missing, which is how the tests reach the case of an export that
  // cannot be opened.
  if (!exportText.empty()) import_test::WriteBytes(exportPath, exportText);
  run.errorPath = folder / "errors.txt";
  import::QuillaryImporter importer(Wide(exportPath), Wide(run.errorPath));
  run.result = importer.importDataPreview(run.mapping, run.data, run.sendsSources);
  return run;
}

// Flattens a row to number and text. A number without a value is missing from the map, so
// comparing maps tells an empty field from an absent one: K2 has an empty field 5 but no field 7
// at all.
std::map<int, std::wstring> Texts(const import::FieldValues& row) {
  std::map<int, std::wstring> texts;
  for (const auto& [number, value] : row.m_values) texts[number] = value->m_text;
  return texts;
}

// Keeps the order of the rows, so a comparison checks both which keyfacts were read and their
// sequence.
std::vector<std::wstring> Keyfacts(const import::ImportData& data) {
  std::vector<std::wstring> ids;
  for (const import::FieldValues& row : data.m_rows) ids.push_back(row.m_keyfact);
  return ids;
}

// Also checks that each box has just an OK button, meaning that the preview asks no questions.
std::vector<std::wstring> BoxTexts(const ui::ScriptedMessageBoxes& boxes) {
  std::vector<std::wstring> texts;
  for (const auto& box : boxes.Shown()) {
    EXPECT_EQ(box.type, MB_OK);
    texts.push_back(box.text);
  }
  return texts;
}

// Field 6 holds the sources. If the row does not have exactly one link the test is marked as
// failed, and with no link at all an empty static one is returned so that the caller can go on
// reading. The reference otherwise points into the row, which must stay alive.
const import::FieldLink& OnlyLink(const import::FieldValues& row) {
  const auto* links = dynamic_cast<const import::FieldValueLinks*>(row.Find(6));
  EXPECT_NE(links, nullptr);
  EXPECT_EQ(links ? links->m_links.size() : 0u, 1u);
  static const import::FieldLink none;
  return links && !links->m_links.empty() ? links->m_links.front() : none;
}

// Every exit of the preview ends the thread's use of the component layer.
void ExpectComponentLayerLeft() {
  std::shared_ptr<com::Unknown> object;
  // Creating an object on a thread that has not initialised the layer gives this code. Were an
  // initialisation left open by the preview, the call would get past that check and answer
  // something else.
  EXPECT_EQ(com::CreateInstance(import::qly::kDataStoreClassId, object), CO_E_NOTINITIALIZED);
}

TEST(QuillaryPreview, OffersTheCaseFieldsAndReadsEachKnownKeyfact) {
  RegisteredFakeStore store(StoreText());
  ui::ScriptedMessageBoxes boxes;
  const Preview run = RunPreview(import_test::TestFolder(), SendText());
  EXPECT_TRUE(run.result);
  EXPECT_TRUE(run.sendsSources);
  EXPECT_FALSE(std::filesystem::exists(run.errorPath));
  ExpectComponentLayerLeft();
  // The store is attached to once, with the session taken from the export.
  EXPECT_EQ(store.State().m_attachedSessions, std::vector<std::wstring>{text::FromUtf8(kSession)});
  // A type in the store that the preview does not know is told in one box, and the preview still
  // succeeds.
  EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{L"Unknown QLY type: Yes/No"});

  using FieldRow = std::tuple<int, std::wstring, int>;
  std::vector<FieldRow> fields;
  for (const auto& field : run.mapping.m_fields) {
    fields.emplace_back(field->m_number, field->m_name, field->m_type);
    // The type name offered for a field must be the one in the program's own table of column
    // types.
    EXPECT_EQ(field->m_typeName, GetColumnTypes()->GetTypeName(static_cast<VKEP_EventProperty::SUBTYPE>(field->m_type)));
    // The list and the lookup by number must share the same field objects, not hold equal copies.
    EXPECT_EQ(run.mapping.m_fieldsByNumber.at(field->m_number), field);
  }
  const std::vector<FieldRow> expected = {
      {0, L"Title", 0},     {1, L"Start Date", 2},    {2, L"Start Time", 3},   {3, L"End Date", 2},
      {4, L"End Time", 3},  {5, L"Description", 0},   {6, L"Sources", 7},      {7, L"Issues", 10},
      {8, L"Characters", 10}, {9, L"Undisputed", 0},  {10, L"Judge", 0},       {11, L"Hearing Date", 2},
      {12, L"Hearing Time", 3}, {13, L"Filed", 2},    {14, L"Court", 10},      {15, L"Fee", 6},
  };
  EXPECT_EQ(fields, expected);
  // The numbers run from 0 to 15 without a gap, and the rows use these same numbers as their keys.
  EXPECT_EQ(run.mapping.m_fieldNumbers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(run.data.m_fieldNumbers, run.mapping.m_fieldNumbers);

  // K9 is unknown to the case; K2's sources follow it after a comment as its first child.
  ASSERT_EQ(Keyfacts(run.data), (std::vector<std::wstring>{L"K1", L"K2", L"K3"}));
  for (const import::FieldValues& row : run.data.m_rows) {
    EXPECT_EQ(row.m_repository, L"Firm Records");
    EXPECT_EQ(row.m_case, L"CASE-12");
  }
  const import::FieldValues& k1 = run.data.m_rows[0];
  // The hearing at 14:05 fills both halves of its pair; the plain date filed at 18:00 keeps its date
  // alone, so the court after it is not overwritten.
  EXPECT_EQ(Texts(k1), (std::map<int, std::wstring>{{0, L"Complaint filed"},
                                                     {1, L"Mar 03, 2015"},
                                                     {2, L"09:30 AM"},
                                                     {3, L"Mar 04, 2015"},
                                                     {4, L""},
                                                     {5, L"Filed in district court"},
                                                     {6, L"Complaint.pdf"},
                                                     {7, L"Jurisdiction\r\nStanding"},
                                                     {8, L"Smith"},
                                                     {9, L"Yes"},
                                                     {10, L"Jones"},
                                                     {11, L"Mar 03, 2015"},
                                                     {12, L"02:05 PM"},
                                                     {13, L"Mar 03, 2015"},
                                                     {14, L"District"},
                                                     {15, L"250.5"}}));
  // The display text, the file link and the reference back into the other program are three
  // separate values. The reference names the kind of source and its identifier, here annotation A1
  // and for the video below V1.
  const import::FieldLink& brief = OnlyLink(k1);
  EXPECT_EQ(brief.m_display, L"Complaint.pdf");
  EXPECT_EQ(brief.m_link, L"C:\\Case\\Complaint.pdf");
  EXPECT_EQ(brief.m_qlyLink, L"qly://annotation/A1");
  // The items stay separate in the list, while the same field's text above joins them with line
  // breaks.
  EXPECT_EQ(dynamic_cast<const import::FieldValueList*>(k1.Find(7))->m_items,
            (std::vector<std::wstring>{L"Jurisdiction", L"Standing"}));
  EXPECT_EQ(dynamic_cast<const import::FieldValueList*>(k1.Find(14))->m_items, std::vector<std::wstring>{L"District"});

  // The hearing at exactly noon is a date without a time.
  const import::FieldValues& k2 = run.data.m_rows[1];
  // Fields 7, 8 and 10 are absent because K2 has nothing related for them, whereas its end date
  // and time are present and empty.
  EXPECT_EQ(Texts(k2), (std::map<int, std::wstring>{{0, L"Answer"}, {1, L"Apr 06, 2015"}, {2, L""}, {3, L""}, {4, L""},
                                                     {5, L""}, {6, L"Deposition video"}, {9, L"No"}, {11, L"Mar 03, 2015"}}));
  const import::FieldLink& video = OnlyLink(k2);
  // The link is the value of the FilePath attribute in the export, the one whose absence is a
  // failure further down.
  EXPECT_EQ(video.m_link, L"/case/deposition.mp4");
  EXPECT_EQ(video.m_qlyLink, L"qly://video/V1");

  // Without a start date both start fields are empty.
  EXPECT_EQ(Texts(run.data.m_rows[2]),
            (std::map<int, std::wstring>{{0, L"Undated note"}, {1, L""}, {2, L""}, {3, L""}, {4, L""}, {5, L""}, {9, L""}}));
}

TEST(QuillaryPreview, ExportEdgeCases) {
  RegisteredFakeStore store(StoreText());
  const std::wstring unknownType = L"Unknown QLY type: Yes/No";
  // Each case makes a single edit to the export and lists the keyfacts and boxes that remain.
  struct Case {
    const char* name;
    std::string from, to;
    bool sendsSources;
    std::vector<std::wstring> keyfacts, boxes;
  };
  // Only the exact text "true" switches the sources on; a missing flag and "True" both count as
  // off. Content type 8 costs K2 its row and shows a box, while K1 and K3 stay. In the last case
  // an extra list comes before the real one: the first list is the one read, its element has a
  // different name, and so there are no rows but still a success.
  const std::vector<Case> cases = {
      {"not sending", "SendingSources=\"true\"", "SendingSources=\"false\"", false, {L"K1", L"K2", L"K3"}, {unknownType}},
      {"no flag", " SendingSources=\"true\"", "", false, {L"K1", L"K2", L"K3"}, {unknownType}},
      {"capital True", "SendingSources=\"true\"", "SendingSources=\"True\"", false, {L"K1", L"K2", L"K3"}, {unknownType}},
      {"content type 8", "EQLYContentType=\"5\" ContentID=\"V1\"", "EQLYContentType=\"8\" ContentID=\"X1\"", true,
       {L"K1", L"K3"}, {unknownType, L"ERROR: Unknown Content Type"}},
      {"no Keyfact element", "<Keyfacts>", "<Keyfacts><Keyfact_ id=\"K1\"/></Keyfacts><Keyfacts>", true, {}, {unknownType}},
  };
  const auto folder = import_test::TestFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes are made anew for each case, so the list of shown texts begins empty.
    ui::ScriptedMessageBoxes boxes;
    // A folder for each case keeps an error file of one case from being found by the next.
    std::filesystem::create_directories(folder / c.name);
    const Preview run = RunPreview(folder / c.name, Replaced(SendText(), c.from, c.to));
    EXPECT_TRUE(run.result);
    EXPECT_FALSE(std::filesystem::exists(run.errorPath));
    EXPECT_EQ(run.sendsSources, c.sendsSources);
    EXPECT_EQ(Keyfacts(run.data), c.keyfacts);
    EXPECT_EQ(BoxTexts(boxes), c.boxes);
    // Without sources, field 6 is missing from the list, the lookup and the numbers alike, which
    // leaves 15 of the 16 fields. Its number stays unused and does not pass to another field.
    EXPECT_EQ(run.mapping.m_fieldsByNumber.count(6), c.sendsSources ? 1u : 0u);
    EXPECT_EQ(run.mapping.m_fields.size(), c.sendsSources ? 16u : 15u);
    EXPECT_EQ(std::count(run.mapping.m_fieldNumbers.begin(), run.mapping.m_fieldNumbers.end(), 6), c.sendsSources ? 1 : 0);
    if (!c.sendsSources) {
      // The rows have to agree with the offered fields, so no value may be stored under 6 either.
      for (const import::FieldValues& row : run.data.m_rows) EXPECT_EQ(row.Find(6), nullptr);
    }
  }
}

TEST(QuillaryPreview, EachFailureEndsThePreviewWithItsReport) {
  struct Case {
    const char* name;
    std::string step;  // a store failure at this step, none when empty
    bool other;        // an exception that is no component error
    std::string exportText;
    // The expected content of the error file, in which %s is replaced by the path of the case's
    // export.
    std::string report;
  };
  const std::string send = SendText();
  // The start tag is left open, so that a case can either close it at once or add children to it.
  const std::string header =
      "<?xml version=\"1.0\"?><QLYSEND><Export Repository=\"Firm Records\" SessionID=\"" + kSession + "\" Case=\"CASE-12\"";
  // A component error raised by the store is reported with its text, any other exception with a
  // fixed one. Failures to connect or attach give the fixed text as well, even though they are
  // armed as component errors. A missing file, broken XML and a document type all count as a file
  // that could not be opened. A comment before the root is taken for the root, which is why the
  // export element is then missing.
  const std::vector<Case> cases = {
      {"store raises", "create", false, send, "COM ERROR: Store call failed"},
      {"store throws", "create", true, send, "ERROR: Exception caught"},
      {"missing file", "", false, "", "Could not open %s. \n"},
      {"unreadable file", "", false, "<?xml version=\"1.0\"?><QLYSEND><Export", "Could not open %s. \n"},
      {"document type", "", false, "<?xml version=\"1.0\"?><!DOCTYPE QLYSEND []><QLYSEND/>", "Could not open %s. \n"},
      {"no repository", "", false, Replaced(send, "Firm Records", "Elsewhere"), "ERROR: Repository not found"},
      {"connect fails", "connect", false, send, "ERROR: Exception caught"},
      {"attach fails", "attach", false, send, "ERROR: Exception caught"},
      {"no case", "", false, Replaced(send, "CASE-12", "CASE-99"), "ERROR: Case not found"},
      {"definitions fail", "definitions", false, send, "COM ERROR: Store call failed"},
      {"keyfact values fail", "title", false, send, "COM ERROR: Store call failed"},
      {"no export element", "", false, "<?xml version=\"1.0\"?><QLYSEND><!-- empty --></QLYSEND>",
       "ERROR: Missing export element"},
      {"comment before the root", "", false, Replaced(send, "<QLYSEND>", "<!-- sent --><QLYSEND>"),
       "ERROR: Missing export element"},
      {"no case attribute", "", false, "<?xml version=\"1.0\"?><QLYSEND><Export Repository=\"R\" SessionID=\"S\"/></QLYSEND>",
       "ERROR: Missing attribute Case of the export element"},
      {"no keyfact list", "", false, header + "/></QLYSEND>", "ERROR: Missing keyfact list element"},
      {"no keyfact id", "", false, header + "><Keyfacts><Keyfact/></Keyfacts></Export></QLYSEND>",
       "ERROR: Missing attribute id of a Keyfact element"},
      {"no file path", "", false, Replaced(send, " FilePath=\"/case/deposition.mp4\"", ""),
       "ERROR: Missing attribute FilePath of a source"},
  };
  const auto folder = import_test::TestFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case has its own store, so a failure armed for one does not carry over to the next.
    RegisteredFakeStore store(StoreText());
    if (!c.step.empty()) store.State().FailAt(c.step, "Store call failed", "", c.other);
    ui::ScriptedMessageBoxes boxes;
    std::filesystem::create_directories(folder / c.name);
    const Preview run = RunPreview(folder / c.name, c.exportText);
    EXPECT_FALSE(run.result);
    std::string report = c.report;
    if (report.find("%s") != std::string::npos) report = Replaced(report, "%s", (folder / c.name / "send.xml").string());
    EXPECT_EQ(ReadBytes(run.errorPath), report);
    // No rows may be left after a failure, not even those of keyfacts before it: the missing file
    // path belongs to a source of K2, and K1 is not delivered either.
    EXPECT_TRUE(run.data.m_rows.empty());
    ExpectComponentLayerLeft();
  }
}

TEST(QuillaryPreview, WithoutARegisteredStoreNothingElseHappens) {
  ui::ScriptedMessageBoxes boxes;
  const auto folder = import_test::TestFolder();
  const Preview run = RunPreview(folder, "");  // not even the file is looked at
  EXPECT_FALSE(run.result);
  // The store is created before the export is opened. If it were the other way round, the report
  // here would be that the file could not be opened.
  EXPECT_EQ(ReadBytes(run.errorPath), "COM ERROR: Failed to create QLYDataStore object");
  EXPECT_TRUE(boxes.Shown().empty());
  // Ten fields are offered without any store, against the sixteen of a full preview; the rest come
  // from the case.
  EXPECT_EQ(run.mapping.m_fields.size(), 10u);
  ExpectComponentLayerLeft();
}

TEST(QuillaryPreview, FailuresInsideARowAreShownAndLeaveOutTheKeyfact) {
  // The identifier limits the failure to one object of the store. An empty step arms nothing, and
  // an empty text to replace leaves the export as it is.
  struct Case {
    const char* name;
    std::string step, id, from, to;
    bool other;
    std::vector<std::wstring> keyfacts, boxes;
  };
  const std::wstring unknownType = L"Unknown QLY type: Yes/No";
  // An unknown content or annotation drops K1 without a box of its own, while a name that cannot
  // be read drops it with one. Unreadable related objects of K2 stop the walk, so K3 is lost too
  // and only K1 remains. If the entries cannot be read there are no rows at all.
  const std::vector<Case> cases = {
      {"unknown content", "", "", "ContentID=\"D1\"", "ContentID=\"D404\"", false, {L"K2", L"K3"}, {unknownType}},
      {"unknown annotation", "", "", "AnnotationID=\"A1\"", "AnnotationID=\"A404\"", false, {L"K2", L"K3"}, {unknownType}},
      {"name fails", "name", "D1", "", "", false, {L"K2", L"K3"}, {unknownType, L"COM ERROR: Store call failed"}},
      {"name throws", "name", "D1", "", "", true, {L"K2", L"K3"}, {unknownType, L"ERROR: Exception caught"}},
      // Related objects that cannot be read end the walk; the rows before stay.
      {"related fail", "related", "K2", "", "", false, {L"K1"}, {unknownType, L"COM ERROR: Store call failed"}},
      {"entries fail", "entries", "", "", "", false, {}, {unknownType, L"COM ERROR: Store call failed"}},
  };
  const auto folder = import_test::TestFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegisteredFakeStore store(StoreText());
    if (!c.step.empty()) store.State().FailAt(c.step, "Store call failed", c.id, c.other);
    ui::ScriptedMessageBoxes boxes;
    std::filesystem::create_directories(folder / c.name);
    const Preview run = RunPreview(folder / c.name, c.from.empty() ? SendText() : Replaced(SendText(), c.from, c.to));
    // Trouble inside the rows does not count as a failed preview: the result stays true and no
    // error file is made, so the boxes are the only notice.
    EXPECT_TRUE(run.result);
    EXPECT_FALSE(std::filesystem::exists(run.errorPath));
    EXPECT_EQ(Keyfacts(run.data), c.keyfacts);
    EXPECT_EQ(BoxTexts(boxes), c.boxes);
  }
}

TEST(QuillaryPreview, ALinkThatCannotBeWrittenKeepsItsSourceWithoutReference) {
  RegisteredFakeStore store(StoreText());
  // The link step is treated more mildly than the name step above: the source and its keyfact
  // stay, and just the reference is empty.
  store.State().FailAt("link", "Store call failed", "A1");
  ui::ScriptedMessageBoxes boxes;
  const Preview run = RunPreview(import_test::TestFolder(), SendText());
  EXPECT_TRUE(run.result);
  ASSERT_EQ(Keyfacts(run.data), (std::vector<std::wstring>{L"K1", L"K2", L"K3"}));
  const import::FieldLink& brief = OnlyLink(run.data.m_rows[0]);
  EXPECT_EQ(brief.m_display, L"Complaint.pdf");
  EXPECT_EQ(brief.m_qlyLink, L"");
  EXPECT_EQ(BoxTexts(boxes), (std::vector<std::wstring>{L"Unknown QLY type: Yes/No", L"COM ERROR: Store call failed"}));
}

TEST(QuillaryPreview, TheSessionIdentifierReachesTheStoreAlone) {
  const auto folder = import_test::TestFolder();
  import_test::WriteBytes(folder / "send.xml", SendText());
  // The boxes span both blocks below, so the final check sees the texts of both runs in order.
  ui::ScriptedMessageBoxes boxes;
  {
    // A store that quotes the session in its messages: the box leaves it out.
    RegisteredFakeStore store(StoreText());
    // The store's message contains the session itself, and the importer puts "*" in its place
    // before it shows the text.
    store.State().FailAt("name", "Session " + kSession + " cannot read names", "D1");
    import::QuillaryImporter importer(Wide(folder / "send.xml"), Wide(folder / "errors.txt"));
    import::MappingData mapping;
    import::ImportData data;
    bool sends = false;
    EXPECT_TRUE(importer.importDataPreview(mapping, data, sends));
    // K1 is missing because the name of its source D1 is the one that fails.
    EXPECT_EQ(Keyfacts(data), (std::vector<std::wstring>{L"K2", L"K3"}));
    import::MappedFields fields;
    fields.push_back({KcxTypes::EP_NAME, 0, 0, L"Title", 0});
    KcxTypes::EVENT_PROPERTY columns[] = {KcxTypes::EP_NAME};
    EVENT_ARRAY events;
    // The import runs on the same importer and on the rows just read, and the log that follows is
    // written after both steps. The two remaining rows give two events.
    EXPECT_TRUE(importer.importFromQuillaryUsingPreview(columns, 1, &events, fields, data, {}, {}, false, sends));
    EXPECT_EQ(events.Length(), 2);
    importer.writeStatsToLogFile(Wide(folder / "log.txt"), Wide(folder / "send.xml"), false);
  }
  {
    RegisteredFakeStore store(StoreText());
    // A failure at the case ends the preview, so here the message goes to the error file instead
    // of a box, with the session replaced in the same way.
    store.State().FailAt("case", "Session " + kSession + " has expired");
    import::QuillaryImporter importer(Wide(folder / "send.xml"), Wide(folder / "failed.txt"));
    import::MappingData mapping;
    import::ImportData data;
    bool sends = false;
    EXPECT_FALSE(importer.importDataPreview(mapping, data, sends));
    EXPECT_EQ(ReadBytes(folder / "failed.txt"), "COM ERROR: Session * has expired");
    importer.writeStatsToLogFile(Wide(folder / "failed-log.txt"), Wide(folder / "send.xml"), false);
    // The store does receive the full session, which shows that it is hidden only in what is shown
    // or written.
    EXPECT_EQ(store.State().m_attachedSessions, std::vector<std::wstring>{text::FromUtf8(kSession)});
  }
  // The second run adds no box: it ended before the field types were reached, and its message went
  // to the file.
  EXPECT_EQ(BoxTexts(boxes),
            (std::vector<std::wstring>{L"Unknown QLY type: Yes/No", L"COM ERROR: Session * cannot read names"}));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The export is the input and carries the session by design, so it is left out of the search.
    if (entry.path().filename() == "send.xml") continue;
    EXPECT_EQ(ReadBytes(entry.path()).find(kSession), std::string::npos) << entry.path();
  }
  // Makes sure that the log of the failed run was among the files searched above.
  EXPECT_TRUE(std::filesystem::exists(folder / "failed-log.txt"));
}

}  // namespace
