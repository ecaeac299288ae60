// CFuzzyDateTime's reading of typed dates and times.
#include "core/foundations/date_parse.h"
#include "core/foundations/fuzzy_date_time.h"

// Reads typed texts into the fuzzy range, dates through the base class and times through
// ParseTime. Both run even if the first fails, so a bad date does not keep the times from being
// read.
bool CFuzzyDateTime::Parse(const wchar_t* earliestDate, const wchar_t* earliestTimeText, const wchar_t* latestDate,
                           const wchar_t* latestTimeText) {
  bool datesOk = CFuzzyDate::Parse(earliestDate, latestDate);
  bool timesOk = ParseTime(earliestTimeText, latestTimeText);
  return datesOk && timesOk;
}

bool CFuzzyDateTime::ParseTime(const wchar_t* earliestText, const wchar_t* latestText) {
  ClearTimes();
  bool ok = true;
  int second, minute, hour;
  if (!IsBlankDateText(earliestText)) {
    ok = ParseTimeText(earliestText, second, minute, hour);
    earliestTime.SetHour(hour);
    // An earliest time on the full hour is stored with minute 1 and second 1: 14:00:00 becomes
    // 14:01:01, while 14:00:30 is kept.
    bool given = minute != 0 || second != 0;
    earliestTime.SetMinute(given ? minute : 1);
    earliestTime.SetSecond(given ? second : 1);
  }
  if (ok && !IsBlankDateText(latestText)) {
    ok = ParseTimeText(latestText, second, minute, hour);
    latestTime.SetHour(hour);
    latestTime.SetMinute(minute);
    latestTime.SetSecond(second);
  }
  return ok;
}
