// The start screen's and the window list's templates, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterStartScreenTemplates();

}  // namespace yarnlog
