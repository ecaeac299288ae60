// The hour, minute and second units: whole days through a day unit, the rest through the time of day.
#include <cmath>
#include <memory>

#include "core/axis/axis_tic.h"
#include "core/axis/axis_tic_private.h"
#include "core/foundations/date_math_private.h"

namespace {

// perDay units make a day; a unit is unitMs milliseconds long.
struct TimeScale {
  double perDay;
  int64_t unitMs;
};
constexpr TimeScale kHours{24, 3600000};
constexpr TimeScale kMinutes{1440, 60000};
constexpr TimeScale kSeconds{86400, 1000};

bool TimeToTic(const CBaseAxisTic& unit, const TimeScale& scale, const void* date, double& tic) {
  if (unit.GetTrueStartUnit() == nullptr || date == nullptr || unit.GetUnitsPerTicSpan() == 0) return false;
  tagBIGDATETIME start;
  unit.GetStartUnit(&start);
  const tagBIGDATETIME d = axis_tic::Load(date);
  const double days = axis_tic::Between(d.date.AsDays(), start.date.AsDays());
  const double within = static_cast<double>(d.time.AsMilliseconds() - start.time.AsMilliseconds());
  tic = (days * scale.perDay + within / axis_tic::kMillisecondsPerDay * scale.perDay) /
        static_cast<double>(unit.GetUnitsPerTicSpan());
  return true;
}

// The day unit finds the day; the units left over that day are laid onto the start's time, to the whole
// second for hours and minutes and to the millisecond for seconds (nearest, so that a date converted to
// a tic comes back whole). Measuring the rest from the day the day unit found keeps the two in step for
// negative tics too.
bool TimeFromTic(const CBaseAxisTic& unit, const TimeScale& scale, double tic, void* date) {
  if (date == nullptr) return false;
  std::unique_ptr<CBaseAxisTic> dayUnit(CBaseAxisTic::GetRegisteredCopy(DTU_DAY));
  if (!dayUnit) return false;
  tagBIGDATETIME start;
  unit.GetStartUnit(&start);
  const void* from = &start;
  dayUnit->Setup(from, 1);
  const double units = static_cast<double>(unit.GetUnitsPerTicSpan()) * tic;
  tagBIGDATETIME d;
  if (!dayUnit->TicToUnit(units / scale.perDay, &d)) return false;
  const double rest = units - scale.perDay * axis_tic::Between(d.date.AsDays(), start.date.AsDays());

  const int64_t step = scale.unitMs > 1000 ? 1000 : 1;
  const int64_t perDay = 86400000 / step;
  const int64_t count = date_math::SaturatingAdd(start.time.AsMilliseconds() / step,
                                                 axis_tic::Nearest(rest * static_cast<double>(scale.unitMs / step)));
  d.date = BIGDATE::FromDays(date_math::SaturatingAdd(d.date.AsDays(), date_math::FloorDiv(count, perDay)));
  if (step == 1000) {
    d.time.FromSeconds(date_math::FloorMod(count, perDay));
  } else {
    d.time.FromMilliseconds(date_math::FloorMod(count, perDay));
  }
  axis_tic::Store(d, date);
  return true;
}

}  // namespace

bool CHourAxisTic::UnitToTic(const void* date, double& tic) const { return TimeToTic(*this, kHours, date, tic); }
bool CHourAxisTic::TicToUnit(double tic, void* date) const { return TimeFromTic(*this, kHours, tic, date); }
bool CMinuteAxisTic::UnitToTic(const void* date, double& tic) const { return TimeToTic(*this, kMinutes, date, tic); }
bool CMinuteAxisTic::TicToUnit(double tic, void* date) const { return TimeFromTic(*this, kMinutes, tic, date); }
bool CSecondAxisTic::UnitToTic(const void* date, double& tic) const { return TimeToTic(*this, kSeconds, date, tic); }
bool CSecondAxisTic::TicToUnit(double tic, void* date) const { return TimeFromTic(*this, kSeconds, tic, date); }
