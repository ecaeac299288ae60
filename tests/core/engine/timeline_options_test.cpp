// The chart's layout options: defaults, which changes raise which flag, copying by flags, and the undo
// record's body, round trip and refusal of short records.
#include "core/engine/timeline_options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "tests/support/started_journal.h"

namespace {

using Options = CGVuvaZovaOptions;

// The flags, bit by bit.
uint32_t Flags(const Options& options) {
  // Rebuilds the whole flag word by asking IsFlagged about one bit at a time. The masks must have
  // a single bit, because IsFlagged answers true when any bit of its mask is up. All 32 positions
  // are probed, so a bit outside the named flags would also fail a comparison in the tests below.
  uint32_t flags = 0;
  // The shifted one is unsigned, so that bit 31 can be reached without overflowing a signed int.
  for (int bit = 0; bit < 32; ++bit)
    if (options.IsFlagged(1u << bit)) flags |= 1u << bit;
  return flags;
}

// These values are also what the default record's expected bytes spell out further down, so a
// changed default has to be changed in both places.
TEST(TimelineOptions, StartAtTheirDefaultsWithNoFlag) {
  const Options options;
  EXPECT_EQ(options.getType(), KcxTypes::KCX_CGVuvaZovaOptions);
  EXPECT_EQ(options.whoAmI(), CString(L"CGVuvaZovaOptions"));
  EXPECT_EQ(Flags(options), 0u);
  EXPECT_TRUE(options.GetInterspersed());
  EXPECT_EQ(options.GetPositioning(), POSITION_STAIRCASE);
  EXPECT_EQ(options.GetNumPagesWide(), 1.0);
  EXPECT_EQ(options.GetPageSize().cx, 0.0);
  EXPECT_EQ(options.GetPageSize().cy, 0.0);
  EXPECT_STREQ(options.GetStringTimeFormat(), L"");
  EXPECT_TRUE(options.GetAutoScale());
}

// The second argument of each setter forces the flag. Without it the flag goes up when the new
// value differs from the one held, and a null time format counts as the empty text. Pages are
// compared exactly: 1.0 + 1e-15 is only a few representable steps above 1.0 and still counts as a
// change.
TEST(TimelineOptions, ASetterRaisesItsOwnFlagOnlyWhenForcedOrChanged) {
  struct Case {
    const char* name;
    std::function<void(Options&)> set;
    uint32_t flags;  // on default options
  } cases[] = {
      {"same grouping", [](Options& o) { o.SetInterspersed(true, false); }, 0},
      {"by category", [](Options& o) { o.SetInterspersed(false, false); }, Options::FLAG_INTERSPERSED},
      {"same grouping forced", [](Options& o) { o.SetInterspersed(true, true); }, Options::FLAG_INTERSPERSED},
      {"same arrangement", [](Options& o) { o.SetPositioning(POSITION_STAIRCASE, false); }, 0},
      {"compact", [](Options& o) { o.SetPositioning(POSITION_COMPACT, false); }, Options::FLAG_POSITIONING},
      {"same pages", [](Options& o) { o.SetNumPagesWide(1.0, false); }, 0},
      {"two pages", [](Options& o) { o.SetNumPagesWide(2.0, false); }, Options::FLAG_PAGES_WIDE},
      {"nearly one page", [](Options& o) { o.SetNumPagesWide(1.0 + 1e-15, false); }, Options::FLAG_PAGES_WIDE},
      {"same pages forced", [](Options& o) { o.SetNumPagesWide(1.0, true); }, Options::FLAG_PAGES_WIDE},
      {"same page", [](Options& o) { o.SetPageSize(0, 0, false); }, 0},
      {"taller page", [](Options& o) { o.SetPageSize(0, 11, false); }, Options::FLAG_PAGE_SIZE},
      {"wider page", [](Options& o) { o.SetPageSize(8.5, 0, false); }, Options::FLAG_PAGE_SIZE},
      {"same page forced", [](Options& o) { o.SetPageSize(0, 0, true); }, Options::FLAG_PAGE_SIZE},
      {"same format", [](Options& o) { o.SetStringTimeFormat(L"", false); }, 0},
      {"null format", [](Options& o) { o.SetStringTimeFormat(nullptr, false); }, 0},
      {"a format", [](Options& o) { o.SetStringTimeFormat(L"yyyy", false); }, Options::FLAG_TIME_FORMAT},
      {"same scale", [](Options& o) { o.SetAutoScale(true, false); }, 0},
      {"fixed scale", [](Options& o) { o.SetAutoScale(false, false); }, Options::FLAG_AUTO_SCALE},
  };
  for (const Case& c : cases) {
    // New options for each row, so the flags seen come from that one call. Comparing the whole
    // word also catches a setter that raises a neighbour's flag.
    Options options;
    c.set(options);
    EXPECT_EQ(Flags(options), c.flags) << c.name;
  }
}

// The values used here are not the defaults, which shows that a setter compares with the value
// currently held: 2.0 set over 2.0 raises nothing, although the default is 1.0.
TEST(TimelineOptions, AValueSetAgainLeavesTheFlagsAndThePageSidesAreJudgedApart) {
  Options options;
  options.SetNumPagesWide(2.0, false);
  options.SetPageSize(8.5, 14, false);
  // Takes the flags down and leaves the values, so the next calls meet 2.0 pages and an 8.5 by 14
  // page.
  options.ClearFlags();
  options.SetNumPagesWide(2.0, false);
  EXPECT_EQ(Flags(options), 0u);
  // Only the height moves, from 14 to 11. Width and height share one flag, and a difference in
  // either side is enough to raise it.
  options.SetPageSize(8.5, 11, false);
  EXPECT_EQ(Flags(options), uint32_t{Options::FLAG_PAGE_SIZE});
  EXPECT_EQ(options.GetPageSize().cx, 8.5);
  EXPECT_EQ(options.GetPageSize().cy, 11.0);
  options.SetNumPagesWide(2.0, true);
  EXPECT_TRUE(options.IsFlagged(Options::FLAG_PAGES_WIDE));
}

TEST(TimelineOptions, FlagsAreSetClearedOneByOneAndTestedByAnyBitOfAMask) {
  Options options;
  options.SetFlags();
  EXPECT_EQ(Flags(options), 0xFFFFFFFFu);
  // ClearFlag takes a mask too, and lowers both bits in one call.
  options.ClearFlag(Options::FLAG_POSITIONING | Options::FLAG_AUTO_SCALE);
  EXPECT_FALSE(options.IsFlagged(Options::FLAG_POSITIONING));
  EXPECT_FALSE(options.IsFlagged(Options::FLAG_AUTO_SCALE));
  // Positioning is already down, but the time format's bit is still up from SetFlags, and one
  // match in the mask is enough.
  EXPECT_TRUE(options.IsFlagged(Options::FLAG_POSITIONING | Options::FLAG_TIME_FORMAT));
  options.ClearFlags();
  EXPECT_FALSE(options.IsFlagged(0xFFFFFFFF));
  options.SetInterspersed(false, false);
  // Unlike ClearFlags, Clear also puts the values back: the grouping set to false one line earlier
  // reads true again.
  options.Clear();
  EXPECT_EQ(Flags(options), 0u);
  EXPECT_TRUE(options.GetInterspersed());
}

// The copy constructor works out its flags from the values, by comparing them with the defaults. A
// copy can therefore carry fewer flags than its source, or more if the source's flags had been
// cleared.
TEST(TimelineOptions, ACopyIsFlaggedWhereItDiffersFromTheDefaults) {
  Options flaggedDefaults;
  flaggedDefaults.SetFlags();
  EXPECT_EQ(Flags(Options(flaggedDefaults)), 0u) << "the source's flags are not copied";

  Options compact;
  compact.SetPositioning(POSITION_COMPACT, false);
  // In the source this flag is up although the value is the default; the copy must come out
  // without it, leaving positioning alone.
  compact.SetAutoScale(true, true);  // forced, yet the default
  const Options copy(compact);
  EXPECT_EQ(Flags(copy), uint32_t{Options::FLAG_POSITIONING});
  EXPECT_EQ(copy.GetPositioning(), POSITION_COMPACT);
  EXPECT_NE(copy.getId(), compact.getId()) << "a copy is a journaled object of its own";
}

// Assignment acts as a set of changes applied to the target: a value moves over only if its flag
// is up in the source, and the target's own flag goes up only if that value was different.
TEST(TimelineOptions, AssignmentTakesOnlyTheFlaggedValues) {
  Options target;
  target.SetNumPagesWide(3.0, false);
  target.SetStringTimeFormat(L"mmm yyyy", false);
  // The target keeps its values with no flag up, so any flag found later was raised by an
  // assignment.
  target.ClearFlags();

  Options unflagged;
  unflagged.SetInterspersed(false, false);
  unflagged.SetNumPagesWide(5.0, false);
  // The source now holds different values with every flag down, so assigning it must change
  // nothing: the target stays at 3 pages.
  unflagged.ClearFlags();
  target = unflagged;
  EXPECT_EQ(Flags(target), 0u);
  EXPECT_TRUE(target.GetInterspersed());
  EXPECT_EQ(target.GetNumPagesWide(), 3.0);

  Options changes;
  changes.SetNumPagesWide(5.0, false);
  changes.SetStringTimeFormat(L"mmm yyyy", true);  // flagged, but what the target has already
  changes.SetInterspersed(false, false);
  // Lowers the flag but leaves the grouping at false. The three values of this source thus cover
  // flagged and different, flagged and equal, and different but not flagged.
  changes.ClearFlag(Options::FLAG_INTERSPERSED);
  target = changes;
  EXPECT_EQ(target.GetNumPagesWide(), 5.0);
  EXPECT_TRUE(target.GetInterspersed()) << "not flagged in the source";
  EXPECT_EQ(Flags(target), uint32_t{Options::FLAG_PAGES_WIDE}) << "only the value that changed";
}

// The body of the record of default options, from its field table: 39 bytes.
std::string DefaultBody() {
  // The length is passed explicitly because the text is full of zero bytes, at which a plain C
  // string would end. The fields add up as 4 + 1 + 4 + 8 + 8 + 8 + 5 + 1 = 39, and numbers are
  // little-endian, so 1.0 ends in F0 3F.
  return std::string("\x00\x00\x00\x00"  // flags
                     "\x01"              // interspersed
                     "\x01\x00\x00\x00"  // positioning: staircase
                     "\x00\x00\x00\x00\x00\x00\xF0\x3F"  // pages wide 1.0
                     "\x00\x00\x00\x00\x00\x00\x00\x00"  // page width 0
                     "\x00\x00\x00\x00\x00\x00\x00\x00"  // page height 0
                     "\x01\x00\x00\x00\x00"              // the empty time format: count 1, its zero
                     "\x01",                             // auto scale
                     39);
}

class TimelineOptionsJournal : public testing_support::StartedJournalTest {
 protected:
  // A record's body: after the head and the chunk's u64 length, before the trailer.
  static std::string Body(const std::string& record) {
    // The 12 bytes are the 8 of the chunk length and the 4 of the trailer. For default options the
    // record is the head plus 51 bytes, which leaves a body of 39.
    EXPECT_GE(record.size(), kJournalHeadBytes + 12);
    return record.substr(kJournalHeadBytes + 8, record.size() - kJournalHeadBytes - 12);
  }
};

TEST_F(TimelineOptionsJournal, DefaultOptionsWriteTheirFieldsInOrder) {
  Options options;
  cKCXobject& journaled = options;  // the record is reached through the journaled base
  // The position is taken before the write, so that cutting the contents there leaves just this
  // record.
  const int64_t start = Position();
  ASSERT_TRUE(journaled.jwrite(JOURNAL_BEFORE));
  const std::string record = Contents().substr(size_t(start));
  EXPECT_EQ(record.size(), kJournalHeadBytes + 8 + 39 + 4);
  EXPECT_EQ(Body(record), DefaultBody());
  uint16_t type = 0;
  // The object type is two bytes at offset 12 of the head; copying them out avoids reading through
  // a pointer that may not be aligned.
  memcpy(&type, record.data() + 12, 2);
  EXPECT_EQ(type, KcxTypes::KCX_CGVuvaZovaOptions);
}

TEST_F(TimelineOptionsJournal, ChangedOptionsComeBackWholeAndWriteTheSameBytes) {
  Options options;
  options.SetInterspersed(false, false);
  options.SetPositioning(POSITION_COMPACT, false);
  options.SetNumPagesWide(2.5, false);
  options.SetPageSize(8.5, 11, false);
  options.SetStringTimeFormat(L"d\u00E9c", false);  // a letter outside ASCII travels as UTF-8
  options.SetAutoScale(false, false);
  // Lowers the flag while the scale stays fixed. The record must still carry the value, since
  // fields are written whether or not they are flagged; the five flags left make up 0x3B00.
  options.ClearFlag(Options::FLAG_AUTO_SCALE);
  const std::string record = Written(options);
  // The text count 5 is in bytes: d, two for the accented letter, c and the closing zero. The
  // literal is split before the c because a hex escape takes every hex digit that follows, and c
  // is one. In all 4 + 1 + 4 + 24 + 4 + 5 + 1 = 43 bytes.
  const std::string body("\x00\x3B\x00\x00"                  // flags 0x3B00
                         "\x00"                              // by category
                         "\x00\x00\x00\x00"                  // compact
                         "\x00\x00\x00\x00\x00\x00\x04\x40"  // 2.5
                         "\x00\x00\x00\x00\x00\x00\x21\x40"  // 8.5
                         "\x00\x00\x00\x00\x00\x00\x26\x40"  // 11
                         "\x05\x00\x00\x00"
                         "d\xC3\xA9"
                         "c\x00"
                         "\x00",  // fixed scale
                         43);
  EXPECT_EQ(Body(record), body);

  // Starts from the defaults, from which all six values differ, so a field that is not read back
  // shows up.
  Options back;
  ASSERT_TRUE(ReadLast(back));
  EXPECT_EQ(Flags(back), Flags(options));
  EXPECT_FALSE(back.GetInterspersed());
  EXPECT_EQ(back.GetPositioning(), POSITION_COMPACT);
  EXPECT_EQ(back.GetNumPagesWide(), 2.5);
  EXPECT_EQ(back.GetPageSize().cy, 11.0);
  EXPECT_STREQ(back.GetStringTimeFormat(), L"d\u00E9c");
  EXPECT_FALSE(back.GetAutoScale());
  // Compares the complete records, head and trailer included, and not just the bodies.
  EXPECT_EQ(Written(back), record);
}

TEST_F(TimelineOptionsJournal, AShortRecordIsRefusedAndLeavesTheOptionsAsTheyWere) {
  const std::string body = DefaultBody();
  // The cuts fall inside or between fields: 3 is within the flags, 4 just after them, 9 and 17
  // before and after the pages, 33 before the text count, 35 within it, and 38 lacks only the auto
  // scale byte.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{4}, size_t{9}, size_t{17}, size_t{33}, size_t{35}, size_t{38}}) {
    // The probe writes under the options' type but with a body of its own, here the first bytes of
    // a correct one. That gives a well-formed record that is too short for its reader.
    journal_test::Probe shortRecord(KcxTypes::KCX_CGVuvaZovaOptions, 7, 1);
    shortRecord.writeBody = [&] { cKCXobject::journal()->Write(body.data(), 1, cut); };
    ASSERT_TRUE(shortRecord.jwrite(JOURNAL_BEFORE));
    Options options;
    // A value and flag that the default body does not hold. With the cut at 38 the pages field,
    // 1.0, is complete in the record, yet 4.0 must survive: nothing is taken over until the whole
    // body has been read.
    options.SetNumPagesWide(4.0, false);
    EXPECT_FALSE(ReadLast(options)) << "cut at " << cut;
    EXPECT_EQ(options.GetNumPagesWide(), 4.0) << "cut at " << cut;
    EXPECT_EQ(Flags(options), uint32_t{Options::FLAG_PAGES_WIDE}) << "cut at " << cut;
  }
}

TEST_F(TimelineOptionsJournal, AFormatClaimingMoreThanTheRecordHoldsIsRefused) {
  Options options;
  options.SetStringTimeFormat(L"yyyy", false);
  Written(options);
  DamageFirstString("yyyy");
  Options target;
  EXPECT_FALSE(ReadLast(target));
  EXPECT_STREQ(target.GetStringTimeFormat(), L"");
  // The journal is shared by all journaled objects and closed through the base class, so even
  // options that wrote a record a moment ago can't write another.
  cKCXobject::jclose();
  EXPECT_FALSE(options.jwrite(JOURNAL_BEFORE)) << "no journal, no record";
}

}  // namespace
