// The date and time text parsers.
#include "core/foundations/date_parse.h"

#include <array>
#include <cwchar>
#include <string>
#include <string_view>

#include "core/foundations/big_date.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date_time.h"
#include "platform/text/case_fold.h"

namespace {

constexpr std::wstring_view kBeforeEra[] = {L"BC",   L"B.C.",   L"B.C",  L"BC.",  L"BP",
                                            L"B.P.", L"B.P",    L"BP.",  L"BCE",  L"B.C.E.",
                                            L"B.CE", L"BC.E",   L"BCE.", L"B.C.E", L"BC.E."};
constexpr std::wstring_view kEra[] = {L"AD", L"A.D.", L"A.D", L"AD.", L"CE", L"C.E.", L"C.E", L"CE."};
constexpr const wchar_t* kBlanks = L" \t\r\n\u00A0";

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Which characters end date tokens: the locale's separator set, looked up in a table for the ASCII
// characters that nearly every date text is made of. Made once; a reader takes it once per text, not
// once per character.
class DateSeparators {
 public:
  static const DateSeparators& Get() {
    static const DateSeparators separators;
    return separators;
  }
  bool Has(wchar_t c) const {
    const auto code = static_cast<uint32_t>(c);
    return code < ascii_.size() ? ascii_[code] : DateSeparatorSet().find(c) != std::wstring::npos;
  }

 private:
  DateSeparators() {
    for (wchar_t separator : DateSeparatorSet()) {
      if (static_cast<uint32_t>(separator) < ascii_.size()) ascii_[static_cast<size_t>(separator)] = true;
    }
  }
  std::array<bool, 128> ascii_{};
};

template <size_t N>
bool CutEra(std::wstring_view& s, const std::wstring_view (&words)[N]) {
  if (s.empty() || IsDigit(s.back())) return false;  // most texts end in a digit, which ends no era word
  const wchar_t last = text::FoldCase(s.back());
  for (std::wstring_view word : words) {
    if (word.size() < s.size() && text::FoldCase(word.back()) == last &&
        text::EqualsNoCase(s.substr(s.size() - word.size()), word)) {
      s.remove_suffix(word.size());
      return true;
    }
  }
  return false;
}

// Digits only; false when the value passes the 64-bit range.
bool ToNumber(std::wstring_view digits, int64_t& value) {
  value = 0;
  for (wchar_t c : digits) {
    if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - L'0', &value)) return false;
  }
  return true;
}

struct Slot {
  std::wstring_view text;  // into the text being read
  int position = 0;
  bool filled = false;
  bool numeric = false;
};

bool InMonthRange(int64_t v) { return v >= 1 && v <= 12; }

void Exchange(int64_t& a, int& aPos, int64_t& b, int& bPos) {
  std::swap(a, b);
  std::swap(aPos, bPos);
}

// The last two texts one reader read, with the settings they were read under and what they read as.
// A value's text is read when it is checked, again when it is shown and again when its event is placed;
// kept readings make that one reading.
class RecentReadings {
 public:
  struct Reading {
    bool ok = false;
    int64_t fields[3] = {};
  };

  // The text's reading under the settings, from `read` when no kept reading is of them.
  template <class Read>
  const Reading& Of(std::wstring_view text, int64_t firstSetting, int64_t secondSetting, Read read) {
    for (const Entry& entry : entries_) {
      if (entry.held && entry.settings[0] == firstSetting && entry.settings[1] == secondSetting && entry.text == text)
        return entry.reading;
    }
    Entry& entry = entries_[older_];
    older_ ^= 1;
    entry.held = false;  // until read: a reader that throws leaves no half-made reading behind
    entry.text.assign(text);
    entry.settings[0] = firstSetting;
    entry.settings[1] = secondSetting;
    entry.reading = Reading();
    entry.reading.ok = read(entry.reading.fields);
    entry.held = true;
    return entry.reading;
  }

 private:
  struct Entry {
    bool held = false;
    std::wstring text;
    int64_t settings[2] = {};
    Reading reading;
  };
  Entry entries_[2];
  int older_ = 0;
};

