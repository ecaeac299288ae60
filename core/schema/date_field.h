// CDateField: the document-file value holding a date range, stored in three layouts by file version.
#pragma once

#include <cstdint>

#include "core/foundations/fuzzy_date.h"
#include "core/styles/field_data.h"

// Field data, little-endian, by file version:
//   below 258:   offset 0  i32  legacy date word (year x 10000 + month x 100 + day)      4 bytes
//   258 to 267:  offset 0  i32  legacy date word;  offset 4  i32  extra word            8 bytes
//   from 268:    offset 0  10   earliest date (day u8, month u8, year i64)
//                offset 10 10   latest date;       offset 20 i32  extra word            24 bytes
// A value read in one layout keeps the members the other layouts carry.
class CDateField : public CFieldData {
 public:
  static constexpr uint32_t kFirstExtraVersion = 258;
  static constexpr uint32_t kFirstRangeVersion = 268;

  CDateField() = default;  // legacy word 0, extra word 0, the empty range
  // Both dates and the extra word; the legacy word 0.
  CDateField(const CFuzzyDate& date, int32_t extra) : m_nExtra(extra), m_Date(date) {}
  // The legacy and the extra word; the dates empty.
  CDateField(int32_t legacyDate, int32_t extra) : m_nDate(legacyDate), m_nExtra(extra) {}
  CDateField(const CDateField&) = default;
  CDateField& operator=(const CDateField&) = default;

  // A failure is -1 and keeps what the value held.
  int Read(SeekableStream* stream, int64_t size, uint32_t version) override;
  int ReadInPlace(std::span<const uint8_t> bytes, uint32_t size, uint32_t version) override;
  int Write(Stream* stream, uint32_t version) override;
  int WriteInPlace(std::span<uint8_t> bytes, uint32_t version) override;
  int64_t Size(uint32_t version) override { return StoredBytes(version); }
  CFieldData* NewCopy() override { return new CDateField(*this); }
  bool CopyFrom(const CFieldData& other) override { return AssignIfSame(*this, other); }

  const CFuzzyDate& GetValue() const { return m_Date; }
  int32_t GetLegacyDate() const { return m_nDate; }
  int32_t GetExtra() const { return m_nExtra; }

 private:
  static constexpr size_t StoredBytes(uint32_t version) {
    if (version >= kFirstRangeVersion) return 24;
    return version >= kFirstExtraVersion ? 8 : 4;
  }
  // The layout of the version from the start of bytes; -1 when they are fewer.
  int Decode(std::span<const uint8_t> bytes, uint32_t version);

  int32_t m_nDate = 0;
  int32_t m_nExtra = 0;
  CFuzzyDate m_Date;
};
