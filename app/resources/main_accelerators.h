// The main window's accelerator table (resource 128).
#pragma once

namespace yarnlog {

void RegisterMainAccelerators();

}  // namespace yarnlog
