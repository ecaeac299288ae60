// Little-endian byte forms of BIGDATE and BIGTIME for the FILE-based writers and readers.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/foundations/big_date.h"
#include "core/foundations/big_time.h"

namespace date_stored {

// Stores a date as 10 bytes and a time as 9, field after field without padding, so the form
// depends on neither the host's byte order nor the struct layout. Writers and readers go through a
// local buffer and turn the count of bytes moved into their result. Each reader must keep the
// field order and widths of its writer.
inline void PutLe(uint8_t* out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint64_t GetLe(const uint8_t* in, int bytes) {
  uint64_t value = 0;
  // Widened before the shift, since a byte promotes to int, where shifting by 32 or more is
  // undefined.
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
  return value;
}

// 0 when written; the stream's error indicator, or -1 when it reports none, for a short write or read.
inline int Moved(FILE* file, size_t moved, size_t expected) {
  if (moved == expected) return 0;
  // End of file sets no error indicator, so a record cut short there gives -1.
  int error = std::ferror(file);
  return error != 0 ? error : -1;
}

inline int WriteDate(FILE* file, const BIGDATE& date) {
  uint8_t bytes[10];
  bytes[0] = date.day;
  bytes[1] = date.month;
  PutLe(bytes + 2, static_cast<uint64_t>(date.year), 8);
  return Moved(file, std::fwrite(bytes, 1, sizeof bytes, file), sizeof bytes);
}

inline int ReadDate(FILE* file, BIGDATE& date) {
  uint8_t bytes[10];
  int result = Moved(file, std::fread(bytes, 1, sizeof bytes, file), sizeof bytes);
  if (result != 0) return result;
  date.day = bytes[0];
  date.month = bytes[1];
  date.year = static_cast<int64_t>(GetLe(bytes + 2, 8));
  return 0;
}

inline int WriteTime(FILE* file, const BIGTIME& time) {
  uint8_t bytes[9];
  PutLe(bytes, time.bits, 8);
  bytes[8] = time.carry;
  return Moved(file, std::fwrite(bytes, 1, sizeof bytes, file), sizeof bytes);
}

inline int ReadTime(FILE* file, BIGTIME& time) {
  uint8_t bytes[9];
  int result = Moved(file, std::fread(bytes, 1, sizeof bytes, file), sizeof bytes);
  if (result != 0) return result;
  time.bits = GetLe(bytes, 8);
  time.carry = bytes[8];
  return 0;
}

}  // namespace date_stored
