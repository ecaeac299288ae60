// The Format dialog's "Time Increments" page template, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterTimeIncrementsTemplate();

}  // namespace yarnlog
