// The flip list's lines written and read back, and backup names.
#include "tools/updatelists/flip_list.h"

#include <vector>

#include "platform/text/case_fold.h"

namespace {

// Writes flip list lines and splits them back into fields, and derives backup names. The parser
// drops empty fields, so an empty date shifts the later ones; the checksum is therefore found by
// this prefix and not by its position.
constexpr std::string_view kChecksumPrefix = "SHA256=";

std::vector<std::string_view> FlipListFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (at < line.size()) {
    const size_t end = std::min(line.find_first_of("\t\r\n", at), line.size());
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

}  // namespace

std::string FormatFlipFileLine(const FlipFileLine& line) {
  // The cast writes versions with the top bit set as negative numbers: 0xFFFFFFFF becomes -1.
  return line.replacement + '\t' + line.finalPath + '\t' + std::to_string(static_cast<int32_t>(line.packedVersion)) +
         '\t' + line.date + '\t' + std::to_string(line.size) + '\t' + std::string(kChecksumPrefix) + line.sha256 + '\n';
}

std::string FormatFlipRunLine(std::string_view program) { return "RUN\t" + std::string(program) + '\n'; }

bool ParseFlipListLine(std::string_view line, FlipListLine& out) {
  const std::vector<std::string_view> fields = FlipListFields(line);
  if (fields.size() < 2) return false;
  // Clears what an earlier line may have left in the caller's object.
  out = FlipListLine{};
  if (fields[0].size() == 3 && text::EqualsNoCase(std::wstring(fields[0].begin(), fields[0].end()), L"RUN")) {
    out.run = true;
    out.program = fields[1];
    return true;
  }
  out.replacement = fields[0];
  out.finalPath = fields[1];
  for (size_t i = 2; i < fields.size(); ++i) {
    if (fields[i].starts_with(kChecksumPrefix)) {
      out.sha256 = fields[i].substr(kChecksumPrefix.size());
      break;
    }
  }
  return true;
}

std::string BackupPathOf(const std::string& finalPath) {
  const size_t nameStart = finalPath.find_last_of("/\\") + 1;  // 0 when there is no folder
  const size_t dot = finalPath.rfind('.');
  // A dot before the file name belongs to a folder: /opt/app.d/tool becomes /opt/app.d/tool_, with
  // the "_" at the end.
  const size_t extension = dot == std::string::npos || dot < nameStart ? finalPath.size() : dot;
  return finalPath.substr(0, extension) + "_" + finalPath.substr(extension);
}
