// Importing delimited text: records to events, dates checked, refusals reported in the error file.
#include "core/import/delimited_text_importer.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "core/events/event_array.h"
#include "core/events/event_formats.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/import/date_error_text.h"
#include "core/import/event_del_parser.h"
#include "core/import/event_importer_private.h"
#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace import {
namespace {

// The record as the error file quotes it: as read, with the line feed that ended it.
std::wstring RawLine(std::wstring_view record, bool broken) {
  std::wstring raw(record);
  if (broken) raw += L'\n';
  return raw;
}

}  // namespace

DelimitedTextImporter::DelimitedTextImporter(const std::wstring& sourcePath, const std::wstring& errorPath)
    : EventImporter(sourcePath, errorPath) {}

namespace {

// How often the character occurs: the library's search passes over the long runs between line feeds
// faster than a test of every character.
template <class Char>
int64_t Occurrences(std::basic_string_view<Char> text, Char c) {
  int64_t count = 0;
  for (size_t at = text.find(c); at != std::basic_string_view<Char>::npos; at = text.find(c, at + 1)) ++count;
  return count;
}

// The file's records one at a time. In UTF-8 and Windows-1252 every line break, quote and tab is a
// byte of its own, so records are found in the bytes and each is decoded alone: a large file is never
// held wide (four bytes a character), and the record just decoded is still in the cache when it is read.
// A file in UTF-16 is decoded whole.
class RecordReader {
 public:
  RecordReader(std::string_view bytes, text::TextFileEncoding encoding)
      : m_wide(encoding == text::TextFileEncoding::kUtf16Le || encoding == text::TextFileEncoding::kUtf16Be),
        m_bytes(m_wide ? std::string_view() : bytes),
        m_text(m_wide ? text::DecodeText(bytes, encoding) : std::wstring()),
        m_encoding(encoding) {}

  int64_t LineFeeds() const { return m_wide ? Occurrences(std::wstring_view(m_text), L'\n') : Occurrences(m_bytes, '\n'); }

  // The next record's span; false after the last record.
  bool Next(const EventDelParser& parser, EventDelParser::RecordSpan& span) {
    m_at = m_next;
    if (m_at >= (m_wide ? m_text.size() : m_bytes.size())) return false;
    span = m_wide ? parser.FindRecord(m_text, m_at) : parser.FindRecord(m_bytes, m_at);
    m_next = span.next;
    return true;
  }
  // The record of the span Next gave last, decoded into `record`, whose room serves record after record.
  void Decode(const EventDelParser::RecordSpan& span, std::wstring& record) const {
    if (m_wide) record.assign(m_text, m_at, span.end - m_at);
    else text::DecodeText(m_bytes.substr(m_at, span.end - m_at), m_encoding, record);
  }

 private:
  const bool m_wide;
  const std::string_view m_bytes;  // the records, in a byte encoding
  const std::wstring m_text;       // the records, decoded from UTF-16
  const text::TextFileEncoding m_encoding;
  size_t m_at = 0;    // where the record of the last span starts
  size_t m_next = 0;  // where the next record starts
};

}  // namespace

bool DelimitedTextImporter::Accept(cEVENT& event, IMPORT_CODE code, std::wstring_view record, bool broken) {
  if (code == IMPORT_NOT_PARSED) return false;
  ++m_nRead;
  if (code != IMPORT_OK) {
    ++m_nRejected;
    writeToErrFile(L"%s", {RefusalText(code, L"Date Error: Unknown date error\n")});
    writeToErrFile(L"   %s\n", {RawLine(record, broken)});
    return false;
  }
  // The dates the record set were read as they were set; a side left unread is read here.
  cEVENT::RecordDate& start = m_dates.start;
  cEVENT::RecordDate& end = m_dates.end;
  for (auto [property, date] : {std::pair{KcxTypes::EP_START_DATE, &start}, std::pair{KcxTypes::EP_END_DATE, &end}}) {
    if (date->read) cEventFormats::FillEmptyFormats();  // as DateText does before any text
    else event.DateText(property, date->shown, date->date, date->known);
  }
  event.TimeText(KcxTypes::EP_START_TIME, m_startTime);
  event.TimeText(KcxTypes::EP_END_TIME, m_endTime);
  const int32_t dates =
      ValidateDateTimeTexts(start.shown.c_str(), start.known ? &start.date : nullptr, m_startTime.c_str(),
                            end.shown.c_str(), end.known ? &end.date : nullptr, m_endTime.c_str(), false);
  if (dates != DATE_ERROR_NONE) {
    ++m_nRejected;
    writeToErrFile(L"Date/Time Error: %s \n", {DateErrorText(dates)});
    writeToErrFile(L"   %s\n", {RawLine(record, broken)});
    return false;
  }
  event.SetImported(true);
  ++m_nAccepted;
  return true;
}

