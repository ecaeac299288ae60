// The theme list pane's dialog template, registered with the program's other resources.
#pragma once

namespace yarnlog {

void RegisterThemeListTemplate();

}  // namespace yarnlog
