// The import wizard's reading of a delimited file: every field is cut from the line by position and
// length checked against what is left, so no line, however long or odd, is read past its end.
#include "app/dialogs/import_file_settings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace {

// Turns a delimited file into lines, and lines into fields, for the preview. ReadImportLines
// decodes the file, ImportLineHasContent drops lines of bare delimiters, and SplitImportLine cuts
// the others. CountImportColumns and ReadImportHeaderNames reset and widen the column widths in
// the shared settings as they go, while ReadImportRows only reads the settings. ImportCellText
// then looks up single cells, since rows may differ in length.
constexpr int kStartWidth = 80;
constexpr int kHeaderWidth = 120;
constexpr int kPixelsPerCharacter = 6;
constexpr size_t kWidenedColumns = 9;

// Strips every qualifier at both ends but none inside, so a field of qualifiers alone comes back
// empty. kNoQualifier is the letter N, so it must return early or real N's would be trimmed.
std::wstring TrimQualifier(std::wstring_view field, wchar_t qualifier) {
  if (qualifier == kNoQualifier) return std::wstring(field);
  const size_t first = field.find_first_not_of(qualifier);
  if (first == std::wstring_view::npos) return {};
  const size_t last = field.find_last_not_of(qualifier);
  return std::wstring(field.substr(first, last - first + 1));
}

// Widths only grow: 13 characters need 78 pixels and leave a width of 80, 14 raise it to 84.
void WidenColumns(ImportFileSettings& settings, const std::vector<CString>& fields) {
  const size_t count = std::min(fields.size(), kWidenedColumns);
  for (size_t i = 0; i < count; ++i) {
    settings.columnWidths[i] = std::max(settings.columnWidths[i], fields[i].GetLength() * kPixelsPerCharacter);
  }
}

}  // namespace

std::vector<CString> SplitImportLine(const CString& line, const CString& delimiter, wchar_t qualifier,
                                     int& fieldCount) {
  std::vector<CString> fields;
  // A view that moves along the line: cutting a field off its front copies nothing.
  std::wstring_view rest = line.str();
  const std::wstring_view delim = delimiter.str();
  // Without a delimiter the whole line is one field. The loop below must not run then, because an
  // empty delimiter is found at 0 and removing it never shortens the rest.
  if (!rest.empty() && delim.empty()) fields.emplace_back(TrimQualifier(rest, qualifier));
  if (rest.empty() || delim.empty()) {
    fieldCount = static_cast<int>(fields.size());
    return fields;
  }
  constexpr size_t npos = std::wstring_view::npos;
  size_t d = rest.find(delim);
  // Stops once the rest is one delimiter alone: a trailing pair of delimiters ends the line there.
  while (!(d == 0 && rest == delim)) {
    if (qualifier != kNoQualifier && d != npos) {
      // A qualifier counts as opening only at the very front of the rest. In "a,b",c the first
      // delimiter is at 2 and the closing qualifier at 4, so the cut moves to the delimiter at 5
      // and the field is a,b.
      size_t q = rest.find(qualifier);
      if (q != npos && q < d) {
        if (q == 0) q = rest.find(qualifier, 1);
        // The field runs to the first delimiter after its closing qualifier, or to the end.
        if (q != npos && q > d) d = rest.find(delim, q + 1);
      }
    }
    // The last field has no delimiter after it. A line such as a,b, arrives here with an empty
    // rest and so ends in an empty third field.
    if (d == npos) {
      fields.emplace_back(TrimQualifier(rest, qualifier));
      break;
    }
    fields.emplace_back(TrimQualifier(rest.substr(0, d), qualifier));
    rest.remove_prefix(d + delim.size());
    d = rest.find(delim);
  }
  fieldCount = static_cast<int>(fields.size());
  return fields;
}

