// Reading a block whose byte count came from a file, in pieces, so that memory grows only with the bytes
// that really arrive: a hostile count (0xFFFFFFFF) fails at the end of the data instead of allocating.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/win/read_write_exception.h"

namespace counted {

inline constexpr size_t kPieceBytes = 64 * 1024;

// readPiece(target, want) returns the bytes it delivered; fewer than wanted throws CReadWriteException
// with errno, or ENODATA when the data simply ended.
template <typename ReadPiece>
std::string ReadBytes(uint64_t n, ReadPiece readPiece) {
  std::string bytes;
  while (bytes.size() < n) {
    size_t have = bytes.size();
    size_t want = static_cast<size_t>(std::min<uint64_t>(kPieceBytes, n - have));
    bytes.resize(have + want);
    errno = 0;
    if (readPiece(bytes.data() + have, want) < want) ThrowReadWriteError(ENODATA);
  }
  return bytes;
}

// The text of a counted string: its bytes up to the first zero (the last byte counts as a zero).
inline std::string_view CountedTextBody(const std::string& bytes) {
  std::string_view view(bytes);
  if (!view.empty()) view.remove_suffix(1);
  size_t zero = view.find('\0');
  return zero == std::string_view::npos ? view : view.substr(0, zero);
}

}  // namespace counted
