// An event's start and end: its date texts read once and kept until a value changes.
#include "core/events/event.h"

#include "core/events/event_private.h"
#include "core/foundations/date_locale.h"

using KcxTypes::EVENT_PROPERTY;
using event_private::g_dateEpoch;
using event_private::TrimBlanks;

// Reads the two texts afresh and, unlike Parsed(), borrows nothing from the event's other end.
CFuzzyDateTime F_fuzzyform(const cEVENT& event, EVENT_PROPERTY date, EVENT_PROPERTY time) {
  CFuzzyDateTime value;
  value.Parse(event.Extractor(date).c_str(), event.Extractor(time).c_str(), nullptr, nullptr);
  return value;
}

// The counter is shared by all events: one step makes each kept ParsedDates and SortKey stale, and
// each is rebuilt when next asked for.
void cEVENT::InvalidateParsedDates() { ++g_dateEpoch; }

std::wstring cEVENT::DateText(EVENT_PROPERTY property, CFuzzyDate& date, bool& known) const {
  std::wstring text;
  DateText(property, text, date, known);
  return text;
}

// The date may be used only when known comes back true. A property without a date value gets its
// text from Get and leaves known false, so the caller has to parse that text itself.
void cEVENT::DateText(EVENT_PROPERTY property, std::wstring& text, CFuzzyDate& date, bool& known) const {
  known = false;
  const bool held = m_Properties.ReadValue(property, [&](const VKEP_EventProperty* value) {
    const auto* held = dynamic_cast<const VKEP_EventPropertyDate*>(value);
    if (!held) return false;
    FillEmptyFormats();  // as ToString does before any text
    known = held->DisplayTextAndDate(text, date);
    return true;
  });
  if (!held) {
    Get(property, text);
    return;
  }
  event_private::TrimShownDate(text, known);
}

void cEVENT::TimeText(EVENT_PROPERTY property, std::wstring& text) const {
  FillEmptyFormats();  // as ToString does before any text
  const std::wstring_view shown = m_Properties.DisplayTextView(property, text);
  // The view may lie in text itself, and then cutting it to length is enough. Otherwise it points
  // elsewhere and must be copied.
  if (shown.data() == text.data())
    text.resize(shown.size());
  else
    text.assign(shown);
  TrimBlanks(text);
}

const cEVENT::ParsedDates& cEVENT::Parsed() const {
  if (m_parsed.epoch == g_dateEpoch) return m_parsed;
  // A date text that is its value's stored text reads as the date already read for its display text,
  // which saves reading every such text twice.
  CFuzzyDate startRead, endRead;
  bool startKnown = false, endKnown = false;
  const std::wstring startDate = DateText(KcxTypes::EP_START_DATE, startRead, startKnown);
  const std::wstring startTime = Extractor(KcxTypes::EP_START_TIME);
  const std::wstring endDate = DateText(KcxTypes::EP_END_DATE, endRead, endKnown);
  const std::wstring endTime = Extractor(KcxTypes::EP_END_TIME);
  ParsedDates* parsed = &m_parsed;
  parsed->epoch = g_dateEpoch;
  const bool noStart = startDate.empty(), noEnd = endDate.empty();
  // A missing date is taken from the other end, but a time is borrowed only along with a date.
  // With 1 May 09:00 to 3 May and no end time, the end has no time; with no end date either, the
  // end becomes 1 May 09:00.
  const std::wstring& fromDate = noStart ? endDate : startDate;
  const std::wstring& fromTime = noStart && startTime.empty() ? endTime : startTime;
  const std::wstring& toDate = noEnd ? startDate : endDate;
  const std::wstring& toTime = noEnd && endTime.empty() ? startTime : endTime;
  // As CFuzzyDateTime::Parse(date, time, nullptr, nullptr): the date part from the date text alone,
  // the times from the time text alone.
  auto read = [](CFuzzyDateTime& into, const std::wstring& date, const std::wstring& time, const CFuzzyDate* known) {
    if (!known) {
      into.Parse(date.c_str(), time.c_str(), nullptr, nullptr);
      return;
    }
    into.ParseTime(time.c_str(), nullptr);
    // Assigning through the base class replaces the date part alone and keeps the times just read.
    // It comes last so that nothing ParseTime does to the dates can remain.
    static_cast<CFuzzyDate&>(into) = *known;
  };
  // The reading must come from the same side as the text chosen above, or the date would not match
  // its text.
  const CFuzzyDate* fromKnown = noStart ? (endKnown ? &endRead : nullptr) : (startKnown ? &startRead : nullptr);
  const CFuzzyDate* toKnown = noEnd ? (startKnown ? &startRead : nullptr) : (endKnown ? &endRead : nullptr);
  read(parsed->start, fromDate, fromTime, fromKnown);
  // Most events have no end of their own: the same texts need no second parse.
  if (&fromDate == &toDate && fromTime == toTime) {
    parsed->end = parsed->start;
  } else {
    read(parsed->end, toDate, toTime, toKnown);
  }
  return m_parsed;
}

