// Task memory on the C heap, counted.
#include "platform/com/task_memory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

// Wraps malloc and free with a process-wide count of live blocks, which allocation raises and
// freeing lowers. TaskMemText allocates through the same path, so its copies are counted too. The
// count is atomic because threads may allocate and free at the same time.
std::atomic<size_t> g_blocksInUse{0};

}  // namespace

void* CoTaskMemAlloc(size_t bytes) {
  // malloc(0) may answer null, which callers would take for a failure, so zero bytes are asked for
  // as one.
  void* block = std::malloc(bytes ? bytes : 1);
  if (block) ++g_blocksInUse;
  return block;
}

void CoTaskMemFree(void* block) {
  if (!block) return;
  --g_blocksInUse;
  std::free(block);
}

namespace com {

wchar_t* TaskMemText(const std::wstring& text) {
  auto* copy = static_cast<wchar_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
  if (copy) std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  return copy;
}

size_t TaskMemBlocksInUse() { return g_blocksInUse; }

}  // namespace com
