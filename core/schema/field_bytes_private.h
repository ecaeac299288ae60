// Little-endian encoding of field data: integers, dates and times packed by shifts, and the byte
// reader over a field's stream.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/foundations/big_date.h"
#include "core/foundations/big_time.h"
#include "core/foundations/stream.h"
#include "core/foundations/stream_transfers.h"
#include "platform/bytes/byte_reader.h"
#include "platform/text/encoding.h"

namespace field_bytes {

inline constexpr size_t kDateBytes = 10;  // day u8, month u8, year i64
inline constexpr size_t kTimeBytes = 9;   // the u64 word of bit fields, then one byte

// The low width bytes of value at at, little-endian: one store where the machine is little-endian
// and the width is known where it is called.
inline void Put(uint8_t* at, uint64_t value, size_t width) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &value, width);
  } else {
    for (size_t i = 0; i < width; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

// The four bytes at at as a little-endian number: one load where the machine is little-endian.
inline uint32_t Get32(const uint8_t* at) {
  if constexpr (std::endian::native == std::endian::little) {
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  } else {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
  }
}

// The eight bytes at at as a little-endian number.
inline uint64_t Get64(const uint8_t* at) {
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  } else {
    return uint64_t{Get32(at)} | uint64_t{Get32(at + 4)} << 32;
  }
}

inline void PutDate(uint8_t* at, const BIGDATE& date) {
  at[0] = date.day;
  at[1] = date.month;
  Put(at + 2, static_cast<uint64_t>(+date.year), 8);
}

inline void PutTime(uint8_t* at, const BIGTIME& time) {
  Put(at, time.bits, 8);
  at[8] = time.carry;
}

// Reads through the stream's own Read. remaining, when known, bounds every read before it allocates.
inline bytes::ByteReader ReaderOf(Stream* stream, std::optional<uint64_t> remaining = std::nullopt) {
  return bytes::ByteReader([stream](void* target, size_t n) { return stream ? stream->Read(target, 1, n) : 0; },
                           remaining);
}

// The first n bytes of a fixed-size layout from the stream, for a value's Read to decode in place: a
// short stream throws as the byte reader does.
template <size_t N>
void Gather(Stream* stream, uint8_t (&stored)[N], size_t n = N) {
  ReaderOf(stream).Raw(stored, n);
}

// A stored date from kDateBytes bytes that the caller has in hand.
inline BIGDATE GetDate(const uint8_t* at) {
  BIGDATE date;
  date.day = at[0];
  date.month = at[1];
  date.year = static_cast<int64_t>(Get64(at + 2));
  return date;
}

// A stored time from kTimeBytes bytes in hand. All 64 bits of the word and the ninth byte are kept,
// so a value reads back to the same bytes.
inline BIGTIME GetTime(const uint8_t* at) {
  BIGTIME time;
  time.bits = Get64(at);
  time.carry = at[8];
  return time;
}

// n bytes as Windows-1252 text, cut at the first zero byte when cutAtZero.
inline std::wstring ReadAnsi(bytes::ByteReader& in, uint64_t n, bool cutAtZero) {
  const auto block = in.Block(n);
  std::string_view ansi(reinterpret_cast<const char*>(block.data()), block.size());
  if (cutAtZero) ansi = ansi.substr(0, ansi.find('\0'));
  return text::FromAnsi(ansi);
}

// Takes every bit of a stored time; BIGTIME's assignment would keep the target's own reserved bits.
inline void TakeTime(BIGTIME& target, const BIGTIME& stored) {
  target.bits = stored.bits;
  target.carry = stored.carry;
}

template <size_t N>
void WriteBytes(const uint8_t (&bytes)[N], Stream* stream) {
  StreamWrite(bytes, 1, N, stream);
}

}  // namespace field_bytes
