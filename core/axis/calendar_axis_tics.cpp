// The year, quarter and month units: tics through calendar periods, fractions through their days.
#include <cmath>

#include "core/axis/axis_tic.h"
#include "core/axis/axis_tic_private.h"
#include "core/foundations/date_math_private.h"

namespace axis_tic {

// A date counts as the end of its day: the first day of a period lies 1/length into it.
bool CalendarToTic(int32_t qualifier, const tagBIGDATETIME& start, const BIGDATE& date, int64_t unitsPerTic,
                   double& tic) {
  // A span of 0 units would divide by zero below; tic is left untouched.
  if (unitsPerTic == 0) return false;
  const double u = static_cast<double>(unitsPerTic);
  const double whole = Between(date.AsUnit(qualifier), start.date.AsUnit(qualifier));
  double into = static_cast<double>(date.DaysSinceUnit(BIGDATE::DQ_DAY, qualifier));
  // The length is that of the date's own period, so one day moves the tic by 1/30 in January but
  // by 1/27 in a 28-day February.
  double length = date.DaysInUnit(qualifier);
  // Inside a month the first day counts 0 and the last 1, the next month's whole tic.
  if (qualifier == BIGDATE::DQ_MONTH) into -= 1, length -= 1;
  // With 2 units per tic, a date 3 periods after the start and 45 days into one of 90 gives 3/2 +
  // 0.5/2 = 1.75.
  tic = whole / u + (into / length) / u;
  return true;
}

void CalendarFromTic(int32_t qualifier, const tagBIGDATETIME& start, double tic, int64_t unitsPerTic, tagBIGDATETIME& date) {
  const double spans = static_cast<double>(unitsPerTic) * tic;
  // Truncation goes toward zero, so a negative tic keeps a negative remainder: -1.25 with 1 unit
  // per tic gives period -1 and a fraction of -0.25, which steps back by days from there.
  const double whole = std::trunc(spans);
  const BIGDATE period = BIGDATE::FromUnit(qualifier, date_math::SaturatingAdd(start.date.AsUnit(qualifier), Whole(whole)));
  const double length = period.DaysInUnit(qualifier);
  // Part days are dropped: half of a 365-day year is 182.5, so 1 + 182 days are added.
  date.date = BIGDATE::FromDays(date_math::SaturatingAdd(period.AsDays(), 1 + Whole(length * (spans - whole))));
}

}  // namespace axis_tic

namespace {

// The caller has already worked out start when the buffer is tested here, so StartUnit must also
// cope with a unit that has no buffer.
bool ToTic(const CBaseAxisTic& unit, int32_t qualifier, const tagBIGDATETIME& start, const void* date, double& tic) {
  if (unit.GetTrueStartUnit() == nullptr || date == nullptr) return false;
  return axis_tic::CalendarToTic(qualifier, start, axis_tic::Load(date).date, unit.GetUnitsPerTicSpan(), tic);
}

bool FromTic(const CBaseAxisTic& unit, int32_t qualifier, const tagBIGDATETIME& start, double tic, void* date) {
  if (date == nullptr) return false;
  // Only the date part is replaced, so the target must already hold a readable date-time, whose
  // time is written back unchanged.
  tagBIGDATETIME value = axis_tic::Load(date);
  axis_tic::CalendarFromTic(qualifier, start, tic, unit.GetUnitsPerTicSpan(), value);
  axis_tic::Store(value, date);
  return true;
}

}  // namespace

bool CYearAxisTic::UnitToTic(const void* date, double& tic) const { return ToTic(*this, BIGDATE::DQ_YEAR, StartUnit(), date, tic); }
bool CYearAxisTic::TicToUnit(double tic, void* date) const { return FromTic(*this, BIGDATE::DQ_YEAR, StartUnit(), tic, date); }

bool CQuarterAxisTic::UnitToTic(const void* date, double& tic) const {
  return ToTic(*this, BIGDATE::DQ_QUARTER, StartUnit(), date, tic);
}

// With 2 units per tic, tic 3 lies six quarters after the start's quarter.
bool CQuarterAxisTic::TicToUnit(double tic, void* date) const {
  return FromTic(*this, BIGDATE::DQ_QUARTER, StartUnit(), tic, date);
}

// The last day of a month and the first of the next share a tic: from a January start, 31 January
// gives 30/30 and 1 February gives 1 + 0. Converting back cannot tell them apart.
bool CMonthAxisTic::UnitToTic(const void* date, double& tic) const { return ToTic(*this, BIGDATE::DQ_MONTH, StartUnit(), date, tic); }
bool CMonthAxisTic::TicToUnit(double tic, void* date) const { return FromTic(*this, BIGDATE::DQ_MONTH, StartUnit(), tic, date); }
