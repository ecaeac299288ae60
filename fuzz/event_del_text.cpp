// Feeds arbitrary bytes as a delimited-text file to the event importer: each record must be read
// whole, split without running past its values, and written back as a line the codec reads again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/events/event.h"
#include "core/import/event_del_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  if (!file) return 0;
  const KcxTypes::EVENT_PROPERTY columns[] = {KcxTypes::EP_NAME, KcxTypes::EP_NOTES, KcxTypes::EP_USER1,
                                              KcxTypes::EP_SOURCES, KcxTypes::EP_SPARE_TEXT_17};
  for (int records = 0; records < 64; ++records) {
    cEVENT event;
    std::wstring unused, line;
    const IMPORT_CODE code = event.Import(file, columns, 5, unused, line);
    if (code == IMPORT_END_OF_FILE || code == IMPORT_READ_ERROR) break;
    std::wstring written;
    event.GetDelStr(L'\t', columns, 5, written);
    cEVENT back;
    back.SetDelStr(columns, 5, written);
    const std::wstring& user1 = event.Extras().m_szUser1;
    if (back.Extras().m_szUser1 != user1 && !user1.empty() && user1.find(L'\t') == std::wstring::npos) std::abort();
  }
  std::fclose(file);
  return 0;
}
