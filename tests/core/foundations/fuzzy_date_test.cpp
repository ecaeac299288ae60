// CFuzzyDate and CFuzzyDateTime: expansion, today, predicates, comparison and stored forms.
#include "core/foundations/fuzzy_date.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/foundations/fuzzy_date_time.h"
#include "core/foundations/local_clock.h"
#include "tests/core/foundations/date_test_support.h"

namespace {

// Covers dates and date-times of which parts may be unknown, held as an earliest and a latest
// value. Expand is the centre: it turns open parts into the widest concrete range, and the
// comparisons and intersections are judged on such ranges. Time fields are stored one above the
// clock value, so that 0 can mean open. Today is kept as a marker and resolved from the local
// clock on expansion, which the tests steer with ScopedLocalClock. The stored forms are checked
// byte by byte and read back.
TEST(FuzzyDate, ExpandWidensUnknownParts) {
  // An empty latest date is taken from the earliest, so 2001 alone runs from 1 January to 31
  // December. A latest with a month but no year borrows the year: 2001 to month 6 ends on 30 June
  // 2001. An empty value widens to the whole of year 0, which is why IsValid refuses it below.
  struct {
    CFuzzyDate value;
    BIGDATE earliest, latest;
  } const cases[] = {
      {CFuzzyDate(D(2001), BIGDATE()), D(2001, 1, 1), D(2001, 12, 31)},
      {CFuzzyDate(D(2001, 3), BIGDATE()), D(2001, 3, 1), D(2001, 3, 31)},
      {CFuzzyDate(D(2000, 2), BIGDATE()), D(2000, 2, 1), D(2000, 2, 29)},
      {CFuzzyDate(D(2001), D(2003, 6)), D(2001, 1, 1), D(2003, 6, 30)},
      {CFuzzyDate(D(2001), D(0, 6)), D(2001, 1, 1), D(2001, 6, 30)},
      {CFuzzyDate(D(-44, 3, 15), BIGDATE()), D(-44, 3, 15), D(-44, 3, 15)},
      {CFuzzyDate(), D(0, 1, 1), D(0, 12, 31)},
  };
  for (const auto& c : cases) {
    CFuzzyDate range = c.value.Expand();
    EXPECT_EQ(range.earliest, c.earliest) << +c.value.earliest.year;
    EXPECT_EQ(range.latest, c.latest) << +c.value.earliest.year;
  }
  EXPECT_FALSE(CFuzzyDate().IsValid());
  EXPECT_TRUE(CFuzzyDate(D(2001), D(2003, 6)).IsValid());
  EXPECT_FALSE(CFuzzyDate(D(2001, 2, 29), BIGDATE()).IsValid());
}

TEST(FuzzyDate, TodayFollowsTheClock) {
  CFuzzyDate today = CFuzzyDate::Today();
  EXPECT_TRUE(today.IsToday());
  EXPECT_FALSE(CFuzzyDate(D(2001, 3, 5), BIGDATE()).IsToday());
  {
    // The value made before this clock was set now expands to 5 March 2001, so it holds no date of
    // its own. The block ends this clock before the next one is set.
    ScopedLocalClock clock({2001, 3, 5, 10, 0, 0, 0});
    CFuzzyDate range = today.Expand();
    EXPECT_EQ(range.earliest, D(2001, 3, 5));
    EXPECT_EQ(range.latest, D(2001, 3, 5));
  }
  ScopedLocalClock clock({-44, 3, 15, 0, 0, 0, 0});
  EXPECT_EQ(today.Expand().earliest, D(-44, 3, 15));
}

TEST(FuzzyDate, Predicates) {
  EXPECT_TRUE(CFuzzyDate(D(2001, 3, 5), BIGDATE()).IsSingle());
  EXPECT_FALSE(CFuzzyDate(D(2001, 3), BIGDATE()).IsSingle());
  EXPECT_FALSE(CFuzzyDate(D(2001, 3, 5), D(2001, 3, 6)).IsSingle());
  EXPECT_TRUE(CFuzzyDate().IsEmpty());
  EXPECT_FALSE(CFuzzyDate(BIGDATE(), D(2001)).IsEmpty());
  // The arguments run day, month, year for the earliest and again for the latest; zeros leave the
  // latest with only its year.
  CFuzzyDate fromFields(5, 3, 2001, 0, 0, 2002);
  EXPECT_EQ(fromFields.earliest, D(2001, 3, 5));
  EXPECT_EQ(fromFields.latest, D(2002));
  // The packed number is year * 10000 + month * 100 + day, so 20010305 is 5 March 2001. A negative
  // number is a BC year, and -440000 is year -44 with month and day open.
  CFuzzyDate fromPacked(20010305, -440000);
  EXPECT_EQ(fromPacked.latest, D(-44));
  fromPacked.Clear();
  EXPECT_TRUE(fromPacked.IsEmpty());
}

TEST(FuzzyDate, ComparisonOnExpandedRanges) {
  CFuzzyDate year2001(D(2001), BIGDATE());
  CFuzzyDate march2001(D(2001, 3), BIGDATE());
  CFuzzyDate year2002(D(2002), BIGDATE());
  CFuzzyDate wholeYear(D(2001, 1, 1), D(2001, 12, 31));
  // One side is a bare year and the other spells out both ends, yet they are equal because both
  // expand to the same range.
  EXPECT_TRUE(year2001 == wholeYear);
  EXPECT_EQ(year2001.Compare(wholeYear), 0);
  EXPECT_EQ(year2001.Compare(year2002), -1);
  EXPECT_EQ(year2002.Compare(year2001), 1);
  EXPECT_TRUE(year2001 <= year2002);
  EXPECT_TRUE(year2002 >= year2001);
  EXPECT_FALSE(year2002 <= year2001);
  // Overlapping ranges answer 0 although they differ.
  EXPECT_TRUE(year2001 != march2001);
  // A result of 0 means only that neither range lies wholly before the other. March lies inside
  // 2001, so code that needs equality must use == and not Compare.
  EXPECT_EQ(year2001.Compare(march2001), 0);
  EXPECT_EQ(march2001.Compare(year2001), 0);
}

TEST(FuzzyDate, StoredFormIsTwentyLittleEndianBytes) {
  CFuzzyDate value(D(-44, 3, 15), D(2001));
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
  ASSERT_TRUE(file);
  EXPECT_EQ(value.Write(file.get()), 0);
  EXPECT_EQ(std::ftell(file.get()), CFuzzyDate::StoredSize());
  std::rewind(file.get());
  unsigned char bytes[20];
  ASSERT_EQ(std::fread(bytes, 1, 20, file.get()), 20u);
  // Each date takes ten bytes: day, month and an 8-byte year, lowest byte first. Year -44 is D4
  // followed by seven FF bytes in two's complement, and 2001 is 07D1, stored as D1 07. The open
  // day and month of the second date are zeros.
  const unsigned char expected[20] = {15, 3, 0xD4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0,  0, 0xD1, 0x07, 0,    0,    0,    0,    0,    0};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(bytes[i], expected[i]) << i;
  std::rewind(file.get());
  CFuzzyDate back;
  EXPECT_EQ(back.Read(file.get()), 0);
  EXPECT_EQ(back.earliest, value.earliest);
  EXPECT_EQ(back.latest, value.latest);
}

TEST(FuzzyDate, ShortReadIsAFailure) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
  ASSERT_TRUE(file);
  // Five bytes are only half of the first date.
  std::fwrite("\x05\x03\x01\x00\x00", 1, 5, file.get());
  std::rewind(file.get());
  CFuzzyDate value;
  EXPECT_NE(value.Read(file.get()), 0);
  CFuzzyDateTime dated(tagBIGDATETIME(D(2001, 3, 5), BIGTIME(11, 1, 1)), tagBIGDATETIME());
  std::rewind(file.get());
  // The qualified call writes just the base part, so reading a full date-time finds both dates and
  // then runs out where the times should start.
  dated.CFuzzyDate::Write(file.get());  // a 20-byte body without its times
  std::rewind(file.get());
  EXPECT_NE(dated.Read(file.get()), 0);
}

