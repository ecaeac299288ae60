// The field value classes: their bytes by file version against ones written down by hand, Size
// equal to what Write produces, copies, null values, and reads that fail without changing the value.
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundations/big_date_time.h"
#include "core/schema/blob_field.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"
#include "core/schema/image_field.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "core/styles/direction.h"
#include "tests/support/field_streams.h"
#include "tests/core/schema/record_file_fixture.h"

using record_test::Hex;
using schema_test::ReadBytes;
using schema_test::WrittenBytes;

namespace {

std::string Written(CFieldData& value, uint32_t version) {
  WrittenBytes out;
  EXPECT_EQ(value.Write(out.stream(), version), 0);
  return out.bytes();
}

BIGTIME Time(uint64_t bits, uint8_t carry) {
  BIGTIME time;
  time.bits = bits;
  time.carry = carry;
  return time;
}

CFuzzyDateTime SampleRange() {
  // Hour 13, minute 5, second 0, millisecond 999, picosecond 0 (each stored + 1) and the top bit.
  const uint64_t bits = 14 | 6 << 5 | 1 << 11 | uint64_t{1000} << 17 | uint64_t{1} << 47 | uint64_t{1} << 63;
  return CFuzzyDateTime(BIGDATE(2021, 3, 15), Time(bits, 2), BIGDATE(2021, 4, 1), BIGTIME());
}

struct Golden {
  const char* what;
  std::function<CFieldData*()> make;  // the value to write
  std::function<CFieldData*()> null;  // a fresh value of the class to read into
  uint32_t version;
  std::string bytes;
};

template <typename V, typename... Args>
Golden Case(const char* what, uint32_t version, std::string bytes, Args... args) {
  return {what, [=] { return new V(args...); }, [] { return new V(); }, version, std::move(bytes)};
}

std::vector<Golden> GoldenCases() {
  // Static: the cases keep pointers to them.
  static const char text32[32] = "id";
  static unsigned char block[128] = {};
  for (int i = 0; i < 128; ++i) block[i] = static_cast<unsigned char>(i);
  std::string blockBytes(reinterpret_cast<const char*>(block), 128);
  const std::string date2021 = Hex("0F 03 E5 07 00 00 00 00 00 00");
  return {
      Case<CNumberField<uint8_t>>("unsigned char", 768, Hex("AB"), uint8_t{0xAB}),
      Case<CNumberField<bool>>("bool true", 768, Hex("01"), true),
      Case<CNumberField<bool>>("bool false", 768, Hex("00"), false),
      Case<CNumberField<int16_t>>("short", 768, Hex("FE FF"), int16_t{-2}),
      Case<CNumberField<uint16_t>>("unsigned short", 768, Hex("34 12"), uint16_t{0x1234}),
      Case<CNumberField<int>>("int", 768, Hex("04 03 02 01"), 0x01020304),
      Case<CNumberField<LONG>>("long", 768, Hex("FF FF FF FF"), LONG{-1}),
      Case<CNumberField<ULONG>>("unsigned long", 768, Hex("78 56 34 12"), ULONG{0x12345678}),
      Case<CNumberField<DIRECTION>>("enumeration", 768, Hex("03 00 00 00"), static_cast<DIRECTION>(3)),
      Case<CNumberField<float>>("float", 768, Hex("00 00 C0 3F"), 1.5f),
      Case<CNumberField<double>>("double", 768, Hex("00 00 00 00 00 00 04 C0"), -2.5),
      Case<CNumberField<int64_t>>("__int64", 768, Hex("FE FF FF FF FF FF FF FF"), int64_t{-2}),
      Case<CBlobField<char, 32>>("char[32]", 768, Hex("69 64") + std::string(30, '\0'), static_cast<const char*>(text32)),
      Case<CBlobField<char, 256>>("char[256] from null", 768, std::string(256, '\0'), static_cast<const char*>(nullptr)),
      Case<CBlobField<unsigned char, 128>>("unsigned char[128]", 768, blockBytes, static_cast<const unsigned char*>(block)),
      Case<CMemoField>("memo", 768, Hex("48 E9"), L"H\u00e9"),
      Case<CMemoField>("memo, empty", 768, "", L""),
      // Letters of the code page between ASCII ones; the euro's byte is one where Latin-1 differs.
      Case<CMemoField>("memo, long", 768,
                       Hex("45 78 68 69 62 69 74 20 34 2C 20 63 61 66 E9 20 72 65 63 65 69 70 74 73 20 80 20 31 32"),
                       L"Exhibit 4, caf\u00e9 receipts \u20ac 12"),
      Case<CMemoField>("memo, a character beyond the code page", 768, Hex("3F 61"), L"\u4e00a"),
      Case<CDateField>("date, 257", 257, Hex("BF 0A 31 01"), int32_t{19991231}, int32_t{7}),
      Case<CDateField>("date, 258", 258, Hex("BF 0A 31 01 07 00 00 00"), int32_t{19991231}, int32_t{7}),
      Case<CDateField>("date, 267", 267, Hex("BF 0A 31 01 07 00 00 00"), int32_t{19991231}, int32_t{7}),
      Case<CDateField>("date, 268", 268, date2021 + std::string(10, '\0') + Hex("07 00 00 00"),
                       CFuzzyDate(BIGDATE(2021, 3, 15), BIGDATE()), int32_t{7}),
      Case<CDateTimeField>("date-time", 768,
                           date2021 + Hex("01 04 E5 07 00 00 00 00 00 00") + Hex("CE 08 D0 07 00 80 00 80 02") +
                               std::string(9, '\0'),
                           SampleRange()),
      Case<CImageField>("picture", 768, Hex("06 00 00 00 61 2E 70 6E 67 00 10 00 00 00 2C 01 00 00"), L"a.png",
                        int32_t{16}, int32_t{300}),
      Case<CImageField>("picture, empty path", 768, Hex("01 00 00 00 00 00 00 00 00 00 00 00 00"), L"",
                        int32_t{0}, int32_t{0}),
  };
}

TEST(ValueFields, EveryClassWritesTheBytesOfTheFormatAndReadsThemBack) {
  for (const Golden& c : GoldenCases()) {
    std::unique_ptr<CFieldData> value(c.make());
    EXPECT_EQ(value->Size(c.version), static_cast<int64_t>(c.bytes.size())) << c.what;
    EXPECT_EQ(Written(*value, c.version), c.bytes) << c.what;
    std::unique_ptr<CFieldData> copy(value->NewCopy());
    EXPECT_EQ(Written(*copy, c.version), c.bytes) << c.what;

    std::unique_ptr<CFieldData> back(c.null());
    ReadBytes in(c.bytes);
    ASSERT_EQ(back->Read(in.stream(), static_cast<int64_t>(c.bytes.size()), c.version), 0) << c.what;
    if (!c.bytes.empty()) {
      EXPECT_EQ(in.position(), static_cast<long>(c.bytes.size())) << c.what;
    }
    EXPECT_EQ(Written(*back, c.version), c.bytes) << c.what;
  }
}

// Cut at every byte, a value either fails with -1 (the classes that catch) or throws (numbers and
// blobs, whose exception goes on to the engine's caller); either way it keeps what it held.
TEST(ValueFields, EveryCutShortReadFailsAndKeepsTheValue) {
  for (const Golden& c : GoldenCases()) {
    for (size_t cut = 0; cut < c.bytes.size(); ++cut) {
      std::unique_ptr<CFieldData> value(c.make());
      const std::string before = Written(*value, c.version);
      ReadBytes in(c.bytes.substr(0, cut));
      int result = 0;
      try {
        result = value->Read(in.stream(), static_cast<int64_t>(c.bytes.size()), c.version);
      } catch (CReadWriteException* e) {
        e->Delete();
        result = -2;
      }
      EXPECT_NE(result, 0) << c.what << " cut at " << cut;
      EXPECT_EQ(Written(*value, c.version), before) << c.what << " cut at " << cut;
    }
  }
}

// The engine's read from the record's bytes in memory: the whole layout reads as from a stream, and
// bytes cut short at any length either fail, keeping the value, or are read as a value of exactly
// that length (a memo's); nothing past them is touched (each cut is a heap block of its own length).
TEST(ValueFields, InPlaceReadsTakeTheirLayoutFromMemoryAndNothingPastIt) {
  for (const Golden& c : GoldenCases()) {
    const std::vector<uint8_t> whole(c.bytes.begin(), c.bytes.end());
    std::unique_ptr<CFieldData> back(c.null());
    const int read = back->ReadInPlace(whole, static_cast<uint32_t>(whole.size()), c.version);
    if (read == CFieldData::kThroughStream) continue;  // a layout only Read reads
    ASSERT_EQ(read, 0) << c.what;
    EXPECT_EQ(Written(*back, c.version), c.bytes) << c.what;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
      std::unique_ptr<CFieldData> value(c.make());
      const std::string before = Written(*value, c.version);
      const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
      int result = 0;
      try {
        result = value->ReadInPlace(part, static_cast<uint32_t>(cut), c.version);
      } catch (CReadWriteException* e) {
        e->Delete();
        result = -2;
      }
      const std::string expected = result == 0 ? c.bytes.substr(0, cut) : before;
      EXPECT_EQ(Written(*value, c.version), expected) << c.what << " cut at " << cut;
    }
  }
}

