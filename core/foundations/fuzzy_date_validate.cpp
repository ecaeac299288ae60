// CFuzzyDate's validation of start and end dates, and of typed date texts, into DATE_ERRORS codes.
#include "core/foundations/date_parse.h"
#include "core/foundations/fuzzy_date.h"

// Checks a pair of fuzzy dates, first for presence, then each for validity, then for order.
// ValidateDates parses typed texts and hands them to ValidateRange.
int32_t CFuzzyDate::ValidateRange(const CFuzzyDate& start, const CFuzzyDate& end, bool datesRequired) {
  if (datesRequired && start.IsEmpty()) return DATE_ERROR_START_MISSING;
  if (datesRequired && end.IsEmpty()) return DATE_ERROR_END_MISSING;
  if (!start.IsEmpty() && !start.IsValid()) return DATE_ERROR_START_INVALID;
  if (!end.IsEmpty() && !end.IsValid()) return DATE_ERROR_END_INVALID;
  if (start.IsEmpty() || end.IsEmpty()) return DATE_ERROR_NONE;
  // The widest readings are compared: an end covering 1 to 31 May passes for a start on 20 May,
  // since 31 May is not before it.
  return end.Expand().latest < start.Expand().earliest ? DATE_ERROR_END_BEFORE_START : DATE_ERROR_NONE;
}

int32_t ValidateDates(const wchar_t* startText, const wchar_t* endText, bool datesRequired) {
  CFuzzyDate start, end;
  if (startText && *startText && (!start.Parse(startText) || start.IsEmpty())) return DATE_ERROR_START_INVALID;
  if (endText && *endText && (!end.Parse(endText) || end.IsEmpty())) return DATE_ERROR_END_INVALID;
  return CFuzzyDate::ValidateRange(start, end, datesRequired);
}
