// The Format dialog's "Date Range" page template, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterDateRangeTemplate();

}  // namespace yarnlog
