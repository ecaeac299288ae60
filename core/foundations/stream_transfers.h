// Strict stream transfers: each moves everything it was asked to or throws a new CReadWriteException
// with errno (the catcher deletes it). Streams may be null; results are byte counts.
#pragma once

#include <cstdint>
#include <optional>

#include "core/foundations/stream.h"
#include "platform/bytes/byte_reader.h"
#include "platform/win/cstring.h"
#include "platform/win/read_write_exception.h"

// A byte reader over the stream from its position, bounded by remaining when the caller knows the
// record's size. A null stream fails the first read with EBADF.
bytes::ByteReader StreamBytes(Stream* stream, std::optional<uint64_t> remaining = std::nullopt);

// A count of 0 moves nothing and never throws, even on a null stream.
uint64_t StreamRead(void* buffer, size_t size, size_t count, Stream* stream);
uint64_t StreamWrite(const void* buffer, size_t size, size_t count, Stream* stream);
int32_t StreamSeek(SeekableStream* stream, int32_t offset, int whence);  // the offset
int32_t StreamTell(SeekableStream* stream);

inline uint64_t StreamReadBytes(void* buffer, size_t n, Stream* stream) { return StreamRead(buffer, 1, n, stream); }
inline uint64_t StreamWriteBytes(const void* buffer, size_t n, Stream* stream) {
  return StreamWrite(buffer, 1, n, stream);
}

template <typename T>
uint64_t ReadStream(T* items, size_t count, Stream* stream) {
  return StreamRead(items, sizeof(T), count, stream);
}
template <typename T>
uint64_t WriteStream(const T* items, size_t count, Stream* stream) {
  return StreamWrite(items, sizeof(T), count, stream);
}
inline uint64_t StreamReadDwords(uint32_t* items, size_t count, Stream* stream) {
  return ReadStream(items, count, stream);
}
inline uint64_t StreamWriteDwords(const uint32_t* items, size_t count, Stream* stream) {
  return WriteStream(items, count, stream);
}

// A presence byte (1 when buffer is given), then count items of size bytes when present; 1 or
// 1 + size * count. Reading an absent block leaves buffer untouched.
uint64_t StreamReadOptional(void* buffer, size_t size, size_t count, Stream* stream);
uint64_t StreamWriteOptional(const void* buffer, size_t size, size_t count, Stream* stream);

// Counted string: u32 n (bytes including the terminating zero), then the text in Windows-1252; 4 + n.
// Reading stops the text at the first zero and drops the last byte, zero or not.
uint64_t StreamReadCString(CString& text, Stream* stream);
uint64_t StreamWriteCString(const wchar_t* text, Stream* stream);
