// CBlobField<T, N>: the document-file value holding N bytes inline, such as a fixed-length text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

#include "core/schema/field_bytes_private.h"
#include "core/styles/field_data.h"

// Field data: the N bytes as held, no length and no terminator of their own. Reading and writing let
// CReadWriteException through to the record engine's caller; a short read changes nothing.
template <typename T, size_t N>
class CBlobField : public CFieldData {
  static_assert(sizeof(T) == 1, "a blob holds bytes");

 public:
  CBlobField() = default;  // N zero elements
  // Copies N elements as they are; a null pointer gives N zero elements.
  explicit CBlobField(const T* data) {
    if (data) std::copy_n(data, N, m_Data);
  }
  CBlobField(const CBlobField&) = default;
  CBlobField& operator=(const CBlobField&) = default;

  int Read(SeekableStream* stream, int64_t, uint32_t version) override {
    uint8_t stored[N];
    field_bytes::Gather(stream, stored);
    return CBlobField::ReadInPlace(stored, N, version);
  }
  int ReadInPlace(std::span<const uint8_t> bytes, uint32_t, uint32_t) override {
    std::memcpy(m_Data, bytes::Holding(bytes, N), N);
    return 0;
  }
  int Write(Stream* stream, uint32_t) override {
    StreamWrite(m_Data, 1, N, stream);
    return 0;
  }
  int WriteInPlace(std::span<uint8_t> bytes, uint32_t) override {
    if (bytes.size() != N) return -1;
    std::memcpy(bytes.data(), m_Data, N);
    return 0;
  }
  int64_t Size(uint32_t) override { return N; }
  CFieldData* NewCopy() override { return new CBlobField(*this); }
  bool CopyFrom(const CFieldData& other) override { return AssignIfSame(*this, other); }

  const T* GetValue() const { return m_Data; }

 private:
  T m_Data[N] = {};
};
