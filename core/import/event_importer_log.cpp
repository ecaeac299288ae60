// The statistics log of an import: the counts, then the error file's messages with entries numbered.
#include <string>
#include <string_view>

#include "core/import/event_importer.h"
#include "core/import/event_importer_private.h"
#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace import {
namespace {

// The error file is read in pieces of at most this many characters, each ending at its line's end
// when the line is short enough, as a line reader with a 511-character buffer gives them.
constexpr size_t kPiece = 510;

// Numbers each piece that opens an entry and indents the other line ends; the middle of a long
// line goes through as it is.
std::wstring NumberEntries(std::wstring_view errors) {
  std::wstring out;
  int64_t entry = 0;
  for (size_t at = 0; at < errors.size();) {
    size_t end = errors.find(L'\n', at);
    end = end == std::wstring_view::npos ? errors.size() : end + 1;
    if (end - at > kPiece) end = at + kPiece;
    const std::wstring_view piece = errors.substr(at, end - at);
    at = end;
    if (piece.back() != L'\n') {
      out += piece;
    } else if (piece.front() == kEntryMarker) {
      out += L'\n';
      out += std::to_wstring(++entry);
      out += L'\t';
      out += piece.substr(1);
    } else {
      out += L'\t';
      out += piece;
    }
  }
  return out;
}

}  // namespace

void EventImporter::writeStatsToLogFile(const std::wstring& logPath, const std::wstring& title, bool deleteErrors) {
  FILE* log = _wfopen(logPath.c_str(), L"wt");
  if (!log) return;
  FILE* errors = m_szErrorPath.empty() ? nullptr : _wfopen(m_szErrorPath.c_str(), L"rt");
  std::wstring text = detail::Fill(loadString(IDS_IMPORT_RESULTS), {title});
  // The underline follows the source path, so it matches the heading when the path is the title.
  text.append(m_szSourcePath.size() + 1, L'-');
  text += L'\n';
  const std::pair<uint32_t, int64_t> counts[] = {{IDS_IMPORT_READ, m_nRead},
                                                 {IDS_IMPORT_ACCEPTED, m_nAccepted},
                                                 {IDS_IMPORT_UPDATED, m_nUpdated},
                                                 {IDS_IMPORT_REJECTED, m_nRejected}};
  for (const auto& [id, count] : counts) text += detail::Fill(loadString(id), {std::to_wstring(count)});
  if (errors) {
    text += loadString(IDS_IMPORT_ERRORS);
    text += L'\n';
    std::string bytes;
    detail::ReadAll(errors, bytes);
    std::fclose(errors);
    text += NumberEntries(text::FromUtf8(bytes));
  }
  detail::WriteText(log, text);
  std::fclose(log);
  if (errors && deleteErrors) deleteErrFile();
}

}  // namespace import
