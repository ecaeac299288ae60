// The byte stream contract (Stream, SeekableStream) and FileStream over a borrowed C runtime file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class Stream {
 public:
  virtual ~Stream() = default;
  // Both return the number of whole items of size bytes moved.
  virtual size_t Write(const void* buffer, size_t size, size_t count) = 0;
  virtual size_t Read(void* buffer, size_t size, size_t count) = 0;
};

// Positions are 32-bit signed: a seekable stream is limited to 2 GiB.
class SeekableStream : public Stream {
 public:
  virtual int32_t Tell() = 0;                         // -1 on failure
  virtual int Seek(int32_t offset, int whence) = 0;  // 0 on success; whence 0 start, 1 here, 2 end
  virtual bool IsSeekable() { return true; }
};

// A stream over a FILE* that it never opens, flushes or closes; with a null file every transfer moves
// nothing and Tell and Seek answer -1.
class FileStream : public SeekableStream {
 public:
  explicit FileStream(FILE* file = nullptr) : file_(file) {}

  size_t Write(const void* buffer, size_t size, size_t count) override;
  size_t Read(void* buffer, size_t size, size_t count) override;
  int32_t Tell() override;  // -1 also past 2 GiB, where the position has no 32-bit form
  int Seek(int32_t offset, int whence) override;

 private:
  FILE* file_;
};