bool DelimitedTextImporter::importDelimitedText(const KcxTypes::EVENT_PROPERTY* columns, int count,
                                                EVENT_ARRAY* events) {
  if (!events) return false;
  events->ARRAY<cEVENT>::destroy();
  openErrFile();
  FILE* file = _wfsopen(sourcePath().c_str(), L"rb", _SH_DENYNO);
  if (!file) {
    writeToErrFile(loadString(IDS_IMPORT_COULD_NOT_OPEN), {sourcePath()});
    closeErrFile();
    return false;
  }
  std::string bytes;
  const bool readWhole = detail::ReadAll(file, bytes);
  std::fclose(file);
  // After a read error only the lines read whole are taken.
  if (!readWhole) bytes.erase(std::min(bytes.size(), bytes.find_last_of('\n') + 1));
  size_t markSize = 0;
  const text::TextFileEncoding encoding = text::FindTextFileEncoding(bytes, markSize);
  RecordReader records(std::string_view(bytes).substr(markSize), encoding);

  ARRAY<KcxTypes::EVENT_PROPERTY> columnList;
  for (int i = 0; columns && i < count; ++i) columnList.Insert(columns[i]);
  // Room is made a slice at a time, each slice just before its records are read: its new events are still
  // in the cache when they are filled, where room for the whole file at once is built and then read again.
  // The slices grow with the list, so that the list's slot table is moved a bounded number of times.
  constexpr int64_t kSlice = 4096;
  int64_t linesLeft = records.LineFeeds() + 1;

  const EventDelParser parser(L"\t", true);
  std::wstring record;
  EventDelParser::RecordSpan span{};
  while (records.Next(parser, span)) {
    if (events->Length() == events->MemAllocated()) {
      const int64_t slice = std::max<int64_t>(kSlice, events->Length() / 16);
      events->Resize(static_cast<int32_t>(std::clamp<int64_t>(linesLeft, 1, slice)));
    }
    --linesLeft;
    // Each record is read straight into the list's next spare event; a refused one is emptied and handed
    // back, so the next record finds it as fresh as the others.
    const int32_t index = events->InsertNULL(-1);
    const int64_t readBefore = m_nRead;
    bool keep = false;
    try {
      if (index < 0) throw std::bad_alloc();
      cEVENT& event = (*events)[index];
      records.Decode(span, record);
      keep = Accept(event, event.SetDelStr(columnList, record, &m_dates), record, span.broken);
      if (keep) events->InitEvent(index);
    } catch (const std::bad_alloc&) {
      // A line that found no memory was read all the same, whether or not it got as far as being counted.
      if (m_nRead == readBefore) ++m_nRead;
      writeToErrFile(loadString(IDS_IMPORT_NO_MEMORY));
    }
    if (keep || index < 0) continue;
    (*events)[index] = cEVENT();
    events->Remove(index);
  }
  // Appending and then one stable sort places each event where inserting it in file order would.
  if (events->GetCompareFunction()) events->Sort();
  if (!readWhole) {
    ++m_nRead;
    ++m_nRejected;
    writeToErrFile(loadString(IDS_IMPORT_READ_ERROR));
  }
  return finishErrFile();
}

}  // namespace import
