// COM task memory: blocks a component allocates for its caller, who frees them with CoTaskMemFree.
#pragma once

#include <cstddef>
#include <string>

// Null when the block cannot be had; a zero size gives a block of its own.
void* CoTaskMemAlloc(size_t bytes);
// Null is allowed.
void CoTaskMemFree(void* block);

namespace com {

// A copy of text in task memory, zero-terminated; null when it cannot be had.
wchar_t* TaskMemText(const std::wstring& text);
// How many task-memory blocks are allocated and not yet freed, so that a caller's frees can be checked.
size_t TaskMemBlocksInUse();

}  // namespace com
