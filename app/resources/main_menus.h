// The main window's menus.
#pragma once

namespace yarnlog {

void RegisterMainMenus();

}  // namespace yarnlog
