// The dates of an event that an import makes for a mapped custom date column of an imported event.
#include "app/shell/import_date_span.h"

#include <cstdio>

#include "core/events/event.h"
#include "core/foundations/fuzzy_date.h"

namespace {

// A text that covers several days stands for its earliest one, so comparisons are made between
// single days.
bool ReadSpanDate(const std::wstring& text, BIGDATE& day) {
  CFuzzyDate date;
  if (text.empty() || !date.Parse(text.c_str()) || !date.IsValid()) return false;
  day = date.Expand().earliest;
  return !day.IsEmpty();
}

}  // namespace

std::wstring DayAfterText(const std::wstring& date) {
  static constexpr const wchar_t* kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                               L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
  BIGDATE day;
  if (!ReadSpanDate(date, day)) return {};
  const BIGDATE next = day + 1;
  // Keeps the index into kMonths within 0 to 11.
  if (next.month < 1 || next.month > 12) return {};
  wchar_t text[64];
  const long long year = next.year;
  std::swprintf(text, 64, L"%ls %02d, %lld", kMonths[next.month - 1], static_cast<int>(next.day), year);
  return text;
}

// For an imported event from Mar 1 to Mar 5, a custom date of Mar 3 gives Mar 3 to Mar 5, and one
// of Mar 9 gives Mar 6 to Mar 9.
bool SetDateSpanDates(cEVENT& span, const std::wstring& custom, std::wstring start, std::wstring end) {
  if (start.empty()) {
    start = end;
  } else if (end.empty()) {
    end = start;
  }
  BIGDATE when, last;
  // Comes before the first change to the span, so a false result leaves the event untouched.
  if (!ReadSpanDate(custom, when)) return false;
  const bool lastKnown = ReadSpanDate(end, last);
  EventPropertiesCollection& properties = span.Properties();
  if (lastKnown && when <= last) {
    span.Set(KcxTypes::EP_START_DATE, custom);
    // The copied start time belonged to the former start date, not to the custom one.
    properties.RemoveProperty(KcxTypes::EP_START_TIME);
    return true;
  }
  std::wstring endTime;
  // Read before the end time is removed below, since it becomes the start time of the new span.
  span.Get(KcxTypes::EP_END_TIME, endTime);
  span.Set(KcxTypes::EP_START_DATE, DayAfterText(end));
  span.Set(KcxTypes::EP_START_TIME, endTime);
  span.Set(KcxTypes::EP_END_DATE, custom);
  properties.RemoveProperty(KcxTypes::EP_END_TIME);
  return true;
}
