// Reads arbitrary bytes as the import wizard's source file: the column count, the first row's names
// and the rows, then every line split with each delimiter the wizard offers and each qualifier.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/dialogs/fixed_import_file.h"
#include "app/dialogs/import_file_settings.h"
#include "platform/text/encoding.h"

namespace {

// The folder is made on the first call and kept for the process, so each input overwrites the same
// in.txt.
const std::string& Folder() {
  static const std::string folder = [] {
    // mkdtemp fills in the X's in place, so the name must be a writable array, copied into a
    // string before it goes out of scope.
    char name[] = "/tmp/vz_fuzz_layout_XXXXXX";
    const char* made = mkdtemp(name);
    if (!made) std::abort();
    return std::string(made);
  }();
  return folder;
}

// Strings, not single characters, because "::" is two long.
constexpr const wchar_t* kDelimiters[] = {L",", L";", L" ", L"\t", L"|", L"::"};
constexpr wchar_t kQualifiers[] = {L'"', L'\'', kNoQualifier};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source = Folder() + "/in.txt";
  FILE* file = std::fopen(source.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  const CString path(text::FromUtf8(source));
  // Read once, since the lines don't depend on the settings; all 18 delimiter and qualifier pairs
  // share them.
  const std::vector<CString> lines = ReadImportLines(path);
  for (const wchar_t* delimiter : kDelimiters) {
    for (wchar_t qualifier : kQualifiers) {
      ImportFileSettings settings;
      settings.path = path;
      settings.delimiter = delimiter;
      settings.qualifier = qualifier;
      // The first byte is also file content: "1" (0x31) turns merging on, "0" (0x30) off. Empty
      // input has no byte to read.
      settings.mergeDelimiters = size > 0 && (data[0] & 1) != 0;
      const int columns = CountImportColumns(settings, path);
      std::array<CString, kImportColumnLimit> names;
      if (ReadImportHeaderNames(settings, path, names) > kImportColumnLimit) std::abort();
      for (const CString& line : lines) {
        // No size equals -1, so a split that leaves the count unset aborts.
        int count = -1;
        const std::vector<CString> fields = SplitImportLine(line, settings.delimiter, qualifier, count);
        if (count != static_cast<int>(fields.size())) std::abort();
        // The file's column count must cover its widest line; lines without content are exempt.
        if (ImportLineHasContent(line, settings.delimiter) && count > columns) std::abort();
      }
      for (const std::vector<CString>& row : ReadImportRows(settings, lines)) {
        FixedImportLine(row, {{0, 0}, {1, 3}, {8, 8}});
      }
    }
  }
  return 0;
}
