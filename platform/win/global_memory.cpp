// Global memory blocks kept in a table of live handles, so that every call can check its handle.
#include "platform/win/global_memory.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

struct Block {
  void* bytes;
  size_t size;
  int locks;
};

struct Table {
  std::mutex lock;
  std::unordered_map<HGLOBAL, Block> blocks;
};

Table& Blocks() {
  static Table* table = new Table;  // outlives every static that may still free a block at exit
  return *table;
}

// Handles are numbered, never addresses, so a freed handle is not mistaken for a new block.
HGLOBAL NextHandle() {
  static uintptr_t next = 0x10000;
  next += 0x10;
  return reinterpret_cast<HGLOBAL>(next);
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, size_t bytes) {
  void* memory = std::calloc(bytes ? bytes : 1, 1);
  if (!memory) return nullptr;
  Table& table = Blocks();
  std::lock_guard guard(table.lock);
  const HGLOBAL handle = NextHandle();
  table.blocks.emplace(handle, Block{memory, bytes, 0});
  return handle;
}

LPVOID GlobalLock(HGLOBAL block) {
  Table& table = Blocks();
  std::lock_guard guard(table.lock);
  const auto found = table.blocks.find(block);
  if (found == table.blocks.end()) return nullptr;
  ++found->second.locks;
  return found->second.bytes;
}

BOOL GlobalUnlock(HGLOBAL block) {
  Table& table = Blocks();
  std::lock_guard guard(table.lock);
  const auto found = table.blocks.find(block);
  if (found == table.blocks.end() || found->second.locks == 0) return FALSE;
  return --found->second.locks > 0;
}

size_t GlobalSize(HGLOBAL block) {
  Table& table = Blocks();
  std::lock_guard guard(table.lock);
  const auto found = table.blocks.find(block);
  return found == table.blocks.end() ? 0 : found->second.size;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  Table& table = Blocks();
  std::lock_guard guard(table.lock);
  const auto found = table.blocks.find(block);
  if (found == table.blocks.end()) return block;
  std::free(found->second.bytes);
  table.blocks.erase(found);
  return nullptr;
}
