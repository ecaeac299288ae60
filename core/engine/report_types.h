// The kinds of chart a chart view shows.
#pragma once

#include <cstdint>

namespace KcxTypes {

enum KCX_REPORT_TYPES : int32_t {
  KCX_TIMELINE = 0,
  KCX_CHRONOLOGY = 1,
  KCX_FLAGCHART = 2,
  KCX_NO_REPORT = 4,  // a view without a chart
};

}  // namespace KcxTypes