// The engine's write into the record's bytes in memory gives the bytes Write gives, into room of
// exactly the value's size and nothing else.
TEST(ValueFields, InPlaceWritesGiveTheBytesOfTheFormatIntoRoomOfTheirSize) {
  for (const Golden& c : GoldenCases()) {
    std::unique_ptr<CFieldData> value(c.make());
    std::vector<uint8_t> room(c.bytes.size() + 1, 0xEE);
    const int written = value->WriteInPlace(std::span(room.data(), c.bytes.size()), c.version);
    if (written == CFieldData::kThroughStream) continue;  // a layout only Write writes
    ASSERT_EQ(written, 0) << c.what;
    EXPECT_EQ(std::string(room.begin(), room.end() - 1), c.bytes) << c.what;
    EXPECT_EQ(room.back(), 0xEE) << c.what;
    std::vector<size_t> wrongSizes = {c.bytes.size() + 1};
    if (!c.bytes.empty()) wrongSizes.push_back(c.bytes.size() - 1);
    for (size_t wrong : wrongSizes) {
      std::vector<uint8_t> other(wrong, 0xEE);
      EXPECT_EQ(value->WriteInPlace(other, c.version), -1) << c.what << " into " << wrong;
      EXPECT_EQ(other, std::vector<uint8_t>(wrong, 0xEE)) << c.what << " into " << wrong;
    }
  }
}

