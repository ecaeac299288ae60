// CFuzzyDateTime's range texts of its times: the earliest and latest ends in one picture.
#include "core/foundations/date_text_private.h"
#include "core/foundations/fuzzy_date_time.h"

using date_text::kTextCapacity;

CString CFuzzyDateTime::FormatTime(const wchar_t* picture) const {
  CString text = earliestTime.Format(picture);
  if (latestTime != earliestTime && latestTime.Hour() != 0) text += L" - " + latestTime.Format(picture);
  return text.GetLength() < kTextCapacity ? text : text.Left(kTextCapacity - 1);
}
