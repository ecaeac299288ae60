// BuffFile: a C runtime file with one private read/write buffer that is flushed lazily.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/win/cstring.h"

class BuffReadAhead;

// Owned by whoever holds the pointer; only the functions below touch the fields (they are here so that
// small transfers inside the buffer are inlined). The buffer holds the file bytes [start, start + count),
// changed and not yet written when dirty; the logical position is start + pos, with pos <= count.
// Keeping start as its own field, rather than deriving it from the file position and the dirty flag,
// keeps the position right after a write into a buffer that was filled by reading.
struct BuffFile {
  FILE* file = nullptr;  // owned
  std::unique_ptr<uint8_t[]> data;
  uint32_t capacity = 0;
  uint32_t count = 0;
  uint32_t pos = 0;
  bool dirty = false;
  bool atEnd = false;  // the last fill met the end of the file
  int64_t start = 0;
  // The last seek left the buffer backwards: the next fill also takes the bytes before the position,
  // so that walking a file backwards (the undo journal does) does not fill once per step.
  bool backwards = false;
  // Set by BuffEnableReadAhead: the block after the buffer is being read on a helper thread.
  std::unique_ptr<BuffReadAhead> ahead;
  BuffFile();
  ~BuffFile();
};

// Opens through OpenFile (its CReadWriteException propagates) with a buffer of capacity bytes; null, with
// the file closed again, when the buffer cannot be had or capacity is 0.
BuffFile* BuffOpen(const wchar_t* path, const wchar_t* mode, int shareFlag, uint32_t capacity);
// A handle on a file opened elsewhere, which it then owns; null, with the file closed, like BuffOpen.
BuffFile* BuffAttach(FILE* file, uint32_t capacity);
// From now on, each fill that moves forwards starts reading the block after it on a helper thread,
// which the next fill takes when that is the block it needs; a failed read is made again by the fill,
// which fails as before. Writing buffered bytes out, truncating, closing and detaching first wait for
// the helper. For a file that is not a regular file, or without memory for a
// second buffer, fills stay as they were.
void BuffEnableReadAhead(BuffFile* handle);
// Flushes, closes and frees the handle; 0. A failing flush or close throws after the handle is freed.
int BuffClose(BuffFile* handle);
// Flushes, frees the handle and hands back the file, positioned at the logical position.
FILE* BuffDetach(BuffFile* handle);

// Transfers of size * count bytes at the logical position; they return the bytes moved (a read gives
// fewer at the end of the file) and throw CReadWriteException when the C runtime fails.
size_t BuffReadAny(void* target, size_t size, size_t count, BuffFile* handle);
size_t BuffWriteAny(const void* source, size_t size, size_t count, BuffFile* handle);

inline size_t BuffRead(void* target, size_t size, size_t count, BuffFile* handle) {
  size_t total = size * count;
  if (handle && total > 0 && total <= handle->count - handle->pos) {
    std::memcpy(target, handle->data.get() + handle->pos, total);
    handle->pos += static_cast<uint32_t>(total);
    return total;
  }
  return BuffReadAny(target, size, count, handle);
}

inline size_t BuffWrite(const void* source, size_t size, size_t count, BuffFile* handle) {
  size_t total = size * count;
  if (handle && total > 0 && total <= handle->capacity - handle->pos) {
    std::memcpy(handle->data.get() + handle->pos, source, total);
    handle->pos += static_cast<uint32_t>(total);
    if (handle->count < handle->pos) handle->count = handle->pos;
    handle->dirty = true;
    return total;
  }
  return BuffWriteAny(source, size, count, handle);
}
// The next n bytes where they lie in the buffer, moving past them; null, without moving, when the
// buffer does not hold them all. Readers of many small records take them from there without a copy;
// the bytes stay valid until the next call on the handle.
inline const uint8_t* BuffBorrow(size_t n, BuffFile* handle) {
  if (!handle || n > handle->count - handle->pos) return nullptr;
  const uint8_t* at = handle->data.get() + handle->pos;
  handle->pos += static_cast<uint32_t>(n);
  return at;
}

// Moves the logical position relative to whence 0 (start), 1 (here) or 2 (end); returns offset, or 0
// without moving for another whence. A target before the start throws (EINVAL).
int64_t BuffSeek(BuffFile* handle, int64_t offset, int whence);
int64_t BuffTell(BuffFile* handle);
// Cuts the file to length bytes, which must not lie after the logical position, and moves there.
// Buffered bytes before length are kept (still unwritten when they were), those after it dropped, so
// this works without writing anything, even on a full disk.
void BuffTruncate(BuffFile* handle, int64_t length);
// The last fill met the end of the file and every byte it brought has been read.
bool BuffIsAtEnd(BuffFile* handle);

size_t BuffReadByte(uint8_t& value, BuffFile* handle);
size_t BuffWriteByte(uint8_t value, BuffFile* handle);
size_t BuffReadDword(uint32_t& value, BuffFile* handle);
size_t BuffWriteDword(uint32_t value, BuffFile* handle);

// Counted byte block: u32 n, then n bytes. Without a target only n is read and the position moved back
// by 4 (a peek; returns 4); with one, the block replaces its content (4 + n). A block that ends early
// throws (ENODATA) without having allocated its count.
size_t BuffReadCountedBytes(std::vector<uint8_t>* target, uint32_t& n, BuffFile* handle);
size_t BuffWriteCountedBytes(const void* bytes, uint32_t n, BuffFile* handle);

// Counted ANSI text (u32 n including the terminating zero, then Windows-1252 bytes). The writer keeps at
// most 32767 bytes of text, so n never exceeds 32768.
size_t BuffReadCountedAnsiString(CString& text, BuffFile* handle);
size_t BuffWriteCountedAnsiString(const wchar_t* text, BuffFile* handle);