// A value of the very same class is taken in place; one of another class, or of a class derived
// from it, is refused and changes nothing.
TEST(ValueFields, CopyFromTakesOnlyAValueOfTheSameClass) {
  struct DerivedInt : CNumberField<int> {
    DerivedInt() : CNumberField<int>(99) {}
  };
  const std::vector<Golden> cases = GoldenCases();
  for (size_t k = 0; k < cases.size(); ++k) {
    const Golden& c = cases[k];
    std::unique_ptr<CFieldData> from(c.make()), into(c.null());
    const std::string before = Written(*into, c.version);
    if (into->CopyFrom(*from)) {
      EXPECT_EQ(Written(*into, c.version), c.bytes) << c.what;
    } else {
      EXPECT_EQ(Written(*into, c.version), before) << c.what << ": a class that copies only through NewCopy";
    }
    std::unique_ptr<CFieldData> fresh(c.null()), other(cases[(k + 5) % cases.size()].make());
    const CFieldData &freshValue = *fresh, &otherValue = *other;
    if (typeid(otherValue) == typeid(freshValue)) continue;
    EXPECT_FALSE(fresh->CopyFrom(otherValue)) << c.what;
    EXPECT_EQ(Written(*fresh, c.version), before) << c.what;
  }
  CNumberField<int> plain(1);
  EXPECT_FALSE(plain.CopyFrom(DerivedInt()));
  EXPECT_EQ(plain.GetValue(), 1);
}

