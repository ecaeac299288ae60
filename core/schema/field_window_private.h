// The part of a record that one field value may read or write: the record's bytes in memory when
// reading, the file stream when writing.
#pragma once

#include <cstdint>

#include "core/foundations/stream.h"

// A stream for writing [begin, end) of the file stream, positioned at begin: writes stop at end,
// seeks stay inside, and positions are the file's. It tracks the position itself, so the file stream
// is asked for nothing but the writes. Nothing is read.
class FieldWindow : public SeekableStream {
 public:
  FieldWindow(SeekableStream* file, uint32_t begin, uint32_t end) : m_pFile(file), m_nBegin(begin), m_nEnd(end), m_nAt(begin) {}

  size_t Write(const void* buffer, size_t size, size_t count) override;
  size_t Read(void*, size_t, size_t) override { return 0; }
  int32_t Tell() override { return static_cast<int32_t>(m_nAt); }
  int Seek(int32_t offset, int whence) override;

  uint32_t Position() const { return m_nAt; }

 private:
  SeekableStream* m_pFile;
  uint32_t m_nBegin;
  uint32_t m_nEnd;
  uint32_t m_nAt;
};

// A stream for reading [begin, end) of a record in memory: bytes holds the file's bytes from offset
// base on. Reads stop at end, seeks stay inside (the end of the window stands for the end of
// the file), and positions are the file's, so a value that notes Tell and seeks back works as on the
// whole file. Nothing is written.
class RecordWindow : public SeekableStream {
 public:
  RecordWindow(const uint8_t* bytes, uint32_t base, uint32_t begin, uint32_t end)
      : m_pBytes(bytes), m_nBase(base), m_nBegin(begin), m_nEnd(end), m_nAt(begin) {}

  size_t Write(const void*, size_t, size_t) override { return 0; }
  size_t Read(void* buffer, size_t size, size_t count) override;
  int32_t Tell() override { return static_cast<int32_t>(m_nAt); }
  int Seek(int32_t offset, int whence) override;

 private:
  const uint8_t* m_pBytes;
  uint32_t m_nBase;
  uint32_t m_nBegin;
  uint32_t m_nEnd;
  uint32_t m_nAt;
};
