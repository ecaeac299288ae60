// The delimited-text codec: splitting records into field values and joining values into records.
#include "core/import/event_del_parser.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>

#include "platform/text/char_search.h"

namespace {

constexpr wchar_t kTrailing[] = L"\n\v\f\r ";

// Appends a line break in the one form values keep; returns the position after it (past the LF of a
// CR LF).
size_t AppendBreak(std::wstring_view line, size_t i, std::wstring& value) {
  value += L"\r\n";
  return (line[i] == L'\r' && i + 1 < line.size() && line[i + 1] == L'\n') ? i + 2 : i + 1;
}

bool IsWrapped(const std::wstring& value) { return value.size() >= 2 && value.front() == L'"' && value.back() == L'"'; }

template <class Char>
bool IsBreak(Char c) {
  return c == Char('\n') || c == Char('\r');
}

// The first line break or double quote at or after `from`; the text's size when there is none.
size_t NextBreakOrQuote(std::string_view text, size_t from) { return text::FindByteOf(text, from, '\n', '\r', '"'); }
size_t NextBreakOrQuote(std::wstring_view text, size_t from) {
  size_t i = from;
  while (i < text.size() && !IsBreak(text[i]) && text[i] != L'"') ++i;
  return i;
}

}  // namespace

EventDelParser::EventDelParser(int delimiter, bool quote)
    : m_delimiters(1, static_cast<wchar_t>(delimiter)), m_bQuote(quote) {}

EventDelParser::EventDelParser(const std::wstring& delimiters, bool quote) : m_delimiters(delimiters), m_bQuote(quote) {}

wchar_t EventDelParser::LineDelimiter(std::wstring_view line) const {
  // One delimiter, the usual case, is one search; a set is looked up character by character.
  const size_t at = m_delimiters.size() == 1 ? line.find(m_delimiters[0]) : line.find_first_of(m_delimiters);
  return at == std::wstring_view::npos ? 0 : line[at];
}

void EventDelParser::Field(std::wstring_view line, size_t& i, wchar_t delimiter, bool rest, std::wstring& value) const {
  value.clear();
  if (!m_bQuote) {
    const size_t end = rest || delimiter == 0 ? line.size() : std::min(line.find(delimiter, i), line.size());
    value.assign(line.substr(i, end - i));
    i = end;
    return;
  }
  // A line without a delimiter is one value: a zero character in it separates nothing.
  const bool separates = delimiter != 0;
  const bool stops = separates && !rest;
  const size_t n = line.size();
  bool fieldStart = true;
  while (i < n) {
    // Plain characters go over in one run.
    const size_t run = text::FindCharOf(line, i, L'"', stops ? delimiter : L'"');
    if (run > i) {
      value.append(line, i, run - i);
      fieldStart = separates && line[run - 1] == delimiter;  // the last column's rest holds further fields
      i = run;
    }
    if (i == n || line[i] != L'"') break;
    if (!fieldStart && i + 1 < n && line[i + 1] == L'"') {
      value += L'"';
      i += 2;
      continue;
    }
    // A quoted stretch: up to the closing quote, doubled quotes standing for one.
    fieldStart = false;
    ++i;
    while (i < n) {
      size_t run = i;
      while (run < n && line[run] != L'"' && !IsBreak(line[run])) ++run;
      value.append(line, i, run - i);
      i = run;
      if (i == n) break;
      if (IsBreak(line[i])) {
        i = AppendBreak(line, i, value);
        continue;
      }
      if (i + 1 < n && line[i + 1] == L'"') {
        value += L'"';
        i += 2;
        continue;
      }
      ++i;
      break;
    }
  }
}

void EventDelParser::Split(std::wstring_view line, size_t columns, ARRAY<std::wstring>& values) const {
  const size_t count = std::min<size_t>(columns, kMaxValues);
  if (count == 0) return;
  const size_t kept = line.find_last_not_of(kTrailing);
  line = line.substr(0, kept == std::wstring_view::npos ? 0 : kept + 1);
  const wchar_t delimiter = LineDelimiter(line);
  size_t i = 0;
  while (true) {
    // Up to 15 columns the last takes the rest; past them there is no column left for the rest.
    const bool rest = static_cast<size_t>(values.Length()) + 1 == count && columns <= kMaxValues;
    const int32_t at = values.InsertNULL(-1);
    if (at < 0) throw std::bad_alloc();
    Field(line, i, delimiter, rest, values[at]);  // the slot may hold an earlier record's value, and its room
    if (i >= line.size() || static_cast<size_t>(values.Length()) == count) return;
    ++i;  // past the delimiter: another value follows, possibly empty
  }
}

int EventDelParser::countTokens(const std::wstring& line) const {
  ARRAY<std::wstring> values;
  Split(line, kMaxValues, values);
  return values.Length();
}

