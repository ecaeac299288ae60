// The document's page-settings blocks on the C heap.
#include "app/shell/devmode_blocks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Allocates page-settings blocks with the C allocator, so callers release them with free() and not
// delete.
DEVMODEW* CopyDevMode(const DEVMODEW& devMode) {
  // With a 220-byte structure, dmSize 220 and 100 driver bytes give 320; dmSize 0 and no driver
  // bytes give 220.
  const size_t bytes = std::max(sizeof(DEVMODEW), size_t{devMode.dmSize} + devMode.dmDriverExtra);
  auto* copy = static_cast<DEVMODEW*>(std::malloc(bytes));
  if (copy) std::memcpy(copy, &devMode, bytes);
  return copy;
}

DEVMODEW* NewDevMode() {
  auto* block = static_cast<DEVMODEW*>(std::calloc(1, sizeof(DEVMODEW)));
  if (block) block->dmSize = sizeof(DEVMODEW);
  return block;
}
