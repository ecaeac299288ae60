// CFuzzyDateTime's range texts of its times: the earliest and latest ends in one picture.
#include <cwchar>

#include "core/foundations/date_format.h"
#include "core/foundations/date_text_private.h"
#include "core/foundations/fuzzy_date_time.h"

using date_text::kTextCapacity;

// Writes the earliest time straight into the caller's buffer, then appends the latest from a
// buffer of its own, cut to whatever room is left; the CString form runs the same code through
// AsText.
bool CFuzzyDateTime::FormatTime(const wchar_t* picture, wchar_t* output, int capacity) const {
  const auto fill = [picture](const BIGTIME& time, wchar_t* into, int room) {
    return FormatTimeFields(time.Second(), time.Minute(), time.Hour(), picture, into, room);
  };
  if (!fill(earliestTime, output, capacity)) return false;
  // A stored hour of 0 means none was given; midnight is stored as 1 and is still shown.
  if (latestTime == earliestTime || latestTime.Hour() == 0) return true;
  wchar_t latestText[kTextCapacity];
  fill(latestTime, latestText, kTextCapacity);
  const size_t used = std::wcslen(output);
  const size_t room = static_cast<size_t>(capacity - 1) - used;
  const std::wstring_view rest[] = {L" - ", latestText};
  size_t at = used;
  for (std::wstring_view part : rest) {
    // With capacity 10 and "14:30" written, room is 4: the separator takes 3 and "15:45" gives its
    // first character, leaving "14:30 - 1".
    const size_t n = std::min(part.size(), room - (at - used));
    std::wmemcpy(output + at, part.data(), n);
    at += n;
  }
  output[at] = L'\0';
  return true;
}

CString CFuzzyDateTime::FormatTime(const wchar_t* picture) const {
  return date_text::AsText([&](wchar_t* buffer, int capacity) { return FormatTime(picture, buffer, capacity); });
}
