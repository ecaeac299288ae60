// CDateTimeField: the document-file value holding a date-time range.
#pragma once

#include "core/foundations/fuzzy_date_time.h"
#include "core/styles/field_data.h"

// Field data, the same in every file version, 38 bytes:
//   offset  0  10  earliest date (day u8, month u8, year i64)
//   offset 10  10  latest date
//   offset 20   9  earliest time: u64 word of bit fields (bits 0-4 hour, 5-10 minute, 11-16 second,
//                  17-26 millisecond, 27-36 microsecond, 37-46 nanosecond, 47-56 picosecond, 57-63
//                  further bits), then one byte
//   offset 29   9  latest time
class CDateTimeField : public CFieldData {
 public:
  static constexpr int64_t kBytes = 38;

  CDateTimeField() = default;  // the empty range
  // The earliest end from the moment; the latest date empty and the latest time cleared.
  explicit CDateTimeField(const tagBIGDATETIME& moment) : m_Value(moment.date, moment.time, BIGDATE(), BIGTIME()) {}
  explicit CDateTimeField(const CFuzzyDateTime& value) : m_Value(value) {}
  CDateTimeField(const CDateTimeField&) = default;
  CDateTimeField& operator=(const CDateTimeField&) = default;

  // A failure is -1 and keeps what the value held. Every bit of both times is kept as stored.
  int Read(SeekableStream* stream, int64_t size, uint32_t version) override;
  int ReadInPlace(std::span<const uint8_t> bytes, uint32_t size, uint32_t version) override;
  int Write(Stream* stream, uint32_t version) override;
  int WriteInPlace(std::span<uint8_t> bytes, uint32_t version) override;
  int64_t Size(uint32_t) override { return kBytes; }
  CFieldData* NewCopy() override { return new CDateTimeField(*this); }
  bool CopyFrom(const CFieldData& other) override;

  // The earliest date with the earliest time.
  tagBIGDATETIME GetValue() const { return m_Value.GetEarliest(); }
  const CFuzzyDateTime& GetRange() const { return m_Value; }

 private:
  CFuzzyDateTime m_Value;
};