TEST(FuzzyDateTime, StoredFormIsThirtyEightBytes) {
  CFuzzyDateTime value(D(2001, 3, 5), BIGTIME(11, 31, 1), D(2001, 3, 6), BIGTIME(13, 1, 0));
  value.latestTime.carry = 2;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
  ASSERT_TRUE(file);
  EXPECT_EQ(value.Write(file.get()), 0);
  // The 38 bytes are the 20 of the two dates and 9 for each time, 8 of packed bits and 1 of carry.
  EXPECT_EQ(std::ftell(file.get()), CFuzzyDateTime::StoredSize());
  std::rewind(file.get());
  unsigned char bytes[38];
  ASSERT_EQ(std::fread(bytes, 1, 38, file.get()), 38u);
  // The hour fills the lowest five bits and the minute starts at bit 5, so only its low three bits
  // fall in this byte: 31 << 5 is 3E0, cut to E0, and with hour 11 gives EB.
  EXPECT_EQ(bytes[20], 11 | (31 << 5 & 0xFF));
  EXPECT_EQ(bytes[37], 2);
  std::rewind(file.get());
  CFuzzyDateTime back;
  EXPECT_EQ(back.Read(file.get()), 0);
  // The unary plus passes a plain copy of the number to the macro instead of a reference to the
  // field itself.
  EXPECT_EQ(+back.earliestTime.bits, +value.earliestTime.bits);
  EXPECT_EQ(+back.latestTime.carry, 2);
  EXPECT_EQ(back.latest, value.latest);
}

