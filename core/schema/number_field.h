// CNumberField<T>: the document-file value holding one integer, float, bool or enumerator.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/foundations/big_date.h"
#include "core/schema/field_bytes_private.h"
#include "core/styles/field_data.h"

// Field data: the value in its own width, little-endian (bool: one byte, 0 or 1; an enumerator: its
// 32-bit value). The stored data size is not consulted: the width of T is read whatever it says.
// Reading and writing let CReadWriteException through to the record engine's caller. A stored long
// is 32 bits: fields of long and unsigned long are CNumberField<LONG> and CNumberField<ULONG> (long is
// 64 bits here, the width of __int64).
template <typename T>
class CNumberField : public CFieldData {
  static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
  static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);

 public:
  static constexpr size_t kWidth = sizeof(T);

  // The null value: the 64-bit all-ones pattern converted to T (2 to the 64 for a float, true for a bool).
  CNumberField() : m_Value(Null()) {}
  explicit CNumberField(T value) : m_Value(value) {}
  // The date qualifier's field is made from a pointer to the value: null gives the null value.
  explicit CNumberField(const T* value)
    requires std::is_same_v<T, BIGDATE::DATE_QUAL>
      : m_Value(value ? *value : Null()) {}
  CNumberField(const CNumberField&) = default;
  CNumberField& operator=(const CNumberField&) = default;

  int Read(SeekableStream* stream, int64_t, uint32_t version) override {
    uint8_t stored[kWidth];
    field_bytes::Gather(stream, stored);
    return CNumberField::ReadInPlace(stored, kWidth, version);
  }
  int ReadInPlace(std::span<const uint8_t> bytes, uint32_t, uint32_t) override {
    m_Value = FromBits(Bits(bytes::Holding(bytes, kWidth)));
    return 0;
  }
  int Write(Stream* stream, uint32_t version) override {
    uint8_t raw[kWidth];
    CNumberField::WriteInPlace(raw, version);
    field_bytes::WriteBytes(raw, stream);
    return 0;
  }
  int WriteInPlace(std::span<uint8_t> bytes, uint32_t) override {
    if (bytes.size() != kWidth) return -1;
    field_bytes::Put(bytes.data(), ToBits(m_Value), kWidth);
    return 0;
  }
  int64_t Size(uint32_t) override { return kWidth; }
  CFieldData* NewCopy() override { return new CNumberField(*this); }
  bool CopyFrom(const CFieldData& other) override { return AssignIfSame(*this, other); }

  T GetValue() const { return m_Value; }

 private:
  static T Null() {
    if constexpr (std::is_same_v<T, bool>) return true;
    else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(18446744073709551616.0);
    else if constexpr (std::is_enum_v<T>) return static_cast<T>(static_cast<std::underlying_type_t<T>>(~uint64_t{0}));
    else return static_cast<T>(~uint64_t{0});
  }
  static uint64_t Bits(const uint8_t* stored) {
    if constexpr (kWidth == 1) return stored[0];
    else if constexpr (kWidth == 2) return uint64_t{stored[0]} | uint64_t{stored[1]} << 8;
    else if constexpr (kWidth == 4) return field_bytes::Get32(stored);
    else return field_bytes::Get64(stored);
  }
  static T FromBits(uint64_t bits) {
    if constexpr (std::is_same_v<T, bool>) return bits != 0;  // any other byte than 0 reads as true
    else if constexpr (std::is_same_v<T, float>) return std::bit_cast<float>(static_cast<uint32_t>(bits));
    else if constexpr (std::is_same_v<T, double>) return std::bit_cast<double>(bits);
    else if constexpr (std::is_enum_v<T>) return static_cast<T>(static_cast<std::underlying_type_t<T>>(bits));
    else return static_cast<T>(bits);
  }
  static uint64_t ToBits(T value) {
    if constexpr (std::is_same_v<T, bool>) return value ? 1 : 0;
    else if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(value);
    else if constexpr (std::is_same_v<T, double>) return std::bit_cast<uint64_t>(value);
    else if constexpr (std::is_enum_v<T>) return static_cast<uint64_t>(static_cast<std::underlying_type_t<T>>(value));
    else return static_cast<uint64_t>(value);
  }

  T m_Value;
};