// The fields of a date text within the length limit, as ParseDateText gives them.
bool ReadDateText(std::wstring_view s, int& dayOut, int& monthOut, int64_t& yearOut) {
  dayOut = monthOut = 0;
  yearOut = 0;

  bool negative = CutEra(s, kBeforeEra);
  bool era = negative || CutEra(s, kEra);

  const DateSeparators& separators = DateSeparators::Get();
  Slot a, b, y;
  int position = 0;
  for (size_t at = 0;;) {
    while (at < s.size() && separators.Has(s[at])) ++at;
    if (at == s.size()) break;
    // The token's characters are classed as it is found.
    size_t end = at;
    bool allDigits = true, anyDigit = false;
    for (; end < s.size() && !separators.Has(s[end]); ++end) {
      const bool digit = IsDigit(s[end]);
      allDigits = allDigits && digit;
      anyDigit = anyDigit || digit;
    }
    const std::wstring_view token = s.substr(at, end - at);
    at = end;
    ++position;
    if (token.size() <= 2 && allDigits) {
      Slot& slot = !a.filled ? a : !b.filled ? b : y;
      if (slot.filled) return false;
      slot = {token, position, true, true};
    } else if (token.size() >= 3 && !anyDigit) {
      if (IsDayName(token)) continue;
      if (a.filled && (!a.numeric || b.filled)) return false;
      if (a.filled) b = a;
      a = {token, position, true, false};
    } else if (token.size() >= 3 && allDigits) {
      if (y.filled) return false;
      y = {token, position, true, true};
    } else {
      return false;
    }
  }

  if (!y.filled) {
    if (a.filled && b.filled) {
      y = b;
      y.position = 1;
      a.position = 0;
      b = Slot();
    } else if (a.filled && a.numeric) {
      y = a;
      a = Slot();
    }
  }
  if (!y.filled) return false;

  int64_t day = 0, month = 0, year = 0;
  if (b.filled && !ToNumber(b.text, day)) return false;
  if (a.filled) {
    if (a.numeric) {
      if (!ToNumber(a.text, month)) return false;
    } else {
      int named = MonthFromName(a.text);
      month = named < 0 ? 255 : named;
    }
  }
  if (!ToNumber(y.text, year)) return false;
  int dayPos = b.position, monthPos = a.position, yearPos = y.position;
  bool ambiguous = a.numeric && b.filled && yearPos == 2 && InMonthRange(month) && InMonthRange(day);

  if (y.text.size() <= 2 && !era) {
    if (ambiguous) return false;
    if (a.filled && !InMonthRange(month)) {
      Exchange(month, monthPos, year, yearPos);  // a year-month-day text with a two-digit year
      if (b.filled) Exchange(day, dayPos, month, monthPos);
    }
    int64_t unwidened = year;
    year = ExpandTwoDigitYear(year);
    if (b.filled && (day == 0 || day > static_cast<int64_t>(DaysInMonth(static_cast<int>(month), year)))) {
      if (a.numeric && InMonthRange(month) && InMonthRange(unwidened)) return false;
      year = unwidened;
      Exchange(day, dayPos, year, yearPos);
      year = ExpandTwoDigitYear(year);
    }
  } else if (ambiguous) {
    return false;
  }

  if (negative) year = -year;
  if (a.numeric && b.filled && monthPos < dayPos && dayPos < yearPos) std::swap(day, month);
  if (a.filled && b.filled) {
    bool monthFirst = GetDateOrder() == DATE_ORDER_MDY || GetDateOrder() == DATE_ORDER_YMD;
    if (month > 12 && day <= 12) {
      std::swap(day, month);
    } else if (a.numeric && InMonthRange(month) && InMonthRange(day) && monthPos < yearPos && dayPos < yearPos &&
               monthFirst) {
      std::swap(day, month);
    }
  }
  dayOut = static_cast<int>(day);
  monthOut = static_cast<int>(month);
  yearOut = year;
  return true;
}