std::vector<CString> ReadImportLines(const CString& path) {
  std::vector<CString> lines;
  FILE* file = _wfopen(path, L"rb");
  if (!file) return lines;
  std::string bytes;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  // A read error discards the bytes already read, so a partial file is not taken for a whole one.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return lines;
  const std::wstring text = text::DecodeTextFile(bytes);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    size_t length = end - start;
    // The file is opened in binary mode, so the carriage return of a CR LF pair is still there.
    // One is dropped per line; a line break at the end of the file adds no empty line.
    if (length > 0 && text[start + length - 1] == L'\r') --length;
    lines.emplace_back(text.substr(start, length));
    start = end + 1;
  }
  return lines;
}

bool ImportLineHasContent(const CString& line, const CString& delimiter) {
  if (line.IsEmpty()) return false;
  // An empty delimiter would match everywhere without moving the position, so the loop below would
  // not end.
  if (delimiter.IsEmpty()) return true;
  const std::wstring& text = line.str();
  const std::wstring& delim = delimiter.str();
  for (size_t at = 0; at < text.size();) {
    if (text.compare(at, delim.size(), delim) == 0) {
      at += delim.size();
    } else {
      return true;
    }
  }
  return false;
}

// The count is not capped at kImportColumnLimit; a caller that indexes the widths with it has to
// cap it.
int CountImportColumns(ImportFileSettings& settings, const CString& path) {
  settings.columnWidths.fill(kStartWidth);
  int largest = 0;
  for (const CString& line : ReadImportLines(path)) {
    if (!ImportLineHasContent(line, settings.delimiter)) continue;
    int count = 0;
    WidenColumns(settings, SplitImportLine(line, settings.delimiter, settings.qualifier, count));
    largest = std::max(largest, count);
  }
  return largest;
}

int ReadImportHeaderNames(ImportFileSettings& settings, const CString& path,
                          std::array<CString, kImportColumnLimit>& names) {
  settings.columnWidths.fill(kStartWidth);
  std::fill(settings.columnWidths.begin() + 1, settings.columnWidths.begin() + 5, kHeaderWidth);
  for (const CString& line : ReadImportLines(path)) {
    if (!ImportLineHasContent(line, settings.delimiter)) continue;
    int count = 0;
    const std::vector<CString> fields = SplitImportLine(line, settings.delimiter, settings.qualifier, count);
    WidenColumns(settings, fields);
    // Keeps the index inside the names: a line of 35 fields fills and answers 30. Names past the
    // count keep what the caller had in them.
    count = std::min(count, kImportColumnLimit);
    for (int i = 0; i < count; ++i) names[i] = fields[i];
    return count;
  }
  return 0;
}

ImportRows ReadImportRows(const ImportFileSettings& settings, const std::vector<CString>& lines) {
  ImportRows rows;
  const std::wstring doubled = settings.delimiter.str() + settings.delimiter.str();
  for (const CString& line : lines) {
    if (!ImportLineHasContent(line, settings.delimiter)) continue;
    CString merged;
    const bool merging = settings.mergeDelimiters && !settings.delimiter.IsEmpty() && line.Find(doubled.c_str()) >= 0;
    if (merging) {
      merged = line;
      while (merged.Find(doubled.c_str()) >= 0) merged.Replace(doubled.c_str(), settings.delimiter);
    }
    int count = 0;
    std::vector<CString> fields = SplitImportLine(merging ? merged : line, settings.delimiter, settings.qualifier, count);
    // The split has already used the qualifiers and trimmed the ends; this removes the inner ones,
    // so say ""hi becomes say hi. The sentinel is skipped, or the letter N would vanish from the
    // text.
    if (settings.qualifier != kNoQualifier) {
      for (CString& field : fields) field.Remove(settings.qualifier);
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

// The pointer refers to text held by the rows, so it is good only until they change.
const wchar_t* ImportCellText(const ImportRows& rows, int row, int column) {
  if (row < 0 || column < 0 || static_cast<size_t>(row) >= rows.size()) return L"";
  const std::vector<CString>& fields = rows[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < fields.size() ? fields[static_cast<size_t>(column)].GetString() : L"";
}