TEST(FuzzyDateTime, ExpandFillsTimesFromStartToEnd) {
  CFuzzyDateTime moment(D(2001, 3, 5), BIGTIME(11, 16, 0), BIGDATE(), BIGTIME());  // 10:15
  CFuzzyDateTime range = moment.Expand();
  EXPECT_EQ(range.earliestTime, BIGTIME(11, 16, 1, 1));
  // With no end given, the end is the start's own time with its open parts at their highest, so a
  // minute covers all its seconds.
  EXPECT_EQ(range.latestTime, BIGTIME(11, 16, 60, 1000));  // 10:15:59.999
  EXPECT_EQ(range.latest, D(2001, 3, 5));

  CFuzzyDateTime days(D(2001, 3, 5), BIGTIME(11, 16, 0), D(2001, 3, 6), BIGTIME());
  // The end has its own date but no time, so it runs to the end of that day, 23:59:59.999, and
  // doesn't borrow 10:15 from the start.
  EXPECT_EQ(days.Expand().latestTime, BIGTIME(24, 60, 60, 1000));

  CFuzzyDateTime ends(D(2001, 3, 5), BIGTIME(), D(2001, 3, 6), BIGTIME(10, 0, 0));
  EXPECT_EQ(ends.Expand().earliestTime, BIGTIME(1, 1, 1, 1));
  // Stored hour 10 is 9 o'clock, which as an end reaches 9:59:59.999, while the missing start time
  // becomes midnight.
  EXPECT_EQ(ends.Expand().latestTime, BIGTIME(10, 60, 60, 1000));

  tagBIGDATETIME start, end;
  moment.GetRange(start, end);
  EXPECT_EQ(start, tagBIGDATETIME(D(2001, 3, 5), BIGTIME(11, 16, 1, 1)));
  EXPECT_EQ(end.time, BIGTIME(11, 16, 60, 1000));
}

// The expanded times are whole new values of the four fields, yet each keeps its own reserved bits.
TEST(FuzzyDateTime, ExpandKeepsReservedBitsAndDropsCarryAndFinerFields) {
  // The top four bits carry no time field. The two patterns share no bit, so a mix-up between
  // start and end would show.
  constexpr uint64_t kStartReserved = uint64_t{0xA} << 60, kEndReserved = uint64_t{0x5} << 60;
  BIGTIME start(11, 16, 0);  // 10:15
  start.SetMicrosecond(5);
  start.bits |= kStartReserved;
  start.carry = 3;
  BIGTIME end;
  // Only reserved bits are set, and the time must still count as open: the expected end comes from
  // the start's 10:15.
  end.bits = kEndReserved;
  const CFuzzyDateTime range = CFuzzyDateTime(D(2001, 3, 5), start, BIGDATE(), end).Expand();
  // The microsecond and the carry of 3 are gone, and the second and millisecond are filled with
  // their lowest stored value, 1.
  EXPECT_EQ(+range.earliestTime.bits, kStartReserved | BIGTIME(11, 16, 1, 1).bits);
  EXPECT_EQ(+range.earliestTime.carry, 0);
  EXPECT_EQ(+range.latestTime.bits, kEndReserved | BIGTIME(11, 16, 60, 1000).bits);
}

