// CFuzzyDateTime's validation of start and end dates and times, and of typed texts, into DATE_ERRORS codes.
#include "core/foundations/date_parse.h"
#include "core/foundations/fuzzy_date_time.h"

// Checks a start and an end for missing, malformed or reversed dates and times, and answers with
// the first error found. The text forms at the end read the typed strings into two CFuzzyDateTime
// values and pass them to Validate. Validate has the base class settle the dates first, so a date
// error wins over a time error, and only then expands both sides and compares their times.
int32_t CFuzzyDateTime::Validate(const CFuzzyDateTime& start, const CFuzzyDateTime& end, bool timesRequired) {
  if (int32_t code = ValidateRange(start, end, false)) return code;
  if (timesRequired && start.IsTimeEmpty()) return DATE_ERROR_START_TIME_MISSING;
  if (timesRequired && end.IsTimeEmpty()) return DATE_ERROR_END_TIME_MISSING;
  // With no time on either side the start begins at midnight and the end runs to its day's last moment,
  // so no time check can fail.
  if (start.IsTimeEmpty() && end.IsTimeEmpty()) return DATE_ERROR_NONE;

  // A side without dates is taken to lie on the other side's days.
  CFuzzyDateTime startRange, endRange;
  if (end.CFuzzyDate::IsEmpty()) {
    startRange = start.Expand();
    // The inputs are const, so the borrowed days go into a copy that keeps this side's own times.
    CFuzzyDateTime onStartDays(end);
    onStartDays.SetDates(startRange.earliest, startRange.latest);
    endRange = onStartDays.Expand();
  } else if (start.CFuzzyDate::IsEmpty()) {
    endRange = end.Expand();
    CFuzzyDateTime onEndDays(start);
    onEndDays.SetDates(endRange.earliest, endRange.latest);
    startRange = onEndDays.Expand();
  } else {
    startRange = start.Expand();
    endRange = end.Expand();
  }

  // Only a side that was given a time is checked.
  if (!start.IsTimeEmpty() && !(startRange.earliestTime.IsValid() && startRange.latestTime.IsValid())) {
    return DATE_ERROR_START_TIME_INVALID;
  }
  if (!end.IsTimeEmpty() && !(endRange.earliestTime.IsValid() && endRange.latestTime.IsValid())) {
    return DATE_ERROR_END_TIME_INVALID;
  }
  if (start.IsEmpty() || end.IsEmpty()) return DATE_ERROR_NONE;
  // Times decide only when the start's earliest day is the end's latest day. On 3 May, 10:00 to
  // 09:00 is an error; with an end that may reach 4 May it is accepted.
  bool sameDay = startRange.earliest == endRange.latest;
  return sameDay && startRange.earliestTime > endRange.latestTime ? DATE_ERROR_END_TIME_BEFORE_START_TIME
                                                                  : DATE_ERROR_NONE;
}

int32_t ValidateDateTimeTexts(const wchar_t* startDate, const wchar_t* startTime, const wchar_t* endDate,
                              const wchar_t* endTime, bool timesRequired) {
  return ValidateDateTimeTexts(startDate, nullptr, startTime, endDate, nullptr, endTime, timesRequired);
}

// An already read date, when passed, replaces the parsing of its text. The text still decides
// whether the side has a date at all: with a null or empty text the read date is ignored.
int32_t ValidateDateTimeTexts(const wchar_t* startDate, const CFuzzyDate* startRead, const wchar_t* startTime,
                              const wchar_t* endDate, const CFuzzyDate* endRead, const wchar_t* endTime,
                              bool timesRequired) {
  CFuzzyDateTime start, end;
  auto given = [](const wchar_t* text) { return text && *text; };
  auto readDate = [](CFuzzyDateTime& into, const wchar_t* text, const CFuzzyDate* read) {
    if (!read) return into.CFuzzyDate::Parse(text);
    // Assigns the date part alone, so the times of the target stay untouched.
    static_cast<CFuzzyDate&>(into) = *read;
    return true;
  };
  // A text that is present but yields no date is an error, while a null or empty one leaves the
  // side empty for Validate to judge.
  if (given(startDate) && (!readDate(start, startDate, startRead) || start.CFuzzyDate::IsEmpty())) {
    return DATE_ERROR_START_INVALID;
  }
  if (given(startTime) && (!start.ParseTime(startTime, nullptr) || start.IsTimeEmpty())) {
    return DATE_ERROR_START_TIME_INVALID;
  }
  if (given(endDate) && (!readDate(end, endDate, endRead) || end.CFuzzyDate::IsEmpty())) {
    return DATE_ERROR_END_INVALID;
  }
  if (given(endTime) && (!end.ParseTime(endTime, nullptr) || end.IsTimeEmpty())) {
    return DATE_ERROR_END_TIME_INVALID;
  }
  return CFuzzyDateTime::Validate(start, end, timesRequired);
}