// The fields of the first `length` characters of a time text, as ParseTimeText gives them.
bool ReadTimeText(const wchar_t* text, int length, int& secondOut, int& minuteOut, int& hourOut) {
  secondOut = minuteOut = hourOut = 0;
  static const std::wstring am = text::UpperCase(AmDesignator().substr(0, 9));
  static const std::wstring pm = text::UpperCase(PmDesignator().substr(0, 9));

  // Read in room on the stack: a time text is checked for every imported line.
  wchar_t upper[kMaxDateTextLength];
  size_t kept = 0;
  for (int i = 0; i < length; ++i) {
    const wchar_t c = text[i];
    if (c == L' ' || (c >= L'\t' && c <= L'\r') || c == L'\u00A0') continue;
    upper[kept++] = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c < 0x80 ? c : text::UpperCase(c);
  }
  std::wstring_view s(upper, kept);
  if (s.empty()) return false;

  // A designator counts when it occurs whole, or else by the last occurrence of its first character.
  auto find = [&s](const std::wstring& designator, size_t& at, size_t& size) {
    if (designator.empty()) return false;
    at = s.find(designator);
    size = designator.size();
    if (at == std::wstring_view::npos) {
      at = s.rfind(designator[0]);
      size = 1;
    }
    return at != std::wstring_view::npos;
  };
  size_t amAt = 0, amSize = 0, pmAt = 0, pmSize = 0;
  bool isAm = find(am, amAt, amSize);
  bool isPm = find(pm, pmAt, pmSize);
  if (isAm && isPm) return false;
  if (isAm || isPm) {
    size_t at = isAm ? amAt : pmAt;
    if (at + (isAm ? amSize : pmSize) != s.size()) return false;
    s = s.substr(0, at);
  }

  // From the right: a run of separators becomes one ":", and digits pair up, so 930 reads as 9:30. Each
  // character gives at most two.
  const std::wstring& separators = TimeSeparatorSet();
  wchar_t rewrittenRoom[2 * kMaxDateTextLength];
  size_t written = 0;
  int digitRun = 0;
  for (size_t i = s.size(); i-- > 0;) {
    wchar_t c = s[i];
    if (separators.find(c) != std::wstring::npos) {
      if (written == 0 || rewrittenRoom[written - 1] != L':') rewrittenRoom[written++] = L':';
      digitRun = 0;
    } else if (IsDigit(c)) {
      if (digitRun > 0 && digitRun % 2 == 0) rewrittenRoom[written++] = L':';
      rewrittenRoom[written++] = c;
      ++digitRun;
    } else {
      return false;
    }
  }
  const std::wstring_view rewritten(rewrittenRoom, written);

  int parts[3] = {-1, -1, -1};
  int count = 0;
  int number = -1;
  for (size_t i = rewritten.size(); i-- > 0;) {
    wchar_t c = rewritten[i];
    if (c == L':') {
      if (count == 3) return false;
      parts[count++] = number;
      number = -1;
      continue;
    }
    number = (number < 0 ? 0 : number * 10) + (c - L'0');  // at most two digits between colons
  }
  if (number >= 0) {
    if (count == 3) return false;
    parts[count++] = number;
  }
  int hour = parts[0], minute = parts[1], second = parts[2];
  if (hour < 0) return false;

  if (isPm && hour < 12) hour += 12;
  if (isAm && hour == 12) hour = 0;
  if (!isAm && !isPm && hour == 24) hour = 0;
  if (hour > 23 || minute > 59 || second > 59) return false;
  hourOut = hour + 1;
  minuteOut = minute >= 0 ? minute + 1 : 0;
  secondOut = second >= 0 ? second + 1 : 0;
  return true;
}

}  // namespace

bool ParseDateText(const wchar_t* text, int& day, int& month, int64_t& year) {
  day = month = 0;
  year = 0;
  if (!text) return false;
  const int length = BoundedDateTextLength(text);
  if (length < 0) return false;
  // A reading depends on the text, the date order and the two-digit-year window alone: the locale's
  // names and separators never change.
  thread_local RecentReadings t_recent;
  const std::wstring_view s(text, static_cast<size_t>(length));
  const RecentReadings::Reading& reading = t_recent.Of(s, GetDateOrder(), GetTwoDigitYearMax(), [s](int64_t* fields) {
    int d = 0, m = 0;
    const bool ok = ReadDateText(s, d, m, fields[2]);
    fields[0] = d;
    fields[1] = m;
    return ok;
  });
  day = static_cast<int>(reading.fields[0]);
  month = static_cast<int>(reading.fields[1]);
  year = reading.fields[2];
  return reading.ok;
}

bool ParseTimeText(const wchar_t* text, int& second, int& minute, int& hour) {
  second = minute = hour = 0;
  if (!text) return false;
  const int length = BoundedDateTextLength(text);
  if (length < 0) return false;
  // A time reads the same under every setting: the designators and separators are the locale's.
  thread_local RecentReadings t_recent;
  const std::wstring_view s(text, static_cast<size_t>(length));
  const RecentReadings::Reading& reading = t_recent.Of(s, 0, 0, [text, length](int64_t* fields) {
    int sec = 0, min = 0, h = 0;
    const bool ok = ReadTimeText(text, length, sec, min, h);
    fields[0] = sec;
    fields[1] = min;
    fields[2] = h;
    return ok;
  });
  second = static_cast<int>(reading.fields[0]);
  minute = static_cast<int>(reading.fields[1]);
  hour = static_cast<int>(reading.fields[2]);
  return reading.ok;
}

int BoundedDateTextLength(const wchar_t* text) {
  size_t n = wcsnlen(text, kMaxDateTextLength + 1);
  return n > static_cast<size_t>(kMaxDateTextLength) ? -1 : static_cast<int>(n);
}

bool IsBlankDateText(const wchar_t* text) {
  if (!text) return true;
  std::wstring_view s(text, wcsnlen(text, kMaxDateTextLength + 1));
  return s.find_first_not_of(kBlanks) == std::wstring_view::npos;
}

bool IsValidDateText(const wchar_t* text) {
  int day, month;
  int64_t year;
  return ParseDateText(text, day, month, year) && IsValidDate(day, month, year);
}
