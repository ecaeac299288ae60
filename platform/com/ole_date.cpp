// Automation dates split into calendar parts and formatted with the fixed locale's names.
#include "platform/com/ole_date.h"

#include <cmath>
#include <cwchar>

#include "platform/text/locale_en_us.h"

namespace com {
namespace {

// Splits an automation date into calendar and clock parts, and builds text from them by a picture.
// SplitOleDate checks the range, separates day from time, rounds to milliseconds and leaves the
// calendar to CivilFromDays, which counts from 1970. FormatOleDate relies on that check and reads
// the parts only when the split succeeds.
constexpr double kFirstDay = -657434.0;  // 1 January 100
constexpr double kLastDay = 2958465.0;   // 31 December 9999
constexpr int64_t kMillisecondsPerDay = 86400000;
constexpr int64_t kDaysFrom1970 = -25569;  // day 0, 30 December 1899, counted from 1 January 1970

// The proleptic Gregorian date of a day counted from 1 January 1970.
void CivilFromDays(int64_t days, int32_t& year, int32_t& month, int32_t& day) {
  // Moves day 0 to 1 March of year 0, so a leap day falls at the end of the counted year.
  days += 719468;
  // Division truncates toward zero, so negative days are shifted first to round down to their
  // 400-year era of 146097 days.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0, and five of them span 153 days. Day -25569 reaches here as day
  // 304 of its year, giving index 9, and so 30 December 1899.
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  // January and February close the March-based year, so they belong to the next calendar year.
  year = static_cast<int32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

void AppendNumber(std::wstring& out, int32_t value, int width) {
  wchar_t digits[16];
  std::swprintf(digits, 16, L"%0*d", width, value);
  out += digits;
}

}  // namespace

bool SplitOleDate(DATE value, OleDateParts& parts) {
  // Written as a negated test so that NaN, which fails every comparison, is refused. The lower
  // bound reaches below kFirstDay because -657434.75 is still 1 January 100, at 18:00.
  if (!(value > kFirstDay - 1.0 && value < kLastDay + 1.0)) return false;
  double whole = std::trunc(value);
  // The fraction's size is the time on both sides of day 0: -1.25 gives day -1 and 21600000 ms,
  // 06:00.
  int64_t milliseconds = std::llround(std::fabs(value - whole) * static_cast<double>(kMillisecondsPerDay));
  if (milliseconds == kMillisecondsPerDay) {
    // Rounded up to midnight: the next calendar day, whichever side of day 0 the value lies.
    whole += 1.0;
    milliseconds = 0;
  }
  // Rounding up may have passed the last day; parts is still unwritten here.
  if (whole > kLastDay) return false;
  CivilFromDays(static_cast<int64_t>(whole) + kDaysFrom1970, parts.year, parts.month, parts.day);
  parts.millisecond = static_cast<int32_t>(milliseconds % 1000);
  parts.second = static_cast<int32_t>(milliseconds / 1000 % 60);
  parts.minute = static_cast<int32_t>(milliseconds / 60000 % 60);
  parts.hour = static_cast<int32_t>(milliseconds / 3600000);
  return true;
}

std::wstring FormatOleDate(DATE value, std::wstring_view picture) {
  OleDateParts parts{};
  if (!SplitOleDate(value, parts)) return L"Invalid DateTime";
  std::wstring out;
  for (size_t i = 0; i < picture.size(); ++i) {
    // A lone % at the picture's end is copied, which also keeps the ++i below in range.
    if (picture[i] != L'%' || i + 1 == picture.size()) {
      out += picture[i];
      continue;
    }
    switch (picture[++i]) {
      case L'b': out += text::MonthAbbreviationOf(parts.month); break;
      case L'd': AppendNumber(out, parts.day, 2); break;
      case L'Y': AppendNumber(out, parts.year, 1); break;
      // Hours 0 and 12 both show as 12, and 13 as 01.
      case L'I': AppendNumber(out, parts.hour % 12 == 0 ? 12 : parts.hour % 12, 2); break;
      case L'M': AppendNumber(out, parts.minute, 2); break;
      case L'p': out += text::LocaleValue(parts.hour < 12 ? text::LocaleItem::AmDesignator : text::LocaleItem::PmDesignator); break;
      case L'%': out += L'%'; break;
      default:
        out += L'%';
        out += picture[i];
        break;
    }
  }
  return out;
}

}  // namespace com
