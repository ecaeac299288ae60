// The replaced global allocation functions behind watched_allocation.h.
#include "tests/support/watched_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<testing_support::AllocationWatcher> g_watcher{nullptr};

void* Allocate(std::size_t n) {
  if (const testing_support::AllocationWatcher watcher = g_watcher.load(std::memory_order_relaxed)) watcher(n);
  if (void* p = std::malloc(n > 0 ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void testing_support::WatchAllocations(AllocationWatcher watcher) { g_watcher.store(watcher); }

// gcc pairs the inlined malloc of these replacements with callers' own new and warns; the pair is ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
// The array forms too: the sanitizers' own would not show their sizes to the watcher.
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
