// CFuzzyDate's reading of typed start and end texts, "today" among them.
#include <string>

#include "core/foundations/date_parse.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date.h"
#include "platform/text/case_fold.h"

bool CFuzzyDate::Parse(const wchar_t* earliestText, const wchar_t* latestText) {
  latest = BIGDATE();
  if (earliestText && BoundedDateTextLength(earliestText) >= 0 &&
      text::UpperCase(earliestText).find(GetTodayWord()) != std::wstring::npos) {
    *this = Today();
    return true;
  }
  bool ok = true;
  if (IsBlankDateText(earliestText)) {
    earliest = BIGDATE();
  } else {
    int day, month;
    int64_t year;
    ok = ParseDateText(earliestText, day, month, year);
    earliest = BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day));
  }
  if (ok && latestText && *latestText) {
    int day, month;
    int64_t year;
    ok = ParseDateText(latestText, day, month, year);
    latest = BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day));
  }
  return ok;
}
