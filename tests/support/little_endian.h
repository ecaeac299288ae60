// Test helper: a number as the bytes a little-endian file stores it in.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

inline std::string Le(uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
  return out;
}

}  // namespace testing_support
