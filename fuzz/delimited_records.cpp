// Feeds arbitrary text to the delimited-text codec: records found in memory and read from a file agree,
// every record moves forward, its values fit the columns, and values written back read the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/import/event_del_parser.h"

namespace {

constexpr wchar_t kTrailing[] = L"\n\v\f\r ";

ARRAY<KcxTypes::EVENT_PROPERTY> Columns(int n) {
  ARRAY<KcxTypes::EVENT_PROPERTY> columns;
  for (int i = 0; i < n; ++i) columns.Insert(KcxTypes::EP_NAME);
  return columns;
}

// Writing values and reading them back gives them again, unless a value ends in what a line's end loses
// or holds a lone carriage return (read back as a line break), or the values are all empty.
void CheckRoundTrip(const EventDelParser& parser, const ARRAY<std::wstring>& values, int n) {
  bool any = false;
  for (int32_t i = 0; i < values.Length(); ++i) {
    const std::wstring& v = values[i];
    if (!v.empty() && std::wstring(kTrailing).find(v.back()) != std::wstring::npos) return;
    for (size_t k = 0; k < v.size(); ++k) {
      if (v[k] == L'\r' && (k + 1 == v.size() || v[k + 1] != L'\n')) return;
    }
    any = any || !v.empty();
  }
  if (!any) return;
  std::wstring line;
  const ARRAY<KcxTypes::EVENT_PROPERTY> columns = Columns(values.Length());
  parser.toDel(columns, values, line);
  ARRAY<std::wstring> back;
  if (!parser.fromDel(line, Columns(n), back)) std::abort();
  for (int32_t i = 0; i < values.Length(); ++i) {
    if (back[i] != values[i]) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int n = data[0] % 18;
  const bool quote = (data[0] & 0x80) != 0;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::wstring text(bytes.begin(), bytes.end());  // one character per byte, as the file reader sees
  const EventDelParser parser(L"\t", quote);

  std::vector<std::string> found;
  for (size_t at = 0; at < text.size();) {
    const EventDelParser::RecordSpan span = parser.FindRecord(text, at);
    if (span.end < at || span.next <= at || span.next > text.size() || span.end > span.next) std::abort();
    found.emplace_back(bytes, at, span.end - at);
    at = span.next;
  }
  FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  if (!file) return 0;
  std::string record;
  size_t i = 0;
  while (parser.ReadRecord(file, record)) {
    if (i >= found.size() || record != found[i]) std::abort();
    ++i;
  }
  std::fclose(file);
  if (i != found.size()) std::abort();

  for (const std::string& r : found) {
    ARRAY<std::wstring> values;
    if (!parser.fromDel(std::wstring(r.begin(), r.end()), Columns(n), values)) continue;
    if (values.Length() > n || values.Length() > EventDelParser::kMaxValues) std::abort();
    if (quote && n <= EventDelParser::kMaxValues) CheckRoundTrip(parser, values, n);
  }
  return 0;
}
