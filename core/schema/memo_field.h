// CMemoField: the document-file value holding a text of any length.
#pragma once

#include "core/styles/field_data.h"
#include "platform/win/cstring.h"

// Field data: the text in Windows-1252, one byte per character, without length or terminator; the
// field's data size is its length.
class CMemoField : public CFieldData {
 public:
  CMemoField() = default;  // the empty text
  explicit CMemoField(const CString& text) : m_Text(text) {}
  explicit CMemoField(const wchar_t* text) : m_Text(text) {}
  CMemoField(const CMemoField&) = default;
  CMemoField& operator=(const CMemoField&) = default;

  // Reads exactly size bytes; the caller has checked them against the bytes that remain. A failure
  // is -1 and keeps the text it held.
  int Read(SeekableStream* stream, int64_t size, uint32_t version) override;
  int ReadInPlace(std::span<const uint8_t> bytes, uint32_t size, uint32_t version) override;
  int Write(Stream* stream, uint32_t version) override;
  int WriteInPlace(std::span<uint8_t> bytes, uint32_t version) override;
  // Windows-1252 is a single-byte code page: a character it lacks is stored as one '?'.
  int64_t Size(uint32_t) override { return m_Text.GetLength(); }
  CFieldData* NewCopy() override { return new CMemoField(*this); }
  bool CopyFrom(const CFieldData& other) override { return AssignIfSame(*this, other); }

  const CString& GetValue() const { return m_Text; }

 private:
  CString m_Text;
};
