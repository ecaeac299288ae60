// Importing delimited text: records to events, dates checked, refusals reported in the error file.
#include "core/import/delimited_text_importer.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/events/event_array.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/import/date_error_text.h"
#include "core/import/event_del_parser.h"
#include "core/import/event_importer_private.h"
#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace import {
namespace {

// The reason for a value the event refused, by the event's import code.
const wchar_t* RefusalText(IMPORT_CODE code) {
  switch (code) {
    case IMPORT_BAD_START_DATE: return L"Invalid start date\n";
    case IMPORT_BAD_END_DATE: return L"Invalid end date\n";
    case IMPORT_BAD_START_TIME: return L"Invalid start time\n";
    case IMPORT_BAD_END_TIME: return L"Invalid end time\n";
    default: return L"Date Error: Unknown date error\n";
  }
}

// The record as the error file quotes it: as read, with the line feed that ended it.
std::wstring RawLine(std::wstring_view record, bool broken) {
  std::wstring raw(record);
  if (broken) raw += L'\n';
  return raw;
}

}  // namespace

DelimitedTextImporter::DelimitedTextImporter(const std::wstring& sourcePath, const std::wstring& errorPath)
    : EventImporter(sourcePath, errorPath) {}

bool DelimitedTextImporter::Accept(cEVENT& event, IMPORT_CODE code, std::wstring_view record, bool broken) {
  if (code == IMPORT_NOT_PARSED) return false;
  ++m_nRead;
  if (code != IMPORT_OK) {
    ++m_nRejected;
    writeToErrFile(L"%s", {RefusalText(code)});
    writeToErrFile(L"   %s\n", {RawLine(record, broken)});
    return false;
  }
  CFuzzyDate startRead, endRead;
  bool startKnown = false, endKnown = false;
  const std::wstring startDate = event.DateText(KcxTypes::EP_START_DATE, startRead, startKnown);
  const std::wstring endDate = event.DateText(KcxTypes::EP_END_DATE, endRead, endKnown);
  const int32_t dates = ValidateDateTimeTexts(startDate.c_str(), startKnown ? &startRead : nullptr,
                                              event.Extractor(KcxTypes::EP_START_TIME).c_str(), endDate.c_str(),
                                              endKnown ? &endRead : nullptr,
                                              event.Extractor(KcxTypes::EP_END_TIME).c_str(), false);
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
  const std::wstring text = text::DecodeTextFile(bytes);
  bytes = std::string();

  ARRAY<KcxTypes::EVENT_PROPERTY> columnList;
  for (int i = 0; columns && i < count; ++i) columnList.Insert(columns[i]);
  const int64_t lines = std::count(text.begin(), text.end(), L'\n') + 1;
  const int64_t spare = events->MemAllocated() - events->Length();
  if (lines > spare && lines < ARRAY<cEVENT>::kMaxCapacity) events->Resize(static_cast<int32_t>(lines - spare));

  const EventDelParser parser(L"\t", true);
  std::wstring record;
  for (size_t at = 0; at < text.size();) {
    const EventDelParser::RecordSpan span = parser.FindRecord(text, at);
    const std::wstring_view view = std::wstring_view(text).substr(at, span.end - at);
    at = span.next;
    // Each record is read straight into the list's next spare event; a refused one is emptied and handed
    // back, so the next record finds it as fresh as the others.
    const int32_t index = events->InsertNULL(-1);
    const int64_t readBefore = m_nRead;
    bool keep = false;
    try {
      if (index < 0) throw std::bad_alloc();
      cEVENT& event = (*events)[index];
      record.assign(view);
      keep = Accept(event, event.SetDelStr(columnList, record), view, span.broken);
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
