// Reading memory that may not be mapped without faulting: what the crash report's stack walk runs on.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

namespace faultaid {

// Copies size bytes from address; false, with nothing read, when any of them is unreadable.
// Safe in a signal handler.
bool ReadMemory(ULONG_PTR address, void* out, size_t size);

}  // namespace faultaid
