// CFuzzyDate's expansion, comparison and stored form.
#include "core/foundations/fuzzy_date.h"

#include <limits>

#include "core/foundations/date_math_private.h"
#include "core/foundations/date_stored_private.h"
#include "core/foundations/range_compare_private.h"
#include "core/foundations/local_clock.h"

namespace {

// Keeps a date range as entered, with zero for unknown parts, and widens it to whole days only
// when it is asked about. Validity, equality and order work on what Expand returns, while Write
// and Read move the raw ends, so a stored today value still follows the clock when read back. This
// largest year, with 255 for month and day and an empty latest end, marks that value.
constexpr int64_t kTodayYear = std::numeric_limits<int64_t>::max();

using date_math::Byte;

}  // namespace

CFuzzyDate::CFuzzyDate(int earliestDay, int earliestMonth, int64_t earliestYear, int latestDay, int latestMonth,
                       int64_t latestYear)
    : earliest(earliestYear, Byte(earliestMonth), Byte(earliestDay)), latest(latestYear, Byte(latestMonth), Byte(latestDay)) {}

CFuzzyDate CFuzzyDate::Today() { return CFuzzyDate(BIGDATE(kTodayYear, 255, 255), BIGDATE()); }

void CFuzzyDate::Clear() {
  earliest = BIGDATE();
  latest = BIGDATE();
}

bool CFuzzyDate::IsToday() const {
  return earliest.day == 255 && earliest.month == 255 && earliest.year == kTodayYear && latest.IsEmpty();
}

bool CFuzzyDate::IsSingle() const {
  return earliest.year != 0 && earliest.month != 0 && earliest.day != 0 && latest.IsEmpty();
}

bool CFuzzyDate::IsEmpty() const { return earliest.IsEmpty() && latest.IsEmpty(); }

CFuzzyDate CFuzzyDate::Expand() const {
  if (IsToday()) {
    LocalDateTime now = LocalNow();
    BIGDATE today(now.year, Byte(now.month), Byte(now.day));
    return CFuzzyDate(today, today);
  }
  CFuzzyDate range;
  range.earliest = BIGDATE(earliest.year, earliest.month ? earliest.month : 1, earliest.day ? earliest.day : 1);
  BIGDATE last = latest.IsEmpty() ? earliest : latest;
  // A latest end without a year belongs to the earliest end's year; this must precede the day
  // count below.
  if (!latest.IsEmpty() && last.year == 0) last.year = earliest.year;
  uint8_t month = last.month ? last.month : 12;
  // The month is settled first because the day count depends on it and, for February, on the year:
  // 2024 with month 2 and no day ends on the 29th.
  uint8_t day = last.day ? last.day : Byte(static_cast<int>(DaysInMonth(month, last.year)));
  range.latest = BIGDATE(last.year, month, day);
  return range;
}

bool CFuzzyDate::IsValid() const {
  CFuzzyDate range = Expand();
  return IsValidDate(range.earliest.day, range.earliest.month, range.earliest.year) &&
         IsValidDate(range.latest.day, range.latest.month, range.latest.year);
}

bool CFuzzyDate::operator==(const CFuzzyDate& other) const {
  CFuzzyDate a = Expand();
  CFuzzyDate b = other.Expand();
  return a.earliest == b.earliest && a.latest == b.latest;
}

// Overlapping ranges can be both before and after each other: 1 to 31 March against 10 March
// passes here by 1 < 10, and passes IsAfter by 31 > 10.
bool CFuzzyDate::IsBefore(const CFuzzyDate& other) const {
  CFuzzyDate a = Expand();
  CFuzzyDate b = other.Expand();
  return a.latest < b.latest || a.earliest < b.latest;
}

bool CFuzzyDate::IsAfter(const CFuzzyDate& other) const {
  CFuzzyDate a = Expand();
  CFuzzyDate b = other.Expand();
  return a.earliest > b.earliest || a.latest > b.earliest;
}

int CFuzzyDate::Compare(const CFuzzyDate& other) const { return CompareRanges(*this, other); }

int CFuzzyDate::Write(FILE* file) const {
  if (!file) return -1;
  if (int result = date_stored::WriteDate(file, earliest)) return result;
  return date_stored::WriteDate(file, latest);
}

int CFuzzyDate::Read(FILE* file) {
  if (!file) return -1;
  // If the second date then fails, the earliest end has already been replaced.
  if (int result = date_stored::ReadDate(file, earliest)) return result;
  return date_stored::ReadDate(file, latest);
}
