// The delimited-text codec: splitting records into field values and joining values into records.
#include "core/import/event_del_parser.h"

#include <algorithm>

namespace {

constexpr wchar_t kTrailing[] = L"\n\v\f\r ";

// Appends a line break in the one form values keep; returns the position after it (past the LF of a
// CR LF).
size_t AppendBreak(const std::wstring& line, size_t i, std::wstring& value) {
  value += L"\r\n";
  return (line[i] == L'\r' && i + 1 < line.size() && line[i + 1] == L'\n') ? i + 2 : i + 1;
}

bool IsWrapped(const std::wstring& value) { return value.size() >= 2 && value.front() == L'"' && value.back() == L'"'; }

}  // namespace

EventDelParser::EventDelParser(int delimiter, bool quote)
    : m_delimiters(1, static_cast<wchar_t>(delimiter)), m_bQuote(quote) {}

EventDelParser::EventDelParser(const std::wstring& delimiters, bool quote) : m_delimiters(delimiters), m_bQuote(quote) {}

wchar_t EventDelParser::LineDelimiter(const std::wstring& line) const {
  const size_t at = line.find_first_of(m_delimiters);
  return at == std::wstring::npos ? 0 : line[at];
}

std::wstring EventDelParser::Field(const std::wstring& line, size_t& i, wchar_t delimiter, bool rest) const {
  std::wstring value;
  if (!m_bQuote) {
    const size_t end = rest || delimiter == 0 ? line.size() : std::min(line.find(delimiter, i), line.size());
    value = line.substr(i, end - i);
    i = end;
    return IsWrapped(value) ? value.substr(1, value.size() - 2) : value;
  }
  while (i < line.size() && (rest || line[i] != delimiter)) {
    if (line[i] != L'"') {
      value += line[i++];
      continue;
    }
    // A quoted stretch: up to the closing quote, doubled quotes standing for one.
    ++i;
    while (i < line.size()) {
      if (line[i] == L'"') {
        if (i + 1 < line.size() && line[i + 1] == L'"') {
          value += L'"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      if (line[i] == L'\r' || line[i] == L'\n') {
        i = AppendBreak(line, i, value);
        continue;
      }
      value += line[i++];
    }
  }
  return value;
}

void EventDelParser::Split(const std::wstring& source, size_t count, ARRAY<std::wstring>& values) const {
  count = std::min<size_t>(count, kMaxValues);
  if (count == 0) return;
  std::wstring line = source;
  const size_t kept = line.find_last_not_of(kTrailing);
  line.erase(kept == std::wstring::npos ? 0 : kept + 1);
  const wchar_t delimiter = LineDelimiter(line);
  size_t i = 0;
  while (true) {
    const bool rest = static_cast<size_t>(values.Length()) + 1 == count;
    values.Insert(Field(line, i, delimiter, rest));
    if (i >= line.size()) return;
    ++i;  // past the delimiter: another value follows, possibly empty
  }
}

int EventDelParser::countTokens(const std::wstring& line) const {
  ARRAY<std::wstring> values;
  Split(line, kMaxValues, values);
  return values.Length();
}

bool EventDelParser::fromDel(const std::wstring& line, const ARRAY<KcxTypes::EVENT_PROPERTY>& columns,
                             ARRAY<std::wstring>& values) const {
  values.Clear();
  Split(line, static_cast<size_t>(std::max(columns.Length(), 0)), values);
  for (int32_t i = 0; i < values.Length(); ++i) {
    if (!values[i].empty()) return true;
  }
  values.Clear();
  return false;
}

bool EventDelParser::toDel(const ARRAY<KcxTypes::EVENT_PROPERTY>& columns, const ARRAY<std::wstring>& values,
                           std::wstring& line) const {
  line.clear();
  const wchar_t delimiter = m_delimiters.empty() ? L'\t' : m_delimiters[0];
  const std::wstring special = std::wstring(L"\r\n") + delimiter;
  const int32_t n = std::min(columns.Length(), values.Length());
  for (int32_t i = 0; i < n; ++i) {
    if (columns[i] == KcxTypes::EP_IS_VISIBLE || columns[i] == KcxTypes::EP_ATTACHMENT) continue;
    const std::wstring& value = values[i];
    const bool hasQuote = value.find(L'"') != std::wstring::npos;
    const bool quoteIt = value.find_first_of(special) != std::wstring::npos || (m_bQuote && hasQuote);
    if (quoteIt) {
      line += L'"';
      for (wchar_t c : value) {
        if (c == L'"') line += L'"';
        line += c;
      }
      line += L'"';
    } else {
      line += value;
    }
    if (i < columns.Length() - 1) line += delimiter;
  }
  return true;
}

bool EventDelParser::ReadRecord(FILE* file, std::string& record) const {
  record.clear();
  bool inQuotes = false;
  bool got = false;
  int c = 0;
  while ((c = std::fgetc(file)) != EOF) {
    got = true;
    const char ch = static_cast<char>(c);
    if (!inQuotes && (ch == '\n' || ch == '\r')) {
      if (ch == '\r') {
        const int next = std::fgetc(file);
        if (next != '\n' && next != EOF) std::ungetc(next, file);
      }
      return true;
    }
    record += ch;
    // A doubled quote inside a quoted stretch leaves and re-enters it at once.
    if (m_bQuote && ch == '"') inQuotes = !inQuotes;
  }
  return got;
}
