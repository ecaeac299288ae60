// BIGTIME's time counts, arithmetic, comparison and text in a picture.
#include "core/foundations/big_time.h"

#include "core/foundations/big_date.h"
#include "core/foundations/date_format.h"
#include "core/foundations/date_math_private.h"

using date_math::FloorDiv;
using date_math::FloorMod;
using date_math::SaturatingAdd;
using date_math::SaturatingMul;

namespace {

// Converts a packed time of day to linear counts and back, and does its arithmetic on the
// picosecond count. The As functions build up from hours to picoseconds; the From functions
// recurse the other way until FromHours resets the value and sets the carry, and each then fills
// in its own field. Counts treat an unset field as zero, whereas comparison works on the stored
// fields and keeps the two apart.
constexpr uint64_t kKeptBits = 0xF000000000000000ull;  // bits 60-63

// Stored 1 is value 0 and stored 0 is unset; both count as 0.
int64_t Count(int stored) { return stored > 0 ? stored - 1 : 0; }

}  // namespace

BIGTIME::BIGTIME(int hour, int minute, int second, int millisecond) {
  SetHour(hour);
  SetMinute(minute);
  SetSecond(second);
  SetMillisecond(millisecond);
}

BIGTIME& BIGTIME::operator=(const BIGTIME& other) {
  // The top four bits belong to the object assigned to, not to the value, so they are masked out
  // of the source.
  bits = (bits & kKeptBits) | (other.bits & ~kKeptBits);
  carry = other.carry;
  return *this;
}

void BIGTIME::Reset() {
  bits &= kKeptBits;
  carry = 0;
}

void BIGTIME::ClearSecondAndFiner() {
  SetSecond(0);
  SetMillisecond(0);
  SetMicrosecond(0);
  SetNanosecond(0);
  SetPicosecond(0);
}

// Fields finer than the second and the carry are not examined.
bool BIGTIME::IsValid() const { return IsValidTime(Second(), Minute(), Hour()); }

// A carry of 1 with a stored hour of 3 is 2 + 24 = 26 hours.
int64_t BIGTIME::AsHours() const { return Count(Hour()) + int64_t{carry} * 24; }
int64_t BIGTIME::AsMinutes() const { return AsHours() * 60 + Count(Minute()); }
int64_t BIGTIME::AsSeconds() const { return AsMinutes() * 60 + Count(Second()); }
int64_t BIGTIME::AsMilliseconds() const { return AsSeconds() * 1000 + Count(Millisecond()); }
int64_t BIGTIME::AsMicroseconds() const { return AsMilliseconds() * 1000 + Count(Microsecond()); }
int64_t BIGTIME::AsNanoseconds() const { return AsMicroseconds() * 1000 + Count(Nanosecond()); }
int64_t BIGTIME::AsPicoseconds() const {
  // Even a carry of 255 days fits 64 bits in nanoseconds, but picoseconds pass the limit after
  // about 106 days, so only this step saturates.
  return SaturatingAdd(SaturatingMul(AsNanoseconds(), 1000), Count(Picosecond()));
}

void BIGTIME::FromHours(int64_t n) {
  Reset();
  // Masking wraps the day count into the byte: -1 hour floors to day -1, stored as 255, with hour
  // 23.
  carry = static_cast<uint8_t>(FloorDiv(n, 24) & 0xFF);
  SetHour(static_cast<int>(FloorMod(n, 24)) + 1);
}

void BIGTIME::FromMinutes(int64_t n) {
  // The coarser call comes first because it ends in Reset, which would wipe a minute set earlier.
  // 90 minutes give hour 1 and minute 30, stored as 2 and 31.
  FromHours(FloorDiv(n, 60));
  SetMinute(static_cast<int>(FloorMod(n, 60)) + 1);
}

void BIGTIME::FromSeconds(int64_t n) {
  FromMinutes(FloorDiv(n, 60));
  SetSecond(static_cast<int>(FloorMod(n, 60)) + 1);
}

void BIGTIME::FromMilliseconds(int64_t n) {
  FromSeconds(FloorDiv(n, 1000));
  SetMillisecond(static_cast<int>(FloorMod(n, 1000)) + 1);
}

void BIGTIME::FromMicroseconds(int64_t n) {
  FromMilliseconds(FloorDiv(n, 1000));
  SetMicrosecond(static_cast<int>(FloorMod(n, 1000)) + 1);
}

void BIGTIME::FromNanoseconds(int64_t n) {
  FromMicroseconds(FloorDiv(n, 1000));
  SetNanosecond(static_cast<int>(FloorMod(n, 1000)) + 1);
}

void BIGTIME::FromPicoseconds(int64_t n) {
  FromNanoseconds(FloorDiv(n, 1000));
  SetPicosecond(static_cast<int>(FloorMod(n, 1000)) + 1);
}

BIGTIME& BIGTIME::operator+=(int64_t picoseconds) {
  // Going through the count sets every field, including those that were unset before.
  FromPicoseconds(SaturatingAdd(AsPicoseconds(), picoseconds));
  return *this;
}

BIGTIME& BIGTIME::operator-=(int64_t picoseconds) {
  // The lowest 64-bit value has no positive counterpart, so the largest one stands in for it.
  FromPicoseconds(SaturatingAdd(AsPicoseconds(), picoseconds == INT64_MIN ? INT64_MAX : -picoseconds));
  return *this;
}

BIGTIME BIGTIME::operator+(int64_t picoseconds) const {
  BIGTIME copy(*this);
  return copy += picoseconds;
}

BIGTIME BIGTIME::operator-(int64_t picoseconds) const {
  BIGTIME copy(*this);
  return copy -= picoseconds;
}

int64_t BIGTIME::operator-(const BIGTIME& other) const {
  // Counts are never negative, so the negation cannot overflow. Carried days are part of the
  // difference.
  return SaturatingAdd(AsPicoseconds(), -other.AsPicoseconds());
}

int BIGTIME::Compare(const BIGTIME& o) const {
  // Coarsest first, so the first difference decides. An unset field sorts before a known zero, and
  // times that differ only in their carry are equal.
  const int mine[] = {Hour(), Minute(), Second(), Millisecond(), Microsecond(), Nanosecond(), Picosecond()};
  const int theirs[] = {o.Hour(), o.Minute(), o.Second(), o.Millisecond(), o.Microsecond(), o.Nanosecond(),
                        o.Picosecond()};
  for (int i = 0; i < 7; ++i) {
    if (mine[i] != theirs[i]) return mine[i] < theirs[i] ? -1 : 1;
  }
  return 0;
}

CString BIGTIME::Format(const wchar_t* picture) const {
  return FormatTimeText(Second(), Minute(), Hour(), picture);
}
