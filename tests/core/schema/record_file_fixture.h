// A small record file schema for the engine's tests, its bytes written out by hand, and byte helpers.
#pragma once

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/schema/data_pool.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "platform/win/types.h"

namespace record_test {

// Bytes from hex text; spaces, newlines and '|' only separate.
inline std::string Hex(const char* text) {
  std::string bytes;
  int high = -1;
  for (const char* p = text; *p; ++p) {
    if (!std::isxdigit(static_cast<unsigned char>(*p))) continue;
    const int nibble = std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0' : std::tolower(*p) - 'a' + 10;
    if (high < 0) {
      high = nibble;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + nibble));
      high = -1;
    }
  }
  return bytes;
}

inline void PutU32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

inline uint32_t GetU32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return value;
}

// A slot holding the null value of V.
template <typename V>
__CField Slot(uint32_t first, uint32_t last, uint32_t id) {
  __CField slot(first, last, id);
  V null;
  slot.SetValue(null);
  return slot;
}

template <typename V>
void Set(CDataRecord& record, uint32_t id, V value) {
  record.GetField(id)->SetValue(value);
}

using UShort = CNumberField<uint16_t>;
using Byte = CNumberField<uint8_t>;
using Ulong = CNumberField<ULONG>;
using Long = CNumberField<LONG>;

// The schema: header template 2 holds a description memo (7) and one chain head (field 21); template 7 holds an unsigned short
// (3), a slot with an empty version range (5), a memo (9) and a long that ends at version 300 (12);
// template 8 holds one byte (1).
struct Schema {
  static constexpr uint32_t kHead = 21;
  CDataRecordTemplate header{2};
  CDataRecordTemplate seven{7};
  CDataRecordTemplate eight{8};

  Schema() {
    header.AddField(Slot<Ulong>(261, 768, kHead));
    header.AddField(Slot<CMemoField>(258, 768, 7));
    seven.AddField(Slot<CMemoField>(260, 768, 9));
    seven.AddField(Slot<Long>(258, 300, 12));
    seven.AddField(Slot<Byte>(297, 295, 5));
    seven.AddField(Slot<UShort>(258, 768, 3));
    eight.AddField(Slot<Byte>(258, 768, 1));
  }
  std::unique_ptr<CDataPool> Pool(bool withSeven = true, bool withEight = true) const {
    std::vector<const CDataRecordTemplate*> list;
    if (withSeven) list.push_back(&seven);
    if (withEight) list.push_back(&eight);
    return std::make_unique<CDataPool>(&header, list);
  }
};

inline constexpr uint32_t kRecordA = 0x6A, kRecordX = 0xA8, kRecordB = 0xCF, kHeadData = 0x5E;

// The 32-byte type id "ABC" padded with zeros.
inline std::string TypeIdAbc() { return std::string("ABC", 3) + std::string(29, '\0'); }

// Version 768, type id "ABC": record A (7: 0x0102, "ab"), record X (8: 0x55), record B (7: 0xBEEF, "")
// chained after A; the header's description is empty and its field 21 holds A's offset. Written down
// from the format, not by the engine.
inline std::string GoldenFile() {
  return TypeIdAbc() +
         Hex("00 03 00 00"
             /* 0x24 header record */ "00000000 00000000 00000000 3E000000 0200"
             /* 0x36 field 7 */ "00000000 4A000000 07000000 00000000 00000000"
             /* 0x4A field 21 */ "36000000 00000000 15000000 00000000 04000000 | 6A000000"
             /* 0x62 */ "6A000000 00000000"
             /* 0x6A record A */ "00000000 CF000000 00000000 3E000000 0700"
             /* 0x7C field 3 */ "00000000 92000000 03000000 00000000 02000000 | 0201"
             /* 0x92 field 9 */ "7C000000 00000000 09000000 00000000 02000000 | 6162"
             /* 0xA8 record X */ "00000000 00000000 00000000 27000000 0800"
             /* 0xBA field 1 */ "00000000 00000000 01000000 00000000 01000000 | 55"
             /* 0xCF record B */ "6A000000 00000000 00000000 3C000000 0700"
             /* 0xE1 field 3 */ "00000000 F7000000 03000000 00000000 02000000 | EFBE"
             /* 0xF7 field 9 */ "E1000000 00000000 09000000 00000000 00000000");
}

}  // namespace record_test
