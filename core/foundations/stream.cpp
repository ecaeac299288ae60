// FileStream: the stream calls mapped one to one onto the C runtime.
#include "core/foundations/stream.h"

#include <cstdint>

size_t FileStream::Write(const void* buffer, size_t size, size_t count) {
  return file_ ? std::fwrite(buffer, size, count, file_) : 0;
}

size_t FileStream::Read(void* buffer, size_t size, size_t count) {
  return file_ ? std::fread(buffer, size, count, file_) : 0;
}

int32_t FileStream::Tell() {
  if (!file_) return -1;
  // The position stays in 64 bits until the range check, so a file at 3000000000 answers -1;
  // narrowed first, it would typically come out as -1294967296 and look like a real value.
  int64_t position = ftello(file_);
  return position < 0 || position > INT32_MAX ? -1 : static_cast<int32_t>(position);
}

int FileStream::Seek(int32_t offset, int whence) { return file_ ? std::fseek(file_, offset, whence) : -1; }
