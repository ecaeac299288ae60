// DelimitedTextImporter: events from delimited text, one record per event, values separated by tabs.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/events/event.h"
#include "core/import/event_importer.h"

enum IMPORT_CODE : int32_t;

namespace import {

class DelimitedTextImporter : public EventImporter {
 public:
  DelimitedTextImporter(const std::wstring& sourcePath, const std::wstring& errorPath);

  bool import(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events) override {
    return importDelimitedText(columns, count, events);
  }

 protected:
  // The file is read whole and decoded as its bytes show (UTF-8 with or without a byte-order mark,
  // UTF-16 with one, else Windows-1252). Each record whose dates agree goes into `events`, marked
  // imported; `events` ends in file order, sorted by its compare function when it has one, and each
  // refused record is written to the error file with the reason.
  bool importDelimitedText(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events);

 private:
  // Counts the record read by the code the event gave it, checks its dates and reports a refusal; true
  // when the event is taken (and marked imported).
  bool Accept(cEVENT& event, IMPORT_CODE code, std::wstring_view record, bool broken);

  // The texts Accept checks, kept from record to record so that checking takes no new strings.
  cEVENT::RecordDates m_dates;
  std::wstring m_startTime, m_endTime;
};

}  // namespace import
