// The library started for one benchmark's lifetime; declared first, it outlives the benchmark's objects.
#pragma once

#include "core/docio/library_entry.h"

namespace bench_support {

class StartedLibrary {
 public:
  StartedLibrary() { StartUp(nullptr); }
  ~StartedLibrary() { ShutDown(); }
  StartedLibrary(const StartedLibrary&) = delete;
  StartedLibrary& operator=(const StartedLibrary&) = delete;
};

}  // namespace bench_support
