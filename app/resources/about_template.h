// The About box's template, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterAboutTemplate();

}  // namespace yarnlog
