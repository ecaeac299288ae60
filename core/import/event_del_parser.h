// EventDelParser: one record of delimited text to and from the values of an event's columns.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/events/event_property_names.h"
#include "core/foundations/array.h"

// With the quote flag, a field that begins with a double quote is a quoted field (RFC 4180): it runs to
// its closing quote, a doubled quote inside stands for one, and it may hold delimiters and line breaks.
// A double quote further into a field protects the delimiters after it up to the next double quote (to
// the record's end when there is none), and a doubled one there stands for one quote. Without the flag,
// every delimiter separates, and when every value of two or more characters is wrapped in double quotes,
// those quotes go. A record yields at most 15 values; when there are no more columns than that, the last
// column takes the rest of the record, and past 15 columns the values after the 15th are dropped.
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
  bool fromDel(std::wstring_view line, const ARRAY<KcxTypes::EVENT_PROPERTY>& columns,
               ARRAY<std::wstring>& values) const;
  // Joins the values in column order with the first delimiter, leaving out IsVisible and Attachment.
  // A value holding a line break, the delimiter or (with the quote flag) a double quote is quoted.
  bool toDel(const ARRAY<KcxTypes::EVENT_PROPERTY>& columns, const ARRAY<std::wstring>& values,
             std::wstring& line) const;

  // Where one record of a text ends. A line break ends it, except inside a quoted field that closes
  // where its field ends; a quoted field that spans lines and then does not close so (or reaches the
  // end of the text open) is no such field, and the record ends at its first line's break, so a stray
  // quote costs no line after its own.
  struct RecordSpan {
    size_t end;   // the record is [from, end)
    size_t next;  // where the next record starts, past the line break
    bool broken;  // a line break ended it
  };
  RecordSpan FindRecord(std::wstring_view text, size_t from) const;
  // The same in bytes whose line breaks, quotes and delimiters are single bytes (ANSI, UTF-8).
  RecordSpan FindRecord(std::string_view bytes, size_t from) const;
  // Reads one record of ANSI bytes by the same rule; the break is not kept. False at the end of the
  // file when nothing was read.
  bool ReadRecord(FILE* file, std::string& record) const;

 private:
  bool IsDelimiter(wchar_t c) const {
    return m_delimiters.size() == 1 ? c == m_delimiters[0] : m_delimiters.find(c) != std::wstring::npos;
  }
  // The line's delimiter: the first character of the line in the set; 0 when none is.
  wchar_t LineDelimiter(std::wstring_view line) const;
  // One field from position i into `value`, which it replaces, keeping the room the string has; i moves
  // to the field's delimiter (or the end).
  void Field(std::wstring_view line, size_t& i, wchar_t delimiter, bool rest, std::wstring& value) const;
  void Split(std::wstring_view line, size_t columns, ARRAY<std::wstring>& values) const;
  template <class Char>
  RecordSpan Scan(std::basic_string_view<Char> text, size_t from, bool atEnd, bool& incomplete) const;

  std::wstring m_delimiters;
  bool m_bQuote;
};
