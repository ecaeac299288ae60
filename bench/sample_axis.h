// The axis both axis benches measure: a day axis of 2,048 tics, 0.6 inch each, with 100 breaks.
#pragma once

#include <cstdint>

#include "core/axis/device_axis.h"

namespace bench_axis {

constexpr int kTics = 2048, kBreaks = 100;

// Needs the started library.
inline void PrepareAxis(CDeviceAxis& axis, uint32_t zones) {
  axis = CTRect<double>(0, 0, kTics * 0.6, 1);
  axis.SetVisibleZones(zones);
  const tagBIGDATETIME start(BIGDATE(2000, 1, 1));
  axis.SetUnits(DTU_DAY, DTU_MONTH, &start, nullptr, 1, 5);
  axis.SetNumTics(kTics);
  for (int i = 0; i < kBreaks; ++i) {
    const tagBIGDATETIME from = start.AddUnits(DTU_DAY, 10 + i * 20), to = from.AddUnits(DTU_DAY, 5);
    axis.AddBreak(&from, &to);
  }
}

}  // namespace bench_axis
