// Byte buffers as the streams field values read and write: a growing one for writing, a fixed one for
// reading (seekable or not), both over C runtime memory files.
#pragma once

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/foundations/stream.h"

namespace schema_test {

class WrittenBytes {
 public:
  WrittenBytes() : file_(open_memstream(&data_, &size_)), stream_(file_) {}
  ~WrittenBytes() {
    std::fclose(file_);
    std::free(data_);
  }
  Stream* stream() { return &stream_; }
  std::string bytes() {
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  FILE* file_;
  FileStream stream_;
};

class ReadBytes {
 public:
  // No bytes at all give a stream without a file, on which every read fails.
  explicit ReadBytes(std::string bytes)
      : bytes_(std::move(bytes)), file_(bytes_.empty() ? nullptr : fmemopen(bytes_.data(), bytes_.size(), "rb")),
        stream_(file_) {}
  ~ReadBytes() {
    if (file_) std::fclose(file_);
  }
  SeekableStream* stream() { return &stream_; }
  long position() { return std::ftell(file_); }

 private:
  std::string bytes_;
  FILE* file_;
  FileStream stream_;
};

// The same bytes through a stream that cannot seek (as the undo journal is).
class OneWayBytes : public SeekableStream {
 public:
  explicit OneWayBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t Write(const void*, size_t, size_t) override { return 0; }
  size_t Read(void* buffer, size_t size, size_t count) override {
    size_t n = std::min(count, (bytes_.size() - at_) / size);
    bytes_.copy(static_cast<char*>(buffer), n * size, at_);
    at_ += n * size;
    return n;
  }
  int32_t Tell() override { return -1; }
  int Seek(int32_t, int) override { return -1; }
  bool IsSeekable() override { return false; }
  size_t consumed() const { return at_; }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

}  // namespace schema_test
