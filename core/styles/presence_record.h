// The presence byte in front of an optional pooled value of a stored appearance record.
#pragma once

#include <cstdint>

#include "core/foundations/attribute_pool.h"
#include "core/foundations/stream_transfers.h"
#include "platform/win/types.h"

// Writes 1 and the value's own record when value is given, else the single byte 0.
template <class T>
uint64_t WritePresentRecord(const T* value, Stream* stream) {
  const uint8_t present = value ? 1 : 0;
  uint64_t bytes = StreamWriteBytes(&present, 1, stream);
  if (value) bytes += value->Write(stream);
  return bytes;
}

// Reads the presence byte (any non-zero value counts as present) and, when present, the value's record
// into a default value that then goes into the pool under id. Absent leaves id as it is.
template <class T, class S>
uint64_t ReadPresentRecord(CAttributePool<T>& pool, typename CAttributePool<T>::CAttributeID& id, S* stream) {
  uint8_t present = 0;
  uint64_t bytes = StreamReadBytes(&present, 1, stream);
  if (!present) return bytes;
  T value;
  bytes += value.Read(stream);
  pool.Set(id, &value);
  return bytes;
}

// The same for a plain 32-bit value stored as it is in memory (a colour, a node type).
template <class T>
uint64_t WritePresentDword(const T* value, Stream* stream) {
  static_assert(sizeof(T) == 4);
  return StreamWriteOptional(value, 4, 1, stream);
}

template <class T>
uint64_t ReadPresentDword(CAttributePool<T>& pool, typename CAttributePool<T>::CAttributeID& id, Stream* stream) {
  static_assert(sizeof(T) == 4);
  T value{};
  const uint64_t bytes = StreamReadOptional(&value, 4, 1, stream);
  if (bytes > 1) pool.Set(id, &value);
  return bytes;
}
