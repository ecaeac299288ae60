// The program's own pictures (toolbar strips, the date range's lock), drawn at start-up and registered
// as the bitmap resources of the program's module.
#pragma once

namespace yarnlog {

// Safe to call more than once: later calls change nothing.
void RegisterProgramPictures();

}  // namespace yarnlog
