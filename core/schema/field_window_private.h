// FieldWindow: the part of the record file that one field value may read or write.
#pragma once

#include <cstdint>

#include "core/foundations/stream.h"

// A stream over [begin, end) of the file stream, positioned at begin: transfers stop at end, seeks
// stay inside (the end of the window stands for the end of the file), and positions are the file's,
// so a value that notes Tell and seeks back works as on the whole file. It tracks the position
// itself, so the file stream is asked for nothing but the transfers.
class FieldWindow : public SeekableStream {
 public:
  FieldWindow(SeekableStream* file, uint32_t begin, uint32_t end) : m_pFile(file), m_nBegin(begin), m_nEnd(end), m_nAt(begin) {}

  size_t Write(const void* buffer, size_t size, size_t count) override;
  size_t Read(void* buffer, size_t size, size_t count) override;
  int32_t Tell() override { return static_cast<int32_t>(m_nAt); }
  int Seek(int32_t offset, int whence) override;

  uint32_t Position() const { return m_nAt; }

 private:
  size_t Room(size_t size, size_t count) const;

  SeekableStream* m_pFile;
  uint32_t m_nBegin;
  uint32_t m_nEnd;
  uint32_t m_nAt;
};
