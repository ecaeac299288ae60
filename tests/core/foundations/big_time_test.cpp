// BIGTIME: stored fields, counts, arithmetic in picoseconds and comparison.
#include "core/foundations/big_time.h"

#include <gtest/gtest.h>

namespace {

TEST(BigTime, FieldsStoreValuePlusOneInTheirBits) {
  BIGTIME t(10, 31, 2, 500);
  // The hour starts at bit 0, the minute at bit 5, the second at bit 11 and the millisecond at bit
  // 17. The unary plus passes a plain value to EXPECT_EQ.
  EXPECT_EQ(+t.bits, 10u | (31u << 5) | (2u << 11) | (500ull << 17));
  EXPECT_EQ(t.Hour(), 10);
  EXPECT_EQ(t.Minute(), 31);
  EXPECT_EQ(t.Second(), 2);
  EXPECT_EQ(t.Millisecond(), 500);
  EXPECT_EQ(t.Microsecond(), 0);
  t.SetPicosecond(1000);
  EXPECT_EQ(t.Picosecond(), 1000);
  EXPECT_EQ(t.bits >> 47 & 0x3FF, 1000u);
}

TEST(BigTime, ResetAndAssignmentKeepTheTopFourBits) {
  BIGTIME t(5, 6, 7);
  // Sets bits 63 and 61 of the top four, and bits 59 and 57 below them. Reset must clear the lower
  // group and leave the top one.
  t.bits |= 0xA000000000000000ull | (5ull << 57);
  t.carry = 3;
  t.Reset();
  EXPECT_EQ(+t.bits, 0xA000000000000000ull);
  EXPECT_EQ(t.carry, 0);

  BIGTIME source(1, 2, 3);
  // The source's top four bits (5) must not replace the target's (C), while bits 57 to 59 and the
  // carry are copied.
  source.bits |= 0x5000000000000000ull | (3ull << 57);
  source.carry = 2;
  BIGTIME target;
  target.bits = 0xC000000000000000ull;
  target = source;
  EXPECT_EQ(target.bits >> 60, 0xCu);
  EXPECT_EQ(target.bits >> 57 & 7, 3u);  // bits 57-59 travel with the value
  EXPECT_EQ(target.Hour(), 1);
  EXPECT_EQ(target.carry, 2);
  EXPECT_TRUE(BIGTIME().IsEmpty());
  EXPECT_FALSE(BIGTIME(0, 0, 1).IsEmpty());
}

TEST(BigTime, CountsTreatUnsetFieldsAsZeroAndIncludeTheCarry) {
  BIGTIME t(11, 31, 0);  // 10:30, second unset
  EXPECT_EQ(t.AsHours(), 10);
  EXPECT_EQ(t.AsMinutes(), 630);
  EXPECT_EQ(t.AsSeconds(), 37800);
  EXPECT_EQ(t.AsMilliseconds(), 37800000);
  t.carry = 1;
  // The carried day adds 24 hours to the 10 on the clock.
  EXPECT_EQ(t.AsHours(), 34);
  EXPECT_EQ(BIGTIME(24, 60, 60, 1000).AsPicoseconds(), 86399999000000000ll);
}

TEST(BigTime, FromCountsSetFieldsDownToTheirOwnAndCarryDays) {
  BIGTIME t;
  // Every coarser field becomes a known zero, stored as 1, rather than staying unset.
  t.FromPicoseconds(1);
  EXPECT_EQ(t.Picosecond(), 2);
  EXPECT_EQ(t.Nanosecond(), 1);
  EXPECT_EQ(t.Microsecond(), 1);
  EXPECT_EQ(t.Millisecond(), 1);
  EXPECT_EQ(t.Second(), 1);
  EXPECT_EQ(t.Minute(), 1);
  EXPECT_EQ(t.Hour(), 1);
  EXPECT_EQ(t.carry, 0);
  // 1505 minutes are one day and 1:05, stored as hour 2 and minute 6. The second set by the
  // previous call is cleared again, because minutes say nothing about it.
  t.FromMinutes(25 * 60 + 5);
  EXPECT_EQ(t.carry, 1);
  EXPECT_EQ(t.Hour(), 2);
  EXPECT_EQ(t.Minute(), 6);
  EXPECT_EQ(t.Second(), 0);
  t.FromSeconds(-1);  // one second before midnight
  EXPECT_EQ(t.Hour(), 24);
  EXPECT_EQ(t.Minute(), 60);
  EXPECT_EQ(t.Second(), 60);
}

TEST(BigTime, ArithmeticInPicoseconds) {
  BIGTIME t(1, 1, 1, 1);
  t.FromPicoseconds(0);
  ++t;
  EXPECT_EQ(t.Picosecond(), 2);
  --t;
  EXPECT_EQ(t.Picosecond(), 1);
  BIGTIME later = t + 1000000000000ll;  // one second
  EXPECT_EQ(later.Second(), 2);
  EXPECT_EQ(later - t, 1000000000000ll);
  EXPECT_EQ((later - 1000000000000ll).Compare(t), 0);
  // Taking one picosecond from a whole second borrows through all the finer fields, so the
  // picosecond ends at its highest stored value, 1000.
  later -= 1;
  EXPECT_EQ(later.Second(), 1);
  EXPECT_EQ(later.Picosecond(), 1000);
}

TEST(BigTime, ComparesFieldsInOrderIgnoringTheCarry) {
  BIGTIME a(10, 5, 0), b(10, 6, 0);
  EXPECT_LT(a, b);
  EXPECT_EQ(a.Compare(b), -1);
  EXPECT_EQ(b.Compare(a), 1);
  BIGTIME c(a);
  c.carry = 4;
  EXPECT_EQ(a, c);
  BIGTIME d(a);
  // An unset nanosecond is stored as 0 and therefore sorts before any known one.
  d.SetNanosecond(3);
  EXPECT_GT(d, a);
  EXPECT_GE(a, c);
  EXPECT_TRUE(BIGTIME(1, 1, 1).IsValid());
  // A known second under an unknown minute is a gap, which makes the time invalid.
  EXPECT_FALSE(BIGTIME(1, 0, 5).IsValid());
}

}  // namespace
