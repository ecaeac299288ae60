// The locale name table and the locale values the date library caches for the life of the process.
#include "core/foundations/date_locale.h"

#include <algorithm>
#include <cwchar>

#include "core/foundations/date_picture_convert.h"
#include "core/foundations/date_settings.h"
#include "platform/text/case_fold.h"
#include "platform/text/locale_en_us.h"

namespace {

// Supplies month and weekday names, separator sets and locale settings for reading and writing
// dates. The names are gathered into a table on first use, and the pointers and references the
// lookups return point into it, valid until the process ends. Separators, designators, the clock
// flag and the time picture are also kept after their first reading, while the date order, the
// two-digit-year limit and the date pictures are read again on each call. Months count from 1 and
// weekdays from 0.
constexpr uint8_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days up to the end of each month in a common year: March is 31 + 28 + 31 = 90.
constexpr uint32_t kCumulativeDays[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

std::wstring Value(text::LocaleItem item) { return std::wstring(text::LocaleValue(item)); }

// A no-break space, line feed, carriage return and tab end tokens too.
std::wstring SeparatorSet(text::LocaleItem localeSeparator) {
  // For trimming this is a set of single characters: a locale separator already in it changes
  // nothing, and a longer one adds each of its characters.
  return std::wstring(L":, /.-\\\u00A0\n\r\t") + Value(localeSeparator);
}

// Strips both ends only, so "Sept." becomes "Sept" and a separator inside a name stays. Text made
// up of separators alone gives an empty string.
std::wstring TrimSet(std::wstring_view s, const std::wstring& set) {
  size_t first = s.find_first_not_of(set);
  if (first == std::wstring_view::npos) return std::wstring();
  size_t last = s.find_last_not_of(set);
  return std::wstring(s.substr(first, last - first + 1));
}

struct NameTable {
  MonthRecord months[12];
  WeekdayRecord weekdays[7];

  NameTable() {
    const std::wstring& separators = DateSeparatorSet();
    for (int i = 0; i < 12; ++i) {
      MonthRecord& m = months[i];
      m.abbreviation = text::MonthAbbreviationOf(i + 1);
      m.name = text::MonthNameOf(i + 1);
      m.initial = m.abbreviation.substr(0, 1);
      m.trimmedAbbreviation = TrimSet(m.abbreviation, separators);
      m.trimmedName = TrimSet(m.name, separators);
      m.days = kMonthDays[i];
      m.cumulativeDays = kCumulativeDays[i];
    }
    for (int i = 0; i < 7; ++i) {
      WeekdayRecord& d = weekdays[i];
      d.abbreviation = text::DayAbbreviationOf(i);
      d.name = text::DayNameOf(i);
      d.initial = d.abbreviation.substr(0, 1);
    }
  }
};

// Built on the first call, so it does not depend on the order in which static objects of different
// files are set up.
const NameTable& Names() {
  static const NameTable table;
  return table;
}

// A text cut to capacity - 1 still answers true; false means there was no buffer to fill.
bool CopyOut(const std::wstring& s, wchar_t* buffer, int capacity) {
  if (!buffer || capacity < 1) return false;
  size_t n = std::min(s.size(), static_cast<size_t>(capacity - 1));
  std::wmemcpy(buffer, s.data(), n);
  buffer[n] = L'\0';
  return true;
}

}  // namespace

// month must be 1 to 12, since it indexes the table unchecked. The name lookups below test the
// range first and answer null outside it.
const MonthRecord& MonthRecordOf(int month) { return Names().months[month - 1]; }
const WeekdayRecord& WeekdayRecordOf(int weekday) { return Names().weekdays[weekday]; }

const wchar_t* MonthName(int month) { return month >= 1 && month <= 12 ? MonthRecordOf(month).name.c_str() : nullptr; }
const wchar_t* MonthAbbreviation(int month) {
  return month >= 1 && month <= 12 ? MonthRecordOf(month).abbreviation.c_str() : nullptr;
}
const wchar_t* MonthInitial(int month) {
  return month >= 1 && month <= 12 ? MonthRecordOf(month).initial.c_str() : nullptr;
}
const wchar_t* DayName(int weekday) {
  return weekday >= 0 && weekday <= 6 ? WeekdayRecordOf(weekday).name.c_str() : nullptr;
}
const wchar_t* DayAbbreviation(int weekday) {
  return weekday >= 0 && weekday <= 6 ? WeekdayRecordOf(weekday).abbreviation.c_str() : nullptr;
}
const wchar_t* DayInitial(int weekday) {
  return weekday >= 0 && weekday <= 6 ? WeekdayRecordOf(weekday).initial.c_str() : nullptr;
}

int MonthFromName(const wchar_t* name) { return name ? MonthFromName(std::wstring_view(name)) : 0; }

// Gives 1 to 12 for a match, 0 for an empty name and -1 for an unknown one. Whole names are
// compared without regard to case, so a mere beginning of a name does not match.
int MonthFromName(std::wstring_view name) {
  if (name.empty()) return 0;
  for (int month = 1; month <= 12; ++month) {
    const MonthRecord& m = MonthRecordOf(month);
    for (const std::wstring* candidate : {&m.abbreviation, &m.trimmedAbbreviation, &m.name, &m.trimmedName}) {
      if (text::EqualsNoCase(*candidate, name)) return month;
    }
  }
  // Accepted beside the table's own forms.
  return text::EqualsNoCase(L"Sept", name) ? 9 : -1;
}

bool IsDayName(const wchar_t* name) { return name && IsDayName(std::wstring_view(name)); }

bool IsDayName(std::wstring_view name) {
  for (int weekday = 0; weekday < 7; ++weekday) {
    const WeekdayRecord& d = WeekdayRecordOf(weekday);
    if (text::EqualsNoCase(d.name, name) || text::EqualsNoCase(d.abbreviation, name)) return true;
  }
  return false;
}

const std::wstring& DateSeparatorSet() {
  static const std::wstring set = SeparatorSet(text::LocaleItem::DateSeparator);
  return set;
}

const std::wstring& TimeSeparatorSet() {
  static const std::wstring set = SeparatorSet(text::LocaleItem::TimeSeparator);
  return set;
}

bool GetDateSeparators(wchar_t* buffer, int capacity) { return CopyOut(DateSeparatorSet(), buffer, capacity); }
bool GetTimeSeparators(wchar_t* buffer, int capacity) { return CopyOut(TimeSeparatorSet(), buffer, capacity); }

int32_t GetLocaleDateOrder() {
  // The codes are renumbered so that 0 is free to mean a value not recognised.
  std::wstring order = Value(text::LocaleItem::DateOrder);
  if (order == L"1") return 1;
  if (order == L"0") return 2;
  if (order == L"2") return 3;
  return 0;
}

int32_t GetLocaleClockFlag() {
  static const int32_t flag = [] {
    std::wstring hours = Value(text::LocaleItem::ClockHours);
    // GetDefaultTimeFormat takes 2 as the 24-hour clock and gives the 12-hour picture for both 1
    // and 0.
    return hours == L"1" ? 2 : hours == L"0" ? 1 : 0;
  }();
  return flag;
}

int64_t GetLocaleTwoDigitYearMax() {
  std::wstring digits = Value(text::LocaleItem::TwoDigitYearMax);
  int64_t year = 0;
  for (wchar_t c : digits) {
    // The size test comes before the multiplication, so year never passes 1000000009 and cannot
    // overflow. A non-digit or a larger number falls back to 2029.
    if (c < L'0' || c > L'9' || year > 100000000) return 2029;
    year = year * 10 + (c - L'0');
  }
  return year;
}

// The time renderer takes views into this string, so it must outlive them, as the static does.
const std::wstring& AmDesignator() {
  static const std::wstring am = Value(text::LocaleItem::AmDesignator);
  return am;
}

const std::wstring& PmDesignator() {
  static const std::wstring pm = Value(text::LocaleItem::PmDesignator);
  return pm;
}

const std::wstring& LocaleTimeSeparator() {
  static const std::wstring separator = Value(text::LocaleItem::TimeSeparator);
  return separator;
}

bool GetLocaleShortDateFormat(CString& picture) {
  picture = ConvertLocaleDateFormat(Value(text::LocaleItem::ShortDatePicture).c_str());
  return true;
}

bool GetLocaleLongDateFormat(CString& picture) {
  picture = ConvertLocaleDateFormat(Value(text::LocaleItem::LongDatePicture).c_str());
  return true;
}

CString GetLocaleShortDateFormatText() {
  CString picture;
  GetLocaleShortDateFormat(picture);
  return picture;
}

const CString& GetLocaleTimeFormat() {
  static const CString picture =
      ConvertLocaleTimeFormat(Value(text::LocaleItem::TimePicture).c_str(), LocaleTimeSeparator().c_str());
  return picture;
}

CString GetDefaultDateFormat() {
  // A blank in brackets shows only between two shown fields, so a date without its day gives "Mar
  // 2024" with no blank in front. The closing b adds the era just for years before it.
  switch (GetDateOrder()) {
    case DATE_ORDER_YMD: return L"yyyy( )mmm( )dd( )b";
    case DATE_ORDER_MDY: return L"mmm( )dd( )yyyy( )b";
    default: return L"dd( )mmm( )yyyy( )b";
  }
}

CString GetDefaultTimeFormat() {
  static const CString picture = GetLocaleClockFlag() == 2 ? L"HH(:)mm(:)ss" : L"hh(:)mm(:)ss( )tt";
  return picture;
}

int64_t ExpandTwoDigitYear(int64_t year) {
  if (year < 0 || year >= 100) return year;
  int64_t max = GetTwoDigitYearMax();
  // Places the year in the hundred years ending at max. With max 2029, 29 becomes 2029 and stays,
  // while 30 becomes 2030, passes max and drops to 1930.
  int64_t widened = year + (max / 100) * 100;
  return widened > max ? widened - 100 : widened;
}
