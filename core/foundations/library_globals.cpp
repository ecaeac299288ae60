// The library's process-wide objects without an owning class.
#include "core/foundations/library_globals.h"

CSzFuncParser& ChartTextFuncParser() {
  static CSzFuncParser parser(kChartTextFuncIntroducer, kChartTextFuncSeparators);
  return parser;
}