bool EventDelParser::fromDel(std::wstring_view line, const ARRAY<KcxTypes::EVENT_PROPERTY>& columns,
                             ARRAY<std::wstring>& values) const {
  values.Clear();
  Split(line, static_cast<size_t>(std::max(columns.Length(), 0)), values);
  bool any = false, allWrapped = true;
  for (int32_t i = 0; i < values.Length(); ++i) {
    const std::wstring& value = values[i];
    any = any || !value.empty();
    if (value.size() >= 2) allWrapped = allWrapped && IsWrapped(value);
  }
  if (!any) {
    values.Clear();
    return false;
  }
  // Quoted fields were read as such already; without the flag, quotes around every value are an
  // exporter's, not the data's.
  if (m_bQuote || !allWrapped) return true;
  for (int32_t i = 0; i < values.Length(); ++i) {
    if (values[i].size() >= 2) values[i] = values[i].substr(1, values[i].size() - 2);
  }
  return true;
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

template <class Char>
EventDelParser::RecordSpan EventDelParser::Scan(std::basic_string_view<Char> text, size_t from, bool atEnd,
                                                bool& incomplete) const {
  incomplete = false;
  const size_t n = text.size();
  auto breakAt = [&](size_t i) {
    const size_t next = (text[i] == Char('\r') && i + 1 < n && text[i + 1] == Char('\n')) ? i + 2 : i + 1;
    return RecordSpan{i, next, true};
  };
  auto isDelimiter = [&](Char c) { return IsDelimiter(static_cast<wchar_t>(static_cast<std::make_unsigned_t<Char>>(c))); };
  enum { kOutside, kQuotedField, kStretch } state = kOutside;
  bool fieldStart = true;
  size_t firstBreak = std::wstring_view::npos;  // the first line break inside the quoted field
  for (size_t i = from; i < n; ++i) {
    if (state == kOutside) {
      // Outside quotes only a line break or a quote can end or open anything, so the search passes over
      // everything else; whether a quote opens a field is told by the character before it.
      const size_t stop = NextBreakOrQuote(text, i);
      if (stop > i) fieldStart = isDelimiter(text[stop - 1]);
      i = stop;
      if (i == n) break;
    }
    const Char c = text[i];
    if (state == kQuotedField) {
      if (c != Char('"')) {
        if (!IsBreak(c)) i = NextBreakOrQuote(text, i + 1) - 1;
        else if (firstBreak == std::wstring_view::npos) firstBreak = i;
        continue;
      }
      if (i + 1 < n && text[i + 1] == Char('"')) {
        ++i;
        continue;
      }
      if (firstBreak != std::wstring_view::npos) {
        if (i + 1 == n && !atEnd) {
          incomplete = true;
          return {n, n, false};
        }
        const bool endsField = i + 1 == n || isDelimiter(text[i + 1]) || IsBreak(text[i + 1]);
        if (!endsField) return breakAt(firstBreak);
      }
      state = kOutside;
      fieldStart = false;
      continue;
    }
    if (state == kStretch) {
      if (IsBreak(c)) return breakAt(i);
      if (c != Char('"')) {
        i = NextBreakOrQuote(text, i + 1) - 1;
        continue;
      }
      if (i + 1 < n && text[i + 1] == Char('"'))
        ++i;
      else
        state = kOutside;
      continue;
    }
    if (IsBreak(c)) return breakAt(i);
    if (!m_bQuote || c != Char('"')) {
      fieldStart = isDelimiter(c);
      continue;
    }
    if (fieldStart) {
      state = kQuotedField;
    } else if (i + 1 < n && text[i + 1] == Char('"')) {
      ++i;
    } else {
      state = kStretch;
    }
    fieldStart = false;
  }
  if (state == kQuotedField && firstBreak != std::wstring_view::npos) {
    if (!atEnd) {
      incomplete = true;
      return {n, n, false};
    }
    return breakAt(firstBreak);
  }
  return {n, n, false};
}

EventDelParser::RecordSpan EventDelParser::FindRecord(std::wstring_view text, size_t from) const {
  bool incomplete = false;
  return Scan(text, from, true, incomplete);
}

EventDelParser::RecordSpan EventDelParser::FindRecord(std::string_view bytes, size_t from) const {
  bool incomplete = false;
  return Scan(bytes, from, true, incomplete);
}

bool EventDelParser::ReadRecord(FILE* file, std::string& record) const {
  record.clear();
  const long start = std::ftell(file);
  std::string buffer;
  int c = 0;
  while (true) {
    // One more line, then see whether the record is whole.
    while ((c = std::fgetc(file)) != EOF) {
      buffer += static_cast<char>(c);
      if (c == '\n') break;
    }
    if (buffer.empty()) return false;
    bool incomplete = false;
    const RecordSpan span = Scan(std::string_view(buffer), 0, c == EOF, incomplete);
    if (incomplete) continue;
    record.assign(buffer, 0, span.end);
    // Lines read past the record's end are read again as the next records. A stream that cannot seek
    // keeps them in this record.
    if (span.next < buffer.size() && (start < 0 || std::fseek(file, start + static_cast<long>(span.next), SEEK_SET) != 0))
      record = buffer;
    return true;
  }
}
