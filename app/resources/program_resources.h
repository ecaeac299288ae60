// The program's string table and menus, registered once before the application object reads them.
#pragma once

namespace yarnlog {

// Safe to call more than once: later calls change nothing.
void RegisterProgramResources();

}  // namespace yarnlog
