// Feeds arbitrary bytes to the sister product's export preview as the export file, with a stand-in
// data store answering from one fixed description: the preview must fail cleanly or give rows of the
// store's keyfacts, each value at a field the mapping offers.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/events/event_array.h"
#include "core/import/field_values.h"
#include "core/import/mapped_fields.h"
#include "core/import/mapping_data.h"
#include "core/import/quillary_importer.h"
#include "platform/text/encoding.h"
#include "tests/core/import/fake_quillary_store.h"

namespace {

// Runs each input through an importer twice, first as a preview and then as an import by mapping,
// and aborts when the results disagree. The bytes become send.xml in a work folder, and a store
// built once from this description answers for the other side. The preview fills the mapping and
// the rows, which are checked before the import uses them. Both steps share one importer and one
// errors.txt, so that file has to be gone before the next input starts. K2's date of 1e300 puts a
// value far outside any calendar in reach.
constexpr const char* kStore = R"xml(<Store><Repository name="R" state="0"><Case id="C">
  <FieldDefinition key="h" label="Hearing" type="Date &amp; Time"><Use text="7"/></FieldDefinition>
  <FieldDefinition key="n" label="Note" type="Text (Advanced)"><Use text="7"/></FieldDefinition>
  <FieldDefinition key="l" label="Court" type="Fixed List"><Use text="7"/></FieldDefinition>
  <Keyfact id="K1" title="One" start="42066.58" end="42067.5" undisputed="-1">
    <Issue text="I"/><Character text="C"/><Custom name="h" date="42066.5"/><Custom name="n" integer="4"/>
    <Custom name="l" date="42066.3"/></Keyfact>
  <Keyfact id="K2" title="Two"><Custom name="h" date="1e300"/></Keyfact>
  <Content kind="3" id="D1" name="Doc" link="qly://d"><Annotation id="A1" link="qly://a"/></Content>
  <Content kind="6" id="D2" name="Other" link="qly://o"/>
</Case></Repository></Store>)xml";

// One private work folder for the whole run, removed at exit.
struct WorkFolderOfRun {
  WorkFolderOfRun() {
    path = (std::filesystem::temp_directory_path() / "vz-fuzz-qly-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs the string's own buffer.
    if (!mkdtemp(path.data())) std::abort();
  }
  ~WorkFolderOfRun() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as an exception leaving a
    // destructor would end the process.
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

const std::string& WorkFolder() {
  static const WorkFolderOfRun folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static import_test::RegisteredFakeStore store(kStore);
  const std::filesystem::path folder(WorkFolder());
  FILE* file = std::fopen((folder / "send.xml").c_str(), "wb");
  if (!file) std::abort();
  // An empty input skips the write and still leaves an empty file, since "wb" has already cut off
  // the previous input's bytes.
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  // Closing flushes the buffered bytes, so this has to come before the importer reads the file by
  // its path.
  std::fclose(file);

  const std::wstring errors = text::FromUtf8((folder / "errors.txt").string());
  import::QuillaryImporter importer(text::FromUtf8((folder / "send.xml").string()), errors);
  import::MappingData mapping;
  import::ImportData preview;
  bool sendsSources = false;
  const bool read = importer.importDataPreview(mapping, preview, sendsSources);
  const bool errorFileKept = std::filesystem::exists(folder / "errors.txt");
  // Exactly one of the two must hold: a good read leaves no errors.txt, and a failed one leaves it
  // behind.
  if (read == errorFileKept) std::abort();
  std::filesystem::remove(folder / "errors.txt");

  const std::set<std::wstring> keyfacts = {L"K1", L"K2"};
  for (const import::FieldValues& row : preview.m_rows) {
    // A failed read must give no rows at all, so a single row is enough to abort then.
    if (!read || row.m_repository != L"R" || row.m_case != L"C" || keyfacts.count(row.m_keyfact) == 0) std::abort();
    for (const auto& [number, value] : row.m_values) {
      if (!value || mapping.m_fieldsByNumber.count(number) == 0) std::abort();
    }
  }
  if (mapping.m_fields.size() != mapping.m_fieldNumbers.size() || mapping.m_fields.size() > 14) std::abort();

  // The rows go through the import by mapping: every standard field onto its property.
  import::MappedFields fields;
  const KcxTypes::EVENT_PROPERTY targets[] = {KcxTypes::EP_NAME, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME,
                                              KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME, KcxTypes::EP_NOTES,
                                              KcxTypes::EP_SOURCES};
  // Entry i pairs targets[i] with number i, so EP_NOTES gets 5. The loop bound and the 7 passed to
  // the import must both match the length of targets.
  for (int i = 0; i < 7; ++i) fields.push_back({targets[i], i == 6 ? 7 : 0, i, L"", 0});
  EVENT_ARRAY events;
  importer.importFromQuillaryUsingPreview(targets, 7, &events, fields, preview, {}, {}, false, sendsSources);
  // Each previewed row must count as read, and after a failed preview that means zero. Accepted
  // rows are compared only with the events added, so a row may be read without being accepted.
  if (importer.getRead() != static_cast<int64_t>(preview.m_rows.size()) ||
      events.Length() != importer.getAccepted())
    std::abort();
  // A file left by the import would be taken for the next input's preview error.
  std::filesystem::remove(folder / "errors.txt");
  return 0;
}
