// EventDelParser: one record of delimited text to and from the values of an event's columns.
#pragma once

#include <cstdio>
#include <string>

#include "core/events/event_property_names.h"
#include "core/foundations/array.h"

// Records follow RFC 4180: a field that starts with a double quote runs to the matching closing quote,
// a doubled quote inside stands for one, and delimiters and line breaks inside are kept. Each field is
// unquoted on its own. A record yields at most 15 values; the last column takes the rest of the line.
class EventDelParser {
 public:
  static constexpr int kMaxValues = 15;

  EventDelParser(int delimiter, bool quote);
  EventDelParser(const std::wstring& delimiters, bool quote);
  virtual ~EventDelParser() = default;

  // The number of values in the line, at most 15.
  int countTokens(const std::wstring& line) const;
  // Clears the values, then fills at most one per column. False (and no values) when none holds a
  // character. Line breaks inside quoted fields become "\r\n" whichever of CR LF, CR or LF they were.
  bool fromDel(const std::wstring& line, const ARRAY<KcxTypes::EVENT_PROPERTY>& columns,
               ARRAY<std::wstring>& values) const;
  // Joins the values in column order with the first delimiter, leaving out IsVisible and Attachment.
  // A value holding a line break, the delimiter or (with the quote flag) a double quote is quoted.
  bool toDel(const ARRAY<KcxTypes::EVENT_PROPERTY>& columns, const ARRAY<std::wstring>& values,
             std::wstring& line) const;

  // Reads one whole record of ANSI bytes: up to a line break outside quotes, of any length; the break
  // is not kept. False at the end of the file when nothing was read.
  bool ReadRecord(FILE* file, std::string& record) const;

 private:
  bool IsDelimiter(wchar_t c) const { return m_delimiters.find(c) != std::wstring::npos; }
  // The line's delimiter: the first character of the line in the set; 0 when none is.
  wchar_t LineDelimiter(const std::wstring& line) const;
  // One field from position i: its value, and i moved to its delimiter (or the end).
  std::wstring Field(const std::wstring& line, size_t& i, wchar_t delimiter, bool rest) const;
  void Split(const std::wstring& line, size_t count, ARRAY<std::wstring>& values) const;

  std::wstring m_delimiters;
  bool m_bQuote;
};
