// CImageField: the document-file value naming a picture stored inside another file.
#pragma once

#include <cstdint>

#include "core/styles/field_data.h"
#include "platform/bytes/byte_reader.h"
#include "platform/win/cstring.h"

// Field data, the same in every file version:
//   offset 0      i32  n: bytes of the path with its terminating zero (at least 1)
//   offset 4      n    the path in Windows-1252, zero-terminated
//   offset 4 + n  i32  byte offset of the picture inside the file the path names
//   offset 8 + n  i32  byte length of the picture
class CImageField : public CFieldData {
 public:
  CImageField() = default;  // empty path, offset 0, length 0
  CImageField(const wchar_t* path, int32_t offset, int32_t length)
      : m_Path(path), m_nOffset(offset), m_nLength(length) {}
  CImageField(const CImageField&) = default;
  CImageField& operator=(const CImageField&) = default;

  // A count of 0 or less, or one beyond the size bytes, fails with -1 before anything is allocated;
  // a failure keeps what the value held.
  int Read(SeekableStream* stream, int64_t size, uint32_t version) override;
  int ReadInPlace(std::span<const uint8_t> bytes, uint32_t size, uint32_t version) override;
  int Write(Stream* stream, uint32_t version) override;
  int64_t Size(uint32_t version) override;
  CFieldData* NewCopy() override { return new CImageField(*this); }

  const CString& GetPath() const { return m_Path; }
  int32_t GetOffset() const { return m_nOffset; }
  int32_t GetLength() const { return m_nLength; }

 private:
  // The layout from in, which reads from the stream or from memory.
  int Decode(bytes::ByteReader& in, int64_t size);

  CString m_Path;
  int32_t m_nOffset = 0;
  int32_t m_nLength = 0;
};