TEST(ValueFields, NullValuesAreTheAllOnesPattern) {
  EXPECT_EQ(CNumberField<uint8_t>().GetValue(), 255);
  EXPECT_EQ(CNumberField<int16_t>().GetValue(), -1);
  EXPECT_EQ(CNumberField<uint16_t>().GetValue(), 0xFFFF);
  EXPECT_EQ(CNumberField<int>().GetValue(), -1);
  EXPECT_EQ(CNumberField<ULONG>().GetValue(), 0xFFFFFFFFu);
  EXPECT_EQ(CNumberField<int64_t>().GetValue(), -1);
  EXPECT_EQ(static_cast<int32_t>(CNumberField<DIRECTION>().GetValue()), -1);
  EXPECT_TRUE(CNumberField<bool>().GetValue());
  const BIGDATE::DATE_QUAL quarter = BIGDATE::DQ_QUARTER;
  EXPECT_EQ(CNumberField<BIGDATE::DATE_QUAL>(&quarter).GetValue(), BIGDATE::DQ_QUARTER);
  EXPECT_EQ(static_cast<int32_t>(CNumberField<BIGDATE::DATE_QUAL>(nullptr).GetValue()), -1);
  CNumberField<float> f;
  CNumberField<double> d;
  EXPECT_EQ(Written(f, 768), Hex("00 00 80 5F"));
  EXPECT_EQ(Written(d, 768), Hex("00 00 00 00 00 00 F0 43"));
  const CBlobField<char, 32> blob;
  EXPECT_EQ(std::string(blob.GetValue(), 32), std::string(32, '\0'));
  CDateField date;
  EXPECT_EQ(Written(date, 300), std::string(24, '\0'));
}

TEST(ValueFields, ANumberReadsItsWidthWhateverTheDataSize) {
  CNumberField<LONG> value;
  ReadBytes in(Hex("01 00 00 00 02 00 00 00"));
  ASSERT_EQ(value.Read(in.stream(), 8, 768), 0);
  EXPECT_EQ(value.GetValue(), 1);
  EXPECT_EQ(in.position(), 4);
  // Any byte but 0 is true.
  CNumberField<bool> flag(false);
  ReadBytes two(Hex("02"));
  ASSERT_EQ(flag.Read(two.stream(), 1, 768), 0);
  EXPECT_TRUE(flag.GetValue());
}

TEST(ValueFields, AMemoReadsExactlyItsDataSize) {
  CMemoField memo(L"old");
  ReadBytes in(Hex("61 62 63"));
  ASSERT_EQ(memo.Read(in.stream(), 2, 768), 0);
  EXPECT_EQ(memo.GetValue(), L"ab");
  ReadBytes none("");
  ASSERT_EQ(memo.Read(none.stream(), 0, 768), 0);
  EXPECT_EQ(memo.GetValue(), L"");
}

// Version 268 and later carry the dates and not the legacy word, which keeps its value.
TEST(ValueFields, ADateReadInOneLayoutKeepsTheMembersOfTheOthers) {
  CDateField date(int32_t{19991231}, int32_t{0});
  ReadBytes in(Hex("0F 03 E5 07 00 00 00 00 00 00") + std::string(10, '\0') + Hex("05 00 00 00"));
  ASSERT_EQ(date.Read(in.stream(), 24, 300), 0);
  EXPECT_EQ(date.GetLegacyDate(), 19991231);
  EXPECT_EQ(date.GetExtra(), 5);
  EXPECT_EQ(date.GetValue().earliest, BIGDATE(2021, 3, 15));
  EXPECT_TRUE(date.GetValue().latest.IsEmpty());
  ReadBytes old(Hex("66 2D 31 01 09 00 00 00"));
  ASSERT_EQ(date.Read(old.stream(), 8, 258), 0);
  EXPECT_EQ(date.GetLegacyDate(), 20000102);
  EXPECT_EQ(date.GetValue().earliest, BIGDATE(2021, 3, 15));
}

TEST(ValueFields, ADateTimeFromAMomentHasAnEmptyLatestEnd) {
  const tagBIGDATETIME moment(BIGDATE(2020, 2, 29), BIGTIME(10, 20, 30));
  CDateTimeField value(moment);
  EXPECT_TRUE(value.GetRange().latest.IsEmpty());
  EXPECT_EQ(+value.GetRange().latestTime.bits, 0u);
  EXPECT_EQ(value.GetValue(), moment);
}

// The count comes from the file: 0, negative, or beyond the field's data fails before allocating.
TEST(ValueFields, APictureCountOutsideItsDataFails) {
  for (const char* count : {"00 00 00 00", "FF FF FF FF", "FF FF FF 7F", "07 00 00 00"}) {
    CImageField value(L"kept", 1, 2);
    ReadBytes in(Hex(count) + Hex("61 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(value.Read(in.stream(), 14, 768), -1) << count;
    EXPECT_EQ(value.GetPath(), L"kept") << count;
  }
}

}  // namespace
