// BIGTIME, the time of day down to picoseconds with a carry of whole days.
#pragma once

#include <cstdint>

#include "platform/win/cstring.h"

struct TIC_LABEL_TOKENS;

// Stored as 9 bytes, little-endian, no padding:
//   offset 0  u64  bit fields, each holding value + 1 (0 = not set):
//                  bits 0-4 hour, 5-10 minute, 11-16 second, 17-26 millisecond, 27-36 microsecond,
//                  37-46 nanosecond, 47-56 picosecond; 57-59 reserved, copied with the value;
//                  60-63 reserved, kept by Reset and by assignment
//   offset 8  u8   day carry: whole days that time arithmetic has run over
#pragma pack(push, 1)
struct BIGTIME {
  uint64_t bits = 0;
  uint8_t carry = 0;

  BIGTIME() = default;
  BIGTIME(const BIGTIME&) = default;
  // From stored (value + 1) fields; the sub-millisecond fields stay unset.
  BIGTIME(int hour, int minute, int second, int millisecond = 0);
  // Copies bits 0-59 and the carry; this value keeps its own bits 60-63.
  BIGTIME& operator=(const BIGTIME& other);

  // Clears bits 0-59 and the carry.
  void Reset();

  // Stored values (value + 1, 0 = not set).
  int Hour() const { return Field(0, 5); }
  int Minute() const { return Field(5, 6); }
  int Second() const { return Field(11, 6); }
  int Millisecond() const { return Field(17, 10); }
  int Microsecond() const { return Field(27, 10); }
  int Nanosecond() const { return Field(37, 10); }
  int Picosecond() const { return Field(47, 10); }
  void SetHour(int stored) { SetField(0, 5, stored); }
  void SetMinute(int stored) { SetField(5, 6, stored); }
  void SetSecond(int stored) { SetField(11, 6, stored); }
  void SetMillisecond(int stored) { SetField(17, 10, stored); }
  void SetMicrosecond(int stored) { SetField(27, 10, stored); }
  void SetNanosecond(int stored) { SetField(37, 10, stored); }
  void SetPicosecond(int stored) { SetField(47, 10, stored); }
  // Clears the second and every finer field.
  void ClearSecondAndFiner();

  // Hour, minute and second all unset.
  bool IsEmpty() const { return Hour() == 0 && Minute() == 0 && Second() == 0; }
  bool IsValid() const;

  // Counts from midnight of the day the carry starts from; an unset field counts 0. A picosecond count
  // beyond the 64-bit range stops at its limit.
  int64_t AsHours() const;
  int64_t AsMinutes() const;
  int64_t AsSeconds() const;
  int64_t AsMilliseconds() const;
  int64_t AsMicroseconds() const;
  int64_t AsNanoseconds() const;
  int64_t AsPicoseconds() const;
  // Each resets the value and sets the fields down to its own; whole days go into the carry byte, which
  // holds them modulo 256 (date arithmetic takes its days from the count, not from the byte). Negative
  // counts step back from midnight.
  void FromHours(int64_t n);
  void FromMinutes(int64_t n);
  void FromSeconds(int64_t n);
  void FromMilliseconds(int64_t n);
  void FromMicroseconds(int64_t n);
  void FromNanoseconds(int64_t n);
  void FromPicoseconds(int64_t n);

  BIGTIME& operator+=(int64_t picoseconds);
  BIGTIME& operator-=(int64_t picoseconds);
  BIGTIME& operator++() { return *this += 1; }
  BIGTIME& operator--() { return *this -= 1; }
  BIGTIME operator+(int64_t picoseconds) const;
  BIGTIME operator-(int64_t picoseconds) const;
  int64_t operator-(const BIGTIME& other) const;

  // Hour to picosecond on stored values; the carry and the reserved bits take no part.
  int Compare(const BIGTIME& other) const;
  bool operator==(const BIGTIME& o) const { return Compare(o) == 0; }
  bool operator!=(const BIGTIME& o) const { return Compare(o) != 0; }
  bool operator<(const BIGTIME& o) const { return Compare(o) < 0; }
  bool operator>(const BIGTIME& o) const { return Compare(o) > 0; }
  bool operator<=(const BIGTIME& o) const { return !(*this > o); }
  bool operator>=(const BIGTIME& o) const { return !(*this < o); }

  CString Format(const wchar_t* picture) const;
  // The eight time tokens of the label record, each preceded by the separator.
  CString LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const;
  bool LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output, int capacity) const;

 private:
  int Field(int shift, int width) const { return static_cast<int>((bits >> shift) & ((uint64_t{1} << width) - 1)); }
  // Inline: ranges are widened field by field many times over in a layout.
  void SetField(int shift, int width, int stored) {
    const uint64_t mask = ((uint64_t{1} << width) - 1) << shift;
    bits = (bits & ~mask) | ((static_cast<uint64_t>(stored) << shift) & mask);
  }
};
#pragma pack(pop)
static_assert(sizeof(BIGTIME) == 9);
