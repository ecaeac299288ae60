// The templates of the Insert Event dialog and the category name prompt.
#pragma once

namespace yarnlog {

void RegisterAddEventTemplates();

}  // namespace yarnlog
