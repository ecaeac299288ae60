// Which loaded file holds an address, read from the kernel's table of the process's mappings.
#pragma once

#include "platform/win/types.h"

namespace faultaid {

inline constexpr int kModulePathChars = 261;

struct LoadedModule {
  char path[kModulePathChars] = {};  // the file's full path, cut to 260 bytes
  ULONG_PTR base = 0;                // where its first mapping starts
};

// False when the address lies in no file's mapping (the heap, a stack, unmapped memory). Reads
// /proc/self/maps afresh with read(2), so libraries loaded at any time are found; safe in a signal
// handler.
bool FindModule(ULONG_PTR address, LoadedModule& module);

}  // namespace faultaid
