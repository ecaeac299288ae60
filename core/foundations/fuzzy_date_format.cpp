// CFuzzyDate's range texts: the earliest and latest ends in one picture.
#include <string>

#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/date_text_private.h"
#include "core/foundations/fuzzy_date_time.h"

using date_text::AsText;
using date_text::CopyOut;

bool CFuzzyDate::Format(const wchar_t* picture, wchar_t* output, int capacity, bool todayAsWord) const {
  if (!output || capacity < 1) return false;
  CFuzzyDate range = IsToday() ? Expand() : *this;
  std::wstring text = range.earliest.Format(picture).str();
  if (IsToday() && todayAsWord) {
    text = GetTodayWord();
  } else if (range.latest != range.earliest && range.latest.year != 0 &&
             static_cast<int>(text.size()) + 5 <= capacity) {
    text += L" - ";
    text += range.latest.Format(picture).str();
  }
  return CopyOut(text, output, capacity);
}

CString CFuzzyDate::FormatText(const wchar_t* picture, bool todayAsWord) const {
  return AsText([&](wchar_t* out, int cap) { return Format(picture, out, cap, todayAsWord); });
}

CString CFuzzyDate::FormatDefault(bool todayAsWord) const {
  return FormatText(GetDefaultDateFormat(), todayAsWord);
}
