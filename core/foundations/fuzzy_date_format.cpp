// CFuzzyDate's range texts: the earliest and latest ends in one picture.
#include <cwchar>

#include "core/foundations/date_format.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/date_text_private.h"
#include "core/foundations/fuzzy_date_time.h"

using date_text::AsText;
using date_text::CopyOut;
using date_text::kTextCapacity;

bool CFuzzyDate::Format(const wchar_t* picture, wchar_t* output, int capacity, bool todayAsWord) const {
  if (!output || capacity < 1) return false;
  if (IsToday() && todayAsWord) return CopyOut(GetTodayWord(), output, capacity);
  const CFuzzyDate range = IsToday() ? Expand() : *this;
  // Each end is shown whole, as in a text of its own, before the two are joined and cut to the room.
  wchar_t text[2 * kTextCapacity + 3];
  FormatDateFields(range.earliest.day, range.earliest.month, range.earliest.year, picture, text, kTextCapacity);
  const size_t length = std::wcslen(text);
  if (range.latest != range.earliest && range.latest.year != 0 && static_cast<int>(length) + 5 <= capacity) {
    std::wmemcpy(text + length, L" - ", 3);
    FormatDateFields(range.latest.day, range.latest.month, range.latest.year, picture, text + length + 3,
                     kTextCapacity);
  }
  return CopyOut(text, output, capacity);
}

CString CFuzzyDate::FormatText(const wchar_t* picture, bool todayAsWord) const {
  return AsText([&](wchar_t* out, int cap) { return Format(picture, out, cap, todayAsWord); });
}

CString CFuzzyDate::FormatDefault(bool todayAsWord) const {
  return FormatText(GetDefaultDateFormat(), todayAsWord);
}
