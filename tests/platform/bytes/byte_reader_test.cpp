// The bounded byte reader: values, counted forms and sub-records, and clean failure at every cut.
#include "platform/bytes/byte_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "tests/support/read_write_error.h"
#include "tests/support/watched_allocation.h"

// The largest single allocation, so a test can show that a hostile count was never allocated.
namespace {
// Holds the maximum and not a sum, so many small allocations cannot fail a test; one oversized
// request does.
size_t g_largestAllocation = 0;
void NoteLargest(size_t bytes) { g_largestAllocation = std::max(g_largestAllocation, bytes); }
// Call this after the feed and the reader are built, so that their own buffers stay out of the
// figure. The zeroing also drops whatever an earlier case left behind.
void NoteLargestFromHere() {
  g_largestAllocation = 0;
  testing_support::WatchAllocations(NoteLargest);
}
}  // namespace

namespace {

using bytes::ByteReader;
using testing_support::ErrorOf;

// This is the largest count that Le32 can store. Taken as UTF-16 units it means 8,589,934,590
// bytes, which no longer fits in 32 bits.
constexpr size_t kHugeCount = 0xFFFFFFFF;

// A source over bytes that records what it was asked for; it can fail with an error number instead of
// delivering its last bytes.
struct Feed {
  std::string bytes;
  int failWith = 0;
  // Stays at or below bytes.size(), because Source advances it by no more than what is left; the
  // subtraction there therefore cannot wrap.
  size_t at = 0;
  // Holds the size asked for in each call, not the size delivered, so reading ahead shows up even
  // when the feed has nothing more to give.
  std::vector<size_t> wants;

