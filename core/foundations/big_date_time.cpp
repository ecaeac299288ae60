// Precision, clearing, comparison at a unit and unit steps of tagBIGDATETIME.
#include "core/foundations/big_date_time.h"

#include "core/foundations/date_math_private.h"

using date_math::FloorDiv;
using date_math::FloorMod;
using date_math::SaturatingAdd;

namespace {

// Sets every time field from the given one (1 hour, 2 minute, 3 second, 4 millisecond) down to the
// picoseconds to value 0 (stored 1).
void StartTimeFrom(BIGTIME& time, int firstField) {
  // The tests build on each other: firstField 2 keeps the hour and sets minute, second and
  // millisecond. Stored 1 makes a field a known zero, where 0 would leave it unknown.
  if (firstField <= 1) time.SetHour(1);
  if (firstField <= 2) time.SetMinute(1);
  if (firstField <= 3) time.SetSecond(1);
  if (firstField <= 4) time.SetMillisecond(1);
  time.SetMicrosecond(1);
  time.SetNanosecond(1);
  time.SetPicosecond(1);
}

// The two enumerations number the same units differently, so a DTU value must not be passed to
// AsUnit or FromUnit directly.
int32_t DateQualifierOf(int32_t unit) {
  switch (unit) {
    case DTU_YEAR: return BIGDATE::DQ_YEAR;
    case DTU_QUARTER: return BIGDATE::DQ_QUARTER;
    case DTU_MONTH: return BIGDATE::DQ_MONTH;
    case DTU_WEEK: return BIGDATE::DQ_WEEK;
    default: return BIGDATE::DQ_DAY;
  }
}

}  // namespace

int32_t GetFinerUnit(int32_t unit) {
  // Quarter and week have no field of their own and never appear as a result: year leads to month,
  // quarter to day, week to hour.
  static constexpr int32_t finer[] = {0, 3, 5, 5, 6, 6, 7, 8, 0};
  return unit >= 0 && unit <= 8 ? finer[unit] : 0;
}

int32_t GetCoarserUnit(int32_t unit) {
  static constexpr int32_t coarser[] = {0, 0, 1, 1, 3, 3, 5, 6, 7};
  return unit >= 0 && unit <= 8 ? coarser[unit] : 0;
}

// Stops at the first unknown part, so an hour set on a date without a day still reports month
// precision. Quarter and week are never returned.
int32_t tagBIGDATETIME::GetPrecision() const {
  if (date.year == 0) return DTU_NONE;
  if (date.month == 0) return DTU_YEAR;
  if (date.day == 0) return DTU_MONTH;
  if (time.Hour() == 0) return DTU_DAY;
  if (time.Minute() == 0) return DTU_HOUR;
  return time.Second() != 0 ? DTU_SECOND : DTU_MINUTE;
}

void tagBIGDATETIME::ClearUnit(int32_t unit) {
  switch (unit) {
    case DTU_YEAR: date.year = 0; break;
    case DTU_QUARTER:
    case DTU_MONTH: date.month = 0; break;
    case DTU_WEEK:
    case DTU_DAY: date.day = 0; break;
    case DTU_HOUR: time.SetHour(0); break;
    case DTU_MINUTE: time.SetMinute(0); break;
    case DTU_SECOND: time.ClearSecondAndFiner(); break;
    default: break;
  }
}

void tagBIGDATETIME::ClearUnits(const int32_t* units, int count) {
  if (!units) return;
  for (int i = 0; i < count && units[i] != 0; ++i) ClearUnit(units[i]);
}

int tagBIGDATETIME::CompareAtUnit(const tagBIGDATETIME& other, int32_t unit) const {
  // Works on copies, so clearing leaves both operands intact. At hour precision 10:15 and 10:45 on
  // the same day compare equal.
  tagBIGDATETIME a(*this);
  tagBIGDATETIME b(other);
  if (unit > DTU_NONE) {
    for (int32_t finer = unit + 1; finer <= DTU_SECOND; ++finer) {
      a.ClearUnit(finer);
      b.ClearUnit(finer);
    }
  }
  if (a < b) return -1;
  return a > b ? 1 : 0;
}

tagBIGDATETIME tagBIGDATETIME::AddUnits(int32_t unit, int64_t n) const {
  tagBIGDATETIME result(*this);
  if (unit >= DTU_HOUR && unit <= DTU_SECOND) {
    static constexpr int64_t perDay[] = {24, 24 * 60, 24 * 60 * 60};
    // The count includes the days held in the time's carry, and unset fields count as 0.
    int64_t count = unit == DTU_HOUR ? time.AsHours() : unit == DTU_MINUTE ? time.AsMinutes() : time.AsSeconds();
    int64_t total = SaturatingAdd(count, n);
    // Flooring keeps the time part within a day in both directions: 23:00 plus 2 hours is 25, one
    // day and 01:00; 01:00 minus 2 hours is -1, the day before at 23:00.
    int64_t days = FloorDiv(total, perDay[unit - DTU_HOUR]);
    int64_t within = FloorMod(total, perDay[unit - DTU_HOUR]);
    if (unit == DTU_HOUR) result.time.FromHours(within);
    if (unit == DTU_MINUTE) result.time.FromMinutes(within);
    if (unit == DTU_SECOND) result.time.FromSeconds(within);
    // All whole days, including those the carry held, move into the date below and must not be
    // counted twice.
    result.time.carry = 0;
    result.date = BIGDATE::FromDays(SaturatingAdd(date.AsDays(), days));
    // Has to follow the From call, which resets the finer fields to unset.
    StartTimeFrom(result.time, unit - DTU_HOUR + 2);
    return result;
  }
  if (unit < DTU_YEAR || unit > DTU_DAY) return result;

  int32_t qualifier = DateQualifierOf(unit);
  // Parts finer than the unit are dropped, not carried over: 31 March 2024 plus one month becomes
  // April with day 0, and the switch below then makes it 1 April.
  result.date = BIGDATE::FromUnit(qualifier, SaturatingAdd(date.AsUnit(qualifier), n));
  switch (unit) {
    case DTU_YEAR:
      result.date.month = 1;
      result.date.day = 1;
      StartTimeFrom(result.time, 1);
      break;
    case DTU_MONTH:
      result.date.day = 1;
      StartTimeFrom(result.time, 1);
      break;
    case DTU_DAY: StartTimeFrom(result.time, 1); break;
    default: break;  // a quarter leaves the day unknown and the time as it was; a week keeps the time
  }
  return result;
}
