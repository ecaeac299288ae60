// For a test binary that links watched_allocation.cpp: the global allocation functions show each size to
// a watcher first, which may throw std::bad_alloc to make that one allocation fail.
#pragma once

#include <cstddef>

namespace testing_support {

using AllocationWatcher = void (*)(std::size_t bytes);

// Null stops watching.
void WatchAllocations(AllocationWatcher watcher);

}  // namespace testing_support