  // The returned function captures this feed by pointer, so the feed must stay in place for as
  // long as a reader may call it. Two sources taken from one feed share its position.
  bytes::PieceSource Source() {
    return [this](void* target, size_t want) {
      wants.push_back(want);
      // A request past the end is cut short: with "abc" stored and 4 wanted, n is 3, and the next
      // call gives 0.
      size_t n = std::min(want, bytes.size() - at);
      // errno is touched only on a short delivery with failWith set. Otherwise it keeps its old
      // value, which the stale error number test depends on.
      if (n < want && failWith != 0) errno = failWith;
      std::copy_n(bytes.data() + at, n, static_cast<char*>(target));
      at += n;
      return n;
    };
  }
};

// The three ways a reader meets bytes.
enum class Form { kMemory, kSourceKnown, kSourceUnknown };
const Form kForms[] = {Form::kMemory, Form::kSourceKnown, Form::kSourceUnknown};

// Over memory the reader borrows the feed's bytes, which live as long as the feed.
ByteReader ReaderOver(Form form, const std::string& bytes, Feed& feed) {
  feed.bytes = bytes;
  if (form == Form::kMemory) return ByteReader(feed.bytes);
  if (form == Form::kSourceKnown) return ByteReader(feed.Source(), bytes.size());
  return ByteReader(feed.Source());
}

// Writes the low byte first, since each cast keeps just the low 8 bits: Le32(4) gives 04 00 00 00.
// The braces build a string of exactly four characters, zeros included.
std::string Le32(uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

// One primitive: its complete stored form and a read that checks the value it gives.
struct Primitive {
  const char* name;
  // The read must use up exactly these bytes. One test compares Consumed() with this size, and
  // another expects failure for every shorter prefix, so a spare byte at the end would break both.
  std::string stored;
  std::function<void(ByteReader&)> read;
};

std::vector<Primitive> Primitives() {
  using namespace std::string_literals;
  // The s suffix keeps embedded zeros, which a plain literal would lose at the first one. The
  // values are picked to show byte order and sign together: I16 reads FF FE as 0xFEFF, and 65279 -
  // 65536 is -257. The Utf16 entry holds an unpaired surrogate and a zero unit, both of which must
  // come through unchanged. CountedAnsiBody drops its last byte and then stops at the first zero,
  // so a count of 4 gives "ab".
  return {
      {"U8", "\xF1"s, [](ByteReader& r) { EXPECT_EQ(r.U8(), 0xF1); }},
      {"U16", "\x01\x02"s, [](ByteReader& r) { EXPECT_EQ(r.U16(), 0x0201); }},
      {"U32", "\x01\x02\x03\x04"s, [](ByteReader& r) { EXPECT_EQ(r.U32(), 0x04030201u); }},
      {"U64", "\x01\x02\x03\x04\x05\x06\x07\x88"s, [](ByteReader& r) { EXPECT_EQ(r.U64(), 0x8807060504030201u); }},
      {"I8", "\xFE"s, [](ByteReader& r) { EXPECT_EQ(r.I8(), -2); }},
      {"I16", "\xFF\xFE"s, [](ByteReader& r) { EXPECT_EQ(r.I16(), -257); }},
      {"I32", "\xFE\xFF\xFF\xFF"s, [](ByteReader& r) { EXPECT_EQ(r.I32(), -2); }},
      {"I64", "\x00\x00\x00\x00\x00\x00\x00\x80"s,
       [](ByteReader& r) { EXPECT_EQ(r.I64(), std::numeric_limits<int64_t>::min()); }},
      {"F32", "\x00\x00\xC0\x3F"s, [](ByteReader& r) { EXPECT_EQ(r.F32(), 1.5f); }},
      {"F64", "\x00\x00\x00\x00\x00\x00\x04\xC0"s, [](ByteReader& r) { EXPECT_EQ(r.F64(), -2.5); }},
      {"Raw", "abcde"s,
       [](ByteReader& r) {
         // There is no terminator in this buffer, so the string below is built with an explicit
         // length.
         char five[5];
         r.Raw(five, 5);
         EXPECT_EQ(std::string(five, 5), "abcde");
       }},
      {"Block", "abcde"s, [](ByteReader& r) { EXPECT_EQ(r.Block(5), "abcde"); }},
      {"Skip", "abcde"s, [](ByteReader& r) { r.Skip(5); }},
      {"Pieces", "abcde"s,
       [](ByteReader& r) {
         // Appending lets the bytes arrive in one piece or in several; what counts is that
         // together, in order, they make the stored text.
         std::string got;
         r.Pieces(5, [&got](const void* piece, size_t n) { got.append(static_cast<const char*>(piece), n); });
         EXPECT_EQ(got, "abcde");
       }},
      {"Utf16", "a\0\x3D\xD8\0\0"s, [](ByteReader& r) { EXPECT_EQ(r.Utf16(3), (std::u16string{u'a', 0xD83D, 0})); }},
      {"CountedAnsiBody", Le32(4) + "ab\0\0"s, [](ByteReader& r) { EXPECT_EQ(r.CountedAnsiBody(), "ab"); }},
      {"CountedUtf16", Le32(2) + "x\0\0\0"s, [](ByteReader& r) { EXPECT_EQ(r.CountedUtf16(), (std::u16string{u'x', 0})); }},
      {"Sub", "\x07\x00"s, [](ByteReader& r) { EXPECT_EQ(r.Sub(2).U16(), 7); }},
  };
}

const char* FormName(Form form) {
  return form == Form::kMemory ? "memory" : form == Form::kSourceKnown ? "source, remaining known" : "source";
}

TEST(ByteReader, EveryPrimitiveReadsItsStoredFormWhole) {
  for (const Primitive& p : Primitives()) {
    for (Form form : kForms) {
      Feed feed;
      ByteReader reader = ReaderOver(form, p.stored, feed);
      p.read(reader);
      EXPECT_EQ(reader.Consumed(), p.stored.size()) << p.name << ", " << FormName(form);
      // With an unknown length Remaining() holds no value, so there is no zero to compare.
      if (form != Form::kSourceUnknown) {
        EXPECT_EQ(reader.Remaining(), 0u) << p.name << ", " << FormName(form);
      }
      if (form != Form::kMemory) {
        // The requests are summed, not the deliveries, because the feed could not deliver more
        // than it stores even to a reader that asked for too much.
        size_t asked = std::accumulate(feed.wants.begin(), feed.wants.end(), size_t{0});
        EXPECT_EQ(asked, p.stored.size()) << p.name << ": the source was asked for more than the read needs";
      }
    }
  }
}

TEST(ByteReader, EveryPrimitiveCutShortAtEveryByteFailsCleanly) {
  for (const Primitive& p : Primitives()) {
    for (Form form : kForms) {
      // Cut 0 is empty input, and the full length is left out because that read succeeds. For a
      // counted form of 8 bytes, cuts 0 to 3 break the count itself and cuts 4 to 7 break the
      // body.
      for (size_t cut = 0; cut < p.stored.size(); ++cut) {
        Feed feed;
        std::string shortened = p.stored.substr(0, cut);
        // The shortened string also sets the known remainder, so in that form the reader is told
        // the true, smaller length.
        ByteReader reader = ReaderOver(form, shortened, feed);
        EXPECT_EQ(ErrorOf([&] { p.read(reader); }), ENODATA) << p.name << " cut at " << cut << ", " << FormName(form);
        // An upper bound and not an exact figure: a counted read may already have used its four
        // count bytes when the body turns out too short.
        EXPECT_LE(reader.Consumed(), cut) << p.name << " cut at " << cut << ", " << FormName(form);
      }
    }
  }
}

// Each read of a hostile count over a few bytes, in every form, fails without allocating the count.
TEST(ByteReader, HostileCountFailsWithoutAllocatingIt) {
  struct Case {
    const char* name;
    std::function<void(ByteReader&)> read;
  };
  // Doubling the largest 64-bit count would wrap to 2^64 - 2, so the byte size has to be checked
  // before it is multiplied out.
  const Case cases[] = {
      {"Block", [](ByteReader& r) { r.Block(kHugeCount); }},
      {"Utf16", [](ByteReader& r) { r.Utf16(kHugeCount); }},
      {"Utf16 of a count whose bytes overflow", [](ByteReader& r) { r.Utf16(std::numeric_limits<uint64_t>::max()); }},
      {"Skip", [](ByteReader& r) { r.Skip(kHugeCount); }},
      {"Pieces", [](ByteReader& r) { r.Pieces(kHugeCount, [](const void*, size_t) {}); }},
      {"Sub", [](ByteReader& r) { r.Sub(kHugeCount); }},
      {"CountedAnsiBody", [](ByteReader& r) { r.CountedAnsiBody(); }},
      {"CountedUtf16", [](ByteReader& r) { r.CountedUtf16(); }},
  };
  // The counted reads take their count from the first four bytes. The others get kHugeCount as an
  // argument and see all 104 bytes as data.
  const std::string stored = Le32(kHugeCount) + std::string(100, 'x');
  for (const Case& c : cases) {
    for (Form form : kForms) {
      Feed feed;
      ByteReader reader = ReaderOver(form, stored, feed);
      NoteLargestFromHere();
      EXPECT_EQ(ErrorOf([&] { c.read(reader); }), ENODATA) << c.name << ", " << FormName(form);
      // The limit is twice the 64 KiB piece in which an unknown remainder is read, far below the
      // gigabytes that the count claims.
      EXPECT_LT(g_largestAllocation, 128u * 1024) << c.name << ", " << FormName(form);
      // With the remainder known the count fails before the source is asked for a byte of it.
      if (form == Form::kSourceKnown) {
        // The counted forms must fetch their four count bytes to learn the count, hence 4 and not
        // 0.
        EXPECT_LE(feed.at, 4u) << c.name;
      }
    }
  }
}

// Fuzzer finding: a theme's picture record claimed a size of almost 2 GiB and a name count within it.
TEST(ByteReader, AClaimedRemainderIsNoLicenceToAllocate) {
  Feed feed;
  feed.bytes = Le32(0x70000000) + std::string(100, 'x');
  // The count 0x70000000 fits within the claimed remainder of 0x7FFFFFFF, so a check against the
  // remainder passes. What must stop the read is the source running dry after 100 bytes, before a
  // buffer of the claimed size exists.
  ByteReader reader(feed.Source(), uint64_t{0x7FFFFFFF});
  NoteLargestFromHere();
  EXPECT_EQ(ErrorOf([&] { reader.CountedAnsiBody(); }), ENODATA);
  EXPECT_LT(g_largestAllocation, 128u * 1024);
}

TEST(ByteReader, UnknownRemainderReadsBlocksInPieces) {
  Feed feed;
  feed.bytes = std::string(200000, 'q') + "tail";
  ByteReader reader(feed.Source());
  EXPECT_EQ(reader.Block(200000), std::string(200000, 'q'));
  // 200000 is 3 * 65536 + 3392. The last request is trimmed to what the block still needs, so
  // "tail" is left in the source for the next read.
  EXPECT_EQ(feed.wants, (std::vector<size_t>{65536, 65536, 65536, 3392}));
  EXPECT_EQ(reader.Block(4), "tail");
  EXPECT_EQ(reader.Consumed(), 200004u);
  EXPECT_FALSE(reader.Remaining().has_value());
}

TEST(ByteReader, FailingSourceReportsItsErrorAndAnEndedOneNoData) {
  Feed failing;
  failing.bytes = "abc";
  failing.failWith = EIO;
  ByteReader broken(failing.Source());
  // U32 asks for 4 bytes and gets 3, and the feed sets errno to EIO on that short delivery.
  EXPECT_EQ(ErrorOf([&] { broken.U32(); }), EIO);

  Feed ended;
  ended.bytes = "abc";
  ByteReader reader(ended.Source());
  errno = EACCES;  // a stale error number from earlier work is not this read's
  // This feed leaves errno alone, so a reader that did not clear it before calling the source
  // would report EACCES here.
  EXPECT_EQ(ErrorOf([&] { reader.U32(); }), ENODATA);
}

TEST(ByteReader, CountedAnsiBodyEndsAtTheFirstZeroAndDropsTheLastByte) {
  using namespace std::string_literals;
  struct Case {
    std::string stored;
    std::string body;
  } const cases[] = {
      {Le32(0), ""},
      {Le32(1) + "\0"s, ""},
      {Le32(3) + "ab\0"s, "ab"},
      {Le32(3) + "abc"s, "ab"},  // the last byte counts as the zero, whatever it holds
      {Le32(4) + "a\0b\0"s, "a"},
  };
  for (const Case& c : cases) {
    ByteReader reader(c.stored);
    EXPECT_EQ(reader.CountedAnsiBody(), c.body) << c.stored.size();
    // The whole counted field is used up even when the text ends early: "a\0b\0" gives "a", yet
    // nothing is left over.
    EXPECT_EQ(reader.Remaining(), 0u);
  }
}

TEST(ByteReader, SubIsBoundedToItsRecordAndMovesTheParentPast) {
  for (Form form : kForms) {
    Feed feed;
    ByteReader reader = ReaderOver(form, "\x01\x02\x03\x04\x05\x06", feed);
    reader.U8();
    // After U8 has taken 01, the record covers 02 03 04, and the parent stands at 1 + 3 = 4.
    ByteReader record = reader.Sub(3);
    EXPECT_EQ(reader.Consumed(), 4u) << FormName(form);
    // The parent reads on before the record is touched. A source cannot go back, so by now the
    // record must hold its own bytes.
    EXPECT_EQ(reader.U8(), 5) << FormName(form);
    // The record's length is known even where the parent's is not.
    EXPECT_EQ(record.Remaining(), 3u) << FormName(form);
    EXPECT_EQ(record.U16(), 0x0302) << FormName(form);
    EXPECT_EQ(ErrorOf([&] { record.U16(); }), ENODATA) << "read past the record, " << FormName(form);
    // One byte was left when U16 asked for two. The failed read must not use it up, so 04 can
    // still be read.
    EXPECT_EQ(record.U8(), 4) << FormName(form);
  }
}

TEST(ByteReader, SubOverASourceOutlivesTheParent) {
  Feed feed;
  feed.bytes = "abcd";
  // Declared outside the block so that it is still there after the parent reader has been
  // destroyed; the feed itself lives on.
  std::optional<ByteReader> record;
  {
    ByteReader reader(feed.Source());
    record = reader.Sub(4);
  }
  // A record can be split again: the inner one takes "ab" and moves this one past it, leaving
  // "cd".
  EXPECT_EQ(record->Sub(2).Block(2), "ab");
  EXPECT_EQ(record->Block(2), "cd");
}

TEST(ByteReader, RequireChecksOnlyWhatIsKnown) {
  Feed feed;
  ByteReader known = ReaderOver(Form::kSourceKnown, "abc", feed);
  // Here -1 stands for no error: exactly 3 bytes remain, so the bound is inclusive.
  EXPECT_EQ(ErrorOf([&] { known.Require(3); }), -1);
  EXPECT_EQ(ErrorOf([&] { known.Require(4); }), ENODATA);
  // Require compares lengths and reads nothing, so the source has not been called on.
  EXPECT_EQ(feed.at, 0u);
  ByteReader unknown(feed.Source());
  // With no known remainder the claim cannot be disproved, so even a huge one passes; a later read
  // has to find out.
  EXPECT_EQ(ErrorOf([&] { unknown.Require(kHugeCount); }), -1);
}

}  // namespace