TEST(FuzzyDateTime, SettersAndPredicates) {
  CFuzzyDateTime v;
  EXPECT_TRUE(v.IsEmpty());
  BIGDATE day = D(2001, 3, 5);
  BIGTIME ten(11, 1, 1);
  v.Set(&day, &ten, nullptr, nullptr);
  EXPECT_TRUE(v.IsExactMoment());
  EXPECT_EQ(v.GetEarliest(), tagBIGDATETIME(day, ten));
  EXPECT_TRUE(v.GetLatest().date.IsEmpty());
  // Null means different things here: a null date keeps the date already held, but a null time
  // clears the time.
  v.Set(nullptr, nullptr, nullptr, &ten);
  EXPECT_EQ(v.earliest, day);  // kept
  EXPECT_TRUE(v.earliestTime.IsEmpty());
  EXPECT_FALSE(v.IsExactMoment());
  v.SetTimes(&ten, nullptr);
  EXPECT_TRUE(v.latestTime.IsEmpty());
  EXPECT_FALSE(v.IsTimeEmpty());
  v.ClearTimes();
  EXPECT_TRUE(v.IsTimeEmpty());
  EXPECT_FALSE(v.IsEmpty());
  v.Set(tagBIGDATETIME(D(2001), BIGTIME(2, 0, 0)), tagBIGDATETIME(D(2002), BIGTIME()));
  EXPECT_EQ(v.latest, D(2002));
  EXPECT_EQ(v.earliestTime.Hour(), 2);
  // The end time is left out, and reads back below with hour 11, the same as the start.
  v.SetFields(5, 3, 2001, 11, 31, 0, 6, 3, 2001);
  int ed, em, eh, emin, es, ld, lm, lh, lmin, ls;
  int64_t ey, ly;
  v.GetFields(ed, em, ey, eh, emin, es, ld, lm, ly, lh, lmin, ls);
  EXPECT_EQ(ed, 5);
  EXPECT_EQ(ey, 2001);
  EXPECT_EQ(eh, 11);
  EXPECT_EQ(emin, 31);
  EXPECT_EQ(ld, 6);
  EXPECT_EQ(lh, 11);
  EXPECT_EQ(ls, 0);
  v.Clear();
  EXPECT_TRUE(v.IsEmpty());
  // Stored hours run one above the clock, so 25 would be 24 o'clock and is refused, while 24 is
  // 23:00.
  EXPECT_FALSE(CFuzzyDateTime(D(2001, 3, 5), BIGTIME(25, 1, 1), BIGDATE(), BIGTIME()).IsValid());
  EXPECT_TRUE(CFuzzyDateTime(D(2001, 3, 5), BIGTIME(24, 1, 1), BIGDATE(), BIGTIME()).IsValid());
}

TEST(FuzzyDateTime, IntersectsAndCompares) {
  CFuzzyDateTime morning(D(2001, 3, 5), BIGTIME(10, 0, 0), D(2001, 3, 5), BIGTIME(12, 0, 0));  // 9:00-11:59
  CFuzzyDateTime noon(D(2001, 3, 5), BIGTIME(12, 0, 0), D(2001, 3, 5), BIGTIME(14, 0, 0));     // 11:00-13:59
  CFuzzyDateTime evening(D(2001, 3, 5), BIGTIME(20, 0, 0), BIGDATE(), BIGTIME());
  CFuzzyDateTime nextDay(D(2001, 3, 6), BIGTIME(), BIGDATE(), BIGTIME());
  // The two ranges share the hour from 11:00 to 11:59, because an end given only as an hour covers
  // all of it.
  EXPECT_TRUE(morning.Intersects(noon));
  EXPECT_TRUE(noon.Intersects(morning));
  EXPECT_FALSE(morning.Intersects(evening));
  EXPECT_FALSE(evening.Intersects(nextDay));
  // An empty value meets no range here, although expansion would turn its dates into the whole of
  // year 0.
  EXPECT_FALSE(CFuzzyDateTime().Intersects(morning));

  EXPECT_EQ(morning.Compare(evening), -1);
  EXPECT_EQ(evening.Compare(morning), 1);
  // Evening ends at 19:59:59.999 on 5 March and the next day starts at midnight, so the first lies
  // wholly before the second.
  EXPECT_EQ(evening.Compare(nextDay), -1);
  EXPECT_EQ(morning.Compare(morning), 0);
  EXPECT_TRUE(morning <= evening);
  EXPECT_TRUE(evening >= morning);
  EXPECT_TRUE(morning != noon);
  CFuzzyDateTime sameMoment(D(2001, 3, 5), BIGTIME(10, 0, 0), D(2001, 3, 5), BIGTIME(12, 0, 0));
  EXPECT_TRUE(morning == sameMoment);
}

}  // namespace
