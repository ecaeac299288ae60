// A seekable stream over bytes in memory, for tests of stored records; reads stop at the end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/foundations/stream.h"

namespace testing_support {

// Keeps one byte string and one position that reads and writes share, so bytes just written can be
// read back only after a Seek or through a second stream built from them. Writing overwrites in
// place and lengthens the string only when it runs past the end.
class MemoryStream : public SeekableStream {
 public:
  explicit MemoryStream(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  size_t Write(const void* buffer, size_t size, size_t count) override {
    if (size == 0) return 0;
    const size_t n = size * count;
    if (at_ + n > bytes_.size()) bytes_.resize(at_ + n);
    std::memcpy(bytes_.data() + at_, buffer, n);
    at_ += n;
    return count;
  }
  size_t Read(void* buffer, size_t size, size_t count) override {
    if (size == 0) return 0;
    // Only whole items are delivered: with 7 bytes left and size 4, count becomes 1 and 3 bytes
    // stay unread.
    count = std::min(count, (bytes_.size() - at_) / size);
    std::memcpy(buffer, bytes_.data() + at_, size * count);
    at_ += size * count;
    return count;
  }
  int32_t Tell() override { return static_cast<int32_t>(at_); }
  int Seek(int32_t offset, int whence) override {
    const int64_t base = whence == 0 ? 0 : (whence == 1 ? static_cast<int64_t>(at_) : static_cast<int64_t>(bytes_.size()));
    const int64_t target = base + offset;
    // The end itself is allowed. Refusing anything beyond it keeps at_ within the string, without
    // which Read's subtraction would wrap.
    if (target < 0 || target > static_cast<int64_t>(bytes_.size())) return -1;
    at_ = static_cast<size_t>(target);
    return 0;
  }

  const std::string& bytes() const { return bytes_; }
  size_t position() const { return at_; }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

// Little-endian bytes of a value, to spell out expected records.
template <typename T>
std::string LE(T value) {
  std::string bytes(sizeof(T), '\0');
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

}  // namespace testing_support
