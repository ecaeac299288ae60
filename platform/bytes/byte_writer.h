// Little-endian values appended to a record being built, the writing side of bytes::ByteReader.
#pragma once

#include <cstdint>
#include <string>

namespace bytes {

// Appends the value's bytes, lowest first.
template <typename T>
void PutLe(std::string& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>(static_cast<uint64_t>(value) >> (8 * i)));
}

inline void PutU8(std::string& out, uint8_t value) { PutLe(out, value); }
inline void PutU32(std::string& out, uint32_t value) { PutLe(out, value); }
inline void PutI32(std::string& out, int32_t value) { PutLe(out, static_cast<uint32_t>(value)); }

}  // namespace bytes
