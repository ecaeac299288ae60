// Moving a stored axis's start to its chart's required start.
#include "core/docio/axis_records.h"

#include "core/axis/device_axis.h"
#include "core/engine/report_engine.h"
#include "core/foundations/fuzzy_date_time.h"

// Rebuilds the axis scale from the chart's required start to the axis's present true end, after
// checking that there is a scale to rebuild and that the start really differs.
void AlignAxisStartToChart(const CReportEngine& chart, CDeviceAxis& axis) {
  const CBaseAxisTic* unit = axis.GetUnits();
  if (!unit || !axis.GetTrueStartUnit() || !axis.GetTrueEndUnit() || axis.GetUnitType() == 0) return;
  const tagBIGDATETIME start = CFuzzyDateTime(chart.GetReqStartDate(), tagBIGDATETIME()).Expand().GetEarliest();
  if (start == *static_cast<const tagBIGDATETIME*>(axis.GetTrueStartUnit())) return;
  // Read before SetUnits and set again after it, so the number of tics does not depend on what the
  // new span does to it.
  const double tics = axis.GetNumTics();
  const tagBIGDATETIME end = *axis.GetTrueEndUnit();
  axis.SetUnits(static_cast<DATETIME_UNIT_TYPES>(axis.GetUnitType()), axis.GetSecondaryUnit(), &start, &end,
                unit->GetUnitsPerTicSpan(), axis.GetMinorTicCount());
  axis.SetNumTics(tics);
}
