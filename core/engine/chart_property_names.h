// KcxChartTypes: the chart properties an imported chart description names, and their names.
#pragma once

#include <cstdint>

namespace KcxChartTypes {

enum CHART_PROPERTY : std::int32_t {
  CP_NAME = 0,
  CP_TYPE = 1,
  CP_TITLE = 2,
  CP_CATEGORIES = 3,
  CP_THEME = 4,
  CP_LEGEND = 5,
  CP_AUTO_ARRANGE = 6,
  CP_ICONS = 7,
  CP_NONE = 8,  // the answer for a name that matches nothing
};

// The name of 0 to 7; "" for any other value. The text is static.
const wchar_t* ChartPropertyToString(CHART_PROPERTY property);
// Case-insensitive; CP_NONE for a null or unknown name.
CHART_PROPERTY StringToChartProperty(const wchar_t* name);

}  // namespace KcxChartTypes