CFuzzyDateTime cEVENT::GetStartDate() const { return Parsed().start; }

CFuzzyDateTime cEVENT::GetEndDate() const { return Parsed().end; }

bool cEVENT::HasDate() const { return !Parsed().start.earliest.IsEmpty(); }

// Compares the first moments of the two starts; equal starts give false both ways round.
bool cEVENT::IsLesserDate(const cEVENT& other) const {
  return Parsed().start.Expand().GetEarliest() < other.Parsed().start.Expand().GetEarliest();
}

bool cEVENT::IsGreaterDate(const cEVENT& other) const {
  return Parsed().end.Expand().GetLatest() > other.Parsed().end.Expand().GetLatest();
}

bool cEVENT::Intersects(const CFuzzyDateTime& start, const CFuzzyDateTime& end, bool inclusive) const {
  const ParsedDates& parsed = Parsed();
  // The start borrows from the end when it has no date, so an empty start here leaves nothing to
  // place in the range.
  if (parsed.start.IsEmpty()) return false;
  const tagBIGDATETIME s = parsed.start.Expand().GetEarliest();
  const tagBIGDATETIME e = parsed.end.Expand().GetLatest();
  const tagBIGDATETIME rangeStart = start.Expand().GetEarliest();
  const tagBIGDATETIME rangeEnd = end.Expand().GetLatest();
  if (inclusive) return s <= rangeEnd && e >= rangeStart;
  // Without inclusive, touching at one edge is not enough. The second half lets an event that is a
  // single moment match a range of that same moment, which the strict tests would refuse.
  return (s < rangeEnd && e > rangeStart) || (s == rangeStart && e == rangeEnd);
}

void cEVENT::GetDateAsStrings(std::wstring& startDate, std::wstring& startTime, std::wstring& endDate,
                              std::wstring& endTime) const {
  Get(KcxTypes::EP_START_DATE, startDate);
  Get(KcxTypes::EP_START_TIME, startTime);
  Get(KcxTypes::EP_END_DATE, endDate);
  Get(KcxTypes::EP_END_TIME, endTime);
  SetDateFormat(GetDefaultDateFormat().GetString());
  SetTimeFormat(GetDefaultTimeFormat().GetString());
}

// Only the date part of value changes. An empty, unreadable or invalid text clears it and gives
// false, and the times stay.
bool cEVENT::set_date(CFuzzyDateTime& value, const std::wstring& text) {
  CFuzzyDate date;
  if (!date.Parse(text.c_str()) || date.IsEmpty() || !date.IsValid()) {
    value.ClearDates();
    return false;
  }
  value.SetDates(date.earliest, date.latest);
  return true;
}

bool cEVENT::set_time(CFuzzyDateTime& value, const std::wstring& text) {
  // The text is read into a separate value, so parsing a time cannot disturb the dates that the
  // caller's value already holds.
  CFuzzyDateTime time;
  if (text.empty() || !time.ParseTime(text.c_str(), nullptr)) {
    value.ClearTimes();
    return false;
  }
  value.earliestTime = time.earliestTime;
  return true;
}
