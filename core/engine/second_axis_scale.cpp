// The second axis of a chart takes the main axis's scale exactly.
#include "core/engine/second_axis_scale.h"

#include "core/axis/device_axis.h"

void GiveSecondAxisTheScaleOf(const CDeviceAxis& main, CDeviceAxis& second) {
  const CBaseAxisTic* unit = main.GetUnits();
  if (!unit) return;
  second.SetUnits(static_cast<DATETIME_UNIT_TYPES>(unit->GetUnitType()), main.GetSecondaryUnit(),
                  static_cast<const tagBIGDATETIME*>(unit->GetTrueStartUnit()), main.GetTrueEndUnit(),
                  unit->GetUnitsPerTicSpan(), main.GetMinorTicCount());
  second.SetNumTics(main.GetNumTics());
}
