// The English (United States) locale values as fixed tables.
#include "platform/text/locale_en_us.h"

namespace text {

namespace {

// Answers locale queries from constant tables, so the returned views point at string literals and
// stay valid for the whole run. Settings are picked by a switch and names by index after a range
// check; nothing is stored between calls. Months count from 1 and weekdays from 0, so only the
// month look-ups shift the index.
constexpr std::wstring_view kMonths[12] = {L"January", L"February", L"March",     L"April",
                                           L"May",     L"June",     L"July",      L"August",
                                           L"September", L"October", L"November", L"December"};
constexpr std::wstring_view kMonthAbbreviations[12] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                                       L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
constexpr std::wstring_view kDays[7] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                        L"Thursday", L"Friday", L"Saturday"};
constexpr std::wstring_view kDayAbbreviations[7] = {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};

}  // namespace

std::wstring_view LocaleValue(LocaleItem item) {
  switch (item) {
    case LocaleItem::ShortDatePicture: return L"M/d/yyyy";
    case LocaleItem::LongDatePicture: return L"dddd, MMMM d, yyyy";
    case LocaleItem::TimePicture: return L"h:mm:ss tt";
    case LocaleItem::DateOrder: return L"0";
    case LocaleItem::ClockHours: return L"0";
    case LocaleItem::DateSeparator: return L"/";
    case LocaleItem::TimeSeparator: return L":";
    case LocaleItem::AmDesignator: return L"AM";
    case LocaleItem::PmDesignator: return L"PM";
    // Being the last year a two-digit year can stand for, 2029 lets 29 mean 2029 while 30 means
    // 1930.
    case LocaleItem::TwoDigitYearMax: return L"2029";
  }
  // Reached only by a value outside the enumeration, since each item returns above.
  return L"?";
}

// Month 12 reads kMonths[11]; 0 and 13 fail the check before the table is touched.
std::wstring_view MonthNameOf(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : L""; }

std::wstring_view MonthAbbreviationOf(int month) {
  return month >= 1 && month <= 12 ? kMonthAbbreviations[month - 1] : L"";
}

std::wstring_view DayNameOf(int weekday) { return weekday >= 0 && weekday <= 6 ? kDays[weekday] : L""; }

std::wstring_view DayAbbreviationOf(int weekday) {
  return weekday >= 0 && weekday <= 6 ? kDayAbbreviations[weekday] : L"";
}

}  // namespace text
