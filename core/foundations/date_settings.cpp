// The date library's process-wide settings, initialised from the locale when first read.
#include "core/foundations/date_settings.h"

#include <cwchar>

#include "core/foundations/date_locale.h"

namespace {

// Keeps the date settings in one object that the getters and setters share. It is built at the
// first access, when the format, the date order and the year window are taken from the locale, and
// only the setters change it afterwards. Storing a library format also replaces the date order, so
// a different order has to be set after the format.
struct Settings {
  CalendarLengths lengths{365, 366, 1461, 36524, 146097};
  CString dateFormat = GetLocaleShortDateFormatText();
  int32_t dateOrder = GetLocaleDateOrder();
  bool useBce = false;
  int64_t twoDigitYearMax = GetLocaleTwoDigitYearMax();
};

Settings& State() {
  static Settings settings;
  return settings;
}

// Turns 0 into 1, so a stored span length is never zero.
uint32_t AtLeastOne(uint32_t value) { return value < 2 ? 1 : value; }

}  // namespace

void SetCalendarLengths(const uint32_t lengths[5]) {
  if (!lengths) return;
  State().lengths = {AtLeastOne(lengths[0]), AtLeastOne(lengths[1]), AtLeastOne(lengths[2]),
                     AtLeastOne(lengths[3]), AtLeastOne(lengths[4])};
}

const CalendarLengths& GetCalendarLengths() { return State().lengths; }

int ApplyDllDateFormat(const wchar_t* format) {
  // Null is stored as an empty format, which has neither letter: the order becomes day first and
  // -1 is returned.
  State().dateFormat = format ? format : L"";
  // Only the lower-case letters count, and a missing one stands at -1: "dd/MM/yyyy" is month first.
  const std::wstring text = State().dateFormat.str();
  const auto position = [&](wchar_t letter) {
    const size_t at = text.find(letter);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
  };
  const int firstDay = position(L'd');
  // "dd/mm/yyyy" compares 0 with 3 and is day first; "mm/dd/yyyy" compares 3 with 0 and is month
  // first.
  const bool dayFirst = firstDay < 0 || firstDay < position(L'm');
  SetDateOrder(dayFirst ? DATE_ORDER_DMY : DATE_ORDER_MDY);
  return firstDay;
}

const CString& GetDLLDateFormat() { return State().dateFormat; }

void SetDateOrder(int32_t order) { State().dateOrder = order; }
int32_t GetDateOrder() { return State().dateOrder; }

void SetUseBCE(bool useBce) { State().useBce = useBce; }
bool GetUseBCE() { return State().useBce; }

void SetTwoDigitYearMax(int64_t year) { State().twoDigitYearMax = year; }
int64_t GetTwoDigitYearMax() { return State().twoDigitYearMax; }

const wchar_t* GetTodayWord() { return L"TODAY"; }
