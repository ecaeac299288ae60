// Imports arbitrary bytes as a delimited-text file: every record read is accepted or rejected, the list
// holds the accepted ones, the duplicate filter and the statistics log run over whatever came in.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/events/event_array.h"
#include "core/import/delimited_text_importer.h"
#include "platform/text/encoding.h"

namespace {

// One scratch folder per fuzzing process.
const std::string& Folder() {
  static const std::string folder = [] {
    char name[] = "/tmp/vz_fuzz_import_XXXXXX";
    const char* made = mkdtemp(name);
    if (!made) std::abort();
    return std::string(made);
  }();
  return folder;
}

constexpr KcxTypes::EVENT_PROPERTY kColumns[] = {
    KcxTypes::EP_SPARE_TEXT_17, KcxTypes::EP_SPARE_TEXT_18, KcxTypes::EP_NAME,     KcxTypes::EP_START_DATE,
    KcxTypes::EP_START_TIME,    KcxTypes::EP_END_DATE,      KcxTypes::EP_END_TIME, KcxTypes::EP_CATEGORY,
    KcxTypes::EP_PLACE,         KcxTypes::EP_NOTES,         KcxTypes::EP_SOURCES};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool zrw = (data[0] & 1) != 0;
  const std::string source = Folder() + (zrw ? "/in.zrw" : "/in.txt");
  FILE* file = std::fopen(source.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data + 1, 1, size - 1, file);
  std::fclose(file);

  const std::wstring errors = text::FromUtf8(Folder() + "/errors.txt");
  import::DelimitedTextImporter importer(text::FromUtf8(source), errors);
  EVENT_ARRAY events;
  importer.import(zrw ? kColumns : kColumns + 2, zrw ? 11 : 9, &events);
  if (importer.getRead() != importer.getAccepted() + importer.getRejected()) std::abort();
  if (events.Length() != importer.getAccepted()) std::abort();

  EVENT_ARRAY document;
  for (int32_t i = 0; i < events.Length(); i += 2) document.Insert(events[i]);
  importer.filterDuplicates(document, events);
  // A ZRW file keeps its events that the document has, counted as updated; any other file drops them.
  const int64_t kept = events.Length();
  if (kept < importer.getAccepted() || kept > importer.getAccepted() + (zrw ? importer.getUpdated() : 0)) std::abort();
  for (int32_t i = 0; i < events.Length(); ++i) importer.isExistingQLYEvent(document, events[i]);
  importer.writeStatsToLogFile(text::FromUtf8(Folder() + "/log.txt"), L"fuzz", true);
  return 0;
}
