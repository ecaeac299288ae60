// The week and day units: tics of whole days from the start's midnight, fractions through the time.
#include <cmath>

#include "core/axis/axis_tic.h"
#include "core/axis/axis_tic_private.h"
#include "core/foundations/date_math_private.h"

namespace axis_tic {

double DaysToTic(int64_t daysPerUnit, const tagBIGDATETIME& start, const tagBIGDATETIME& date, int64_t unitsPerTic) {
  const double span = static_cast<double>(daysPerUnit) * static_cast<double>(unitsPerTic);
  const double days = Between(date.date.AsDays(), start.date.AsDays());
  return days / span + (static_cast<double>(date.time.AsMilliseconds()) / kMillisecondsPerDay) / span;
}

// The fraction of a day goes to the nearest millisecond, so that a date converted to a tic comes back
// whole; a time that reaches midnight, or falls before it for a negative tic, carries into the date.
tagBIGDATETIME DaysFromTic(int64_t daysPerUnit, const tagBIGDATETIME& start, double tic, int64_t unitsPerTic) {
  const double days = static_cast<double>(daysPerUnit) * static_cast<double>(unitsPerTic) * tic;
  const double whole = std::trunc(days);
  const int64_t dayMs = static_cast<int64_t>(kMillisecondsPerDay);
  const int64_t ms = start.time.AsMilliseconds() + Nearest((days - whole) * kMillisecondsPerDay);
  tagBIGDATETIME date;
  date.date = BIGDATE::FromDays(
      date_math::SaturatingAdd(date_math::SaturatingAdd(start.date.AsDays(), Whole(whole)), date_math::FloorDiv(ms, dayMs)));
  date.time.FromMilliseconds(date_math::FloorMod(ms, dayMs));
  return date;
}

}  // namespace axis_tic

namespace {

bool DayToTic(const CBaseAxisTic& unit, int64_t daysPerUnit, const tagBIGDATETIME& start, const void* date, double& tic) {
  if (unit.GetTrueStartUnit() == nullptr || date == nullptr || unit.GetUnitsPerTicSpan() == 0) return false;
  tic = axis_tic::DaysToTic(daysPerUnit, start, axis_tic::Load(date), unit.GetUnitsPerTicSpan());
  return true;
}

bool DayFromTic(const CBaseAxisTic& unit, int64_t daysPerUnit, const tagBIGDATETIME& start, double tic, void* date) {
  if (date == nullptr) return false;
  axis_tic::Store(axis_tic::DaysFromTic(daysPerUnit, start, tic, unit.GetUnitsPerTicSpan()), date);
  return true;
}

constexpr int64_t kDaysPerWeek = 7;

}  // namespace

bool CWeekAxisTic::UnitToTic(const void* date, double& tic) const { return DayToTic(*this, kDaysPerWeek, StartUnit(), date, tic); }
bool CWeekAxisTic::TicToUnit(double tic, void* date) const { return DayFromTic(*this, kDaysPerWeek, StartUnit(), tic, date); }
bool CDayAxisTic::UnitToTic(const void* date, double& tic) const { return DayToTic(*this, 1, StartUnit(), date, tic); }
bool CDayAxisTic::TicToUnit(double tic, void* date) const { return DayFromTic(*this, 1, StartUnit(), tic, date); }
