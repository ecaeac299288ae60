// Movable global memory blocks (HGLOBAL): the device-mode and device-name blocks that printing code and
// the print dialogs hand each other. A handle is checked before use, so a stale or foreign handle is
// refused rather than followed.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;

inline constexpr UINT GMEM_FIXED = 0x0, GMEM_MOVEABLE = 0x2, GMEM_ZEROINIT = 0x40;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// Null when the bytes cannot be had. Without GMEM_ZEROINIT the bytes are still zero here.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
// The block's bytes, or null for a handle that is not a live block. Locks nest; the bytes never move.
LPVOID GlobalLock(HGLOBAL block);
// FALSE once the block is no longer locked (or for a handle that is not a live block).
BOOL GlobalUnlock(HGLOBAL block);
// The block's size in bytes; 0 for a handle that is not a live block. This is what "readable (or
// writable) for n bytes" is checked against.
size_t GlobalSize(HGLOBAL block);
// Null on success; the handle itself when it is not a live block.
HGLOBAL GlobalFree(HGLOBAL block);

// Locks a block for the length of a scope.
template <class T>
class GlobalLocked {
 public:
  explicit GlobalLocked(HGLOBAL block) : m_block(block), m_data(static_cast<T*>(GlobalLock(block))) {}
  ~GlobalLocked() {
    if (m_data) GlobalUnlock(m_block);
  }
  GlobalLocked(const GlobalLocked&) = delete;
  GlobalLocked& operator=(const GlobalLocked&) = delete;

  T* get() const { return m_data; }
  T* operator->() const { return m_data; }
  explicit operator bool() const { return m_data != nullptr; }
  // The block holds at least bytes (and is locked).
  bool Holds(size_t bytes) const { return m_data && GlobalSize(m_block) >= bytes; }

 private:
  HGLOBAL m_block;
  T* m_data;
};
