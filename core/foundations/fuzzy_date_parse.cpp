// CFuzzyDate's reading of typed start and end texts, "today" among them.
#include <string>
#include <string_view>

#include "core/foundations/date_parse.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date.h"
#include "platform/text/case_fold.h"

namespace {

// Whether the word occurs in the text once that is in upper case; read in place, as every date text is.
bool HoldsWord(std::wstring_view text, std::wstring_view word) {
  for (size_t at = 0; at + word.size() <= text.size(); ++at) {
    size_t k = 0;
    while (k < word.size() && text::UpperCase(text[at + k]) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

// The length of a text within the limit, else -1 (for none too).
int LengthWithinLimit(const wchar_t* text) { return text ? BoundedDateTextLength(text) : -1; }

}  // namespace

bool CFuzzyDate::Parse(const wchar_t* earliestText, const wchar_t* latestText) {
  latest = BIGDATE();
  const int length = LengthWithinLimit(earliestText);
  if (length >= 0 && HoldsWord(std::wstring_view(earliestText, static_cast<size_t>(length)), GetTodayWord())) {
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

bool CFuzzyDate::ParseExisting(const wchar_t* text, bool& exists) {
  // The today word, a blank text and one past the length limit read otherwise than a date's fields: they
  // are read and checked the long way.
  const int length = LengthWithinLimit(text);
  if (length < 0 || HoldsWord(std::wstring_view(text, static_cast<size_t>(length)), GetTodayWord()) ||
      IsBlankDateText(text)) {
    exists = IsValidDateText(text);
    return Parse(text);
  }
  latest = BIGDATE();
  int day, month;
  int64_t year;
  const bool ok = ParseDateText(text, day, month, year);
  earliest = BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day));
  exists = ok && IsValidDate(day, month, year);
  return ok;
}
