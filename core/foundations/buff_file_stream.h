// BuffFileStream: a seekable stream that owns one buffered file handle.
#pragma once

#include <cstdint>

#include "core/foundations/buff_file.h"
#include "core/foundations/stream.h"

class BuffFileStream : public SeekableStream {
 public:
  BuffFileStream() = default;
  ~BuffFileStream() override;
  BuffFileStream(const BuffFileStream&) = delete;
  BuffFileStream& operator=(const BuffFileStream&) = delete;

  // A refused open throws CReadWriteException; false only when the buffer cannot be had.
  bool Open(const wchar_t* path, const wchar_t* mode, int shareFlag, uint32_t bufferSize);
  // Takes over a file opened elsewhere; false, with the file closed, when the buffer cannot be had.
  bool Attach(FILE* file, uint32_t bufferSize);
  // Writes pending bytes and closes; 0, also without a handle. A failing close throws.
  int Close();
  bool IsOpen() const { return handle_ != nullptr; }

  size_t Write(const void* buffer, size_t size, size_t count) override {
    return handle_ && size > 0 ? BuffWrite(buffer, size, count, handle_) / size : 0;
  }
  size_t Read(void* buffer, size_t size, size_t count) override {
    return handle_ && size > 0 ? BuffRead(buffer, size, count, handle_) / size : 0;
  }
  // See BuffEnableReadAhead.
  void ReadAhead() { BuffEnableReadAhead(handle_); }
  // See BuffBorrow: the next n bytes in place when the buffer holds them, else null.
  const uint8_t* Borrow(size_t n) { return BuffBorrow(n, handle_); }
  int32_t Tell() override;  // -1 also past 2 GiB
  int Seek(int32_t offset, int whence) override;

  // The same with 64-bit positions, for the undo journal, which may outgrow 2 GiB in a long session.
  int64_t Tell64();
  int Seek64(int64_t offset, int whence);
  // Cuts the file at length, at or before the position, and moves there (see BuffTruncate).
  void Truncate(int64_t length) { BuffTruncate(handle_, length); }

 private:
  BuffFile* handle_ = nullptr;
};
