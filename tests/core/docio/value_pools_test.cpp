// The colour, pen, node-type, long-value and font pools in a document: round trips, the records'
// fields, the pen forms of older files and the face-name limit.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/record_chain.h"
#include "core/schema/memo_field.h"
#include "core/styles/pools.h"
#include "tests/core/docio/pool_family_fixture.h"
#include "tests/support/log_font.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using testing_support::LogFont;

// Pen widths are held in inches, so a point is written as 1/72 of one; the reader's conversions
// below are checked against this unit.
constexpr double kPoint = 1.0 / 72;

// Compares every byte of the structure, so the characters of lfFaceName after its terminator must
// match too, not only the visible name.
bool SamePooledFont(const LOGFONTW& a, const LOGFONTW& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One body serves all five pools by taking the write call, the read call and the pool itself as
// member pointers. An ASSERT that fails in it leaves only the helper, so the round trips after it
// in the same test still run.
class ValuePoolsTest : public docio_test::PoolFamilyTest {
 protected:
  // Writes the values from a pool of their own, reads them into the process's pool after a fresh start,
  // and expects entry k of the ID table to name the k-th value.
  template <class T, class Equal>
  void ExpectRoundTrip(const std::vector<T>& values, int (CKCXDataFile::*write)(const CAttributePool<T>&),
                       int (CKCXDataFile::*read)(CAttributePool<T>&), CAttributePool<T> CPools::*member,
                       typename CAttributePool<T>::CompareFunction compare, Equal equal) {
    {
      // This pool ends with the block, before anything is read. The length check also shows that
      // no two values were pooled as one, which would leave fewer entries than values and shift
      // every later k.
      CAttributePool<T> pool(false, compare);
      for (const T& value : values) pool.Add(value);
      ASSERT_EQ(pool.Length(), static_cast<int32_t>(values.size()));
      WriteDocument([&](CKCXDataFile& file) { return (file.*write)(pool); });
    }
    Restart();
    // The reference is taken after the restart, so it names a pool of the new start and not one
    // from the writing phase.
    CAttributePool<T>& pooled = GetPools()->*member;
    CKCXDataFile file(2);
    Open(file);
    ASSERT_EQ((file.*read)(pooled), 0);
    // The table leads from a value's place in the file to its ID in the process's pool. The two
    // numbers need not agree, because the pool may already hold other values, so each lookup goes
    // through the table.
    const auto& table = file.IdTable<typename CAttributePool<T>::CAttributeID>();
    ASSERT_EQ(table.Length(), static_cast<int32_t>(values.size()));
    for (size_t k = 0; k < values.size(); ++k) {
      const T* value = pooled.Get(table[static_cast<int32_t>(k)]);
      ASSERT_NE(value, nullptr) << k;
      EXPECT_TRUE(equal(*value, values[k])) << "entry " << k;
    }
  }
};

const LOGFONTW kArial = LogFont({.face = L"Arial", .height = -16, .weight = 700, .italic = 1});
const LOGFONTW kTimes = LogFont({.face = L"Times New Roman", .height = 12, .underline = 1, .charSet = 2});

TEST_F(ValuePoolsTest, EachPoolReadsBackWithEntryKNamingTheKthValueWritten) {
  // Serves the four types that have an operator==; LOGFONTW has none and needs the byte
  // comparison.
  const auto same = [](const auto& a, const auto& b) { return a == b; };
  ExpectRoundTrip<COLORREF>({0x0000FF, 0xFFFFFF, 0x123456}, &CKCXDataFile::WriteColourPool, &CKCXDataFile::ReadColourPool,
                            &CPools::m_Colors, nullptr, same);
  // Each width is at least one point and the pen with kNoPen has exactly one point, so the
  // reader's conversion of thin pens leaves all three unchanged.
  ExpectRoundTrip<CPenStyle>({CPenStyle(0, kPoint), CPenStyle(2, 3 * kPoint), CPenStyle(CPenStyle::kNoPen, kPoint)},
                             &CKCXDataFile::WritePenPool, &CKCXDataFile::ReadPenPool, &CPools::m_Pens, CmpPenStyle, same);
  // The values are out of numeric order, so a table ordered by value instead of by writing order
  // would fail.
  ExpectRoundTrip<NODE_TYPE>({static_cast<NODE_TYPE>(4), static_cast<NODE_TYPE>(0), static_cast<NODE_TYPE>(7)},
                             &CKCXDataFile::WriteNodeTypePool, &CKCXDataFile::ReadNodeTypePool, &CPools::m_NodeTypes, nullptr,
                             same);
  ExpectRoundTrip<LONG>({-1, 0x7FFFFFFF, 12}, &CKCXDataFile::WriteLongPool, &CKCXDataFile::ReadLongPool, &CPools::m_Longs,
                        nullptr, same);
  ExpectRoundTrip<LOGFONTW>({kArial, kTimes}, &CKCXDataFile::WriteFontPool, &CKCXDataFile::ReadFontPool, &CPools::m_Fonts,
                            CmpLogFont, SamePooledFont);
}

TEST_F(ValuePoolsTest, TheRecordsHoldTheirTemplatesFieldsInTheirValueClasses) {
  CAttributePool<COLORREF> colours(false, nullptr);
  CAttributePool<CPenStyle> pens(false, CmpPenStyle);
  CAttributePool<NODE_TYPE> types(false, nullptr);
  CAttributePool<LONG> longs(false, nullptr);
  CAttributePool<LOGFONTW> fonts(false, CmpLogFont);
  colours.Add(0x00FF8040);
  pens.Add(CPenStyle(3, 0.05));
  types.Add(static_cast<NODE_TYPE>(6));
  longs.Add(-77);
  // Every numeric field of the font gets a value different from its neighbours, so two fields
  // swapped in the record cannot go unnoticed.
  LOGFONTW font = LogFont({.face = L"Courier New", .height = -13, .weight = 400, .italic = 1, .underline = 2, .charSet = 4});
  font.lfWidth = 5, font.lfEscapement = 900, font.lfOrientation = 450, font.lfStrikeOut = 3, font.lfOutPrecision = 5;
  font.lfClipPrecision = 6, font.lfQuality = 7, font.lfPitchAndFamily = 8;
  fonts.Add(font);
  WriteDocument([&](CKCXDataFile& file) {
    // A plain | runs all five writes and keeps a nonzero result from any of them; || would stop at
    // the first one.
    return file.WriteColourPool(colours) | file.WritePenPool(pens) | file.WriteNodeTypePool(types) |
           file.WriteLongPool(longs) | file.WriteFontPool(fonts);
  });
  // The checks run inside the callback, so the count of 1 matters: with no matching record they
  // would never run and the test would pass without checking anything.
  EXPECT_EQ(ForEachStored(22, 3, [](CDataRecord& r, size_t) { ExpectNumber<ULONG>(r, 8, 0x00FF8040); }), 1u);
  EXPECT_EQ(ForEachStored(24, 5, [](CDataRecord& r, size_t) {
              ExpectNumber<double>(r, 216, 0.05);
              ExpectNumber<uint32_t>(r, 9, 3);
              ExpectNumber<uint32_t>(r, 10, 0xFFFFFFFF);  // pixels are not stored any more
            }),
            1u);
  EXPECT_EQ(ForEachStored(25, 6, [](CDataRecord& r, size_t) { ExpectNumber<int32_t>(r, 11, 6); }), 1u);
  EXPECT_EQ(ForEachStored(26, 7, [](CDataRecord& r, size_t) { ExpectNumber<LONG>(r, 12, -77); }), 1u);
  EXPECT_EQ(ForEachStored(27, 8, [](CDataRecord& r, size_t) {
              // Fields 28 to 32 follow LOGFONTW's own order: height, width, escapement,
              // orientation, weight.
              const LONG longs[] = {-13, 5, 900, 450, 400};
              for (uint32_t i = 0; i < 5; ++i) ExpectNumber<LONG>(r, 28 + i, longs[i]);
              // The eight byte fields run from lfItalic to lfPitchAndFamily and were set to 1 to 8
              // in that order, so field 33 holds 1 and field 40 holds 8.
              for (uint32_t i = 0; i < 8; ++i) ExpectNumber<uint8_t>(r, 33 + i, static_cast<uint8_t>(1 + i));
              ExpectField<CMemoField>(r, 41, CString(L"Courier New"));
            }),
            1u);
}

TEST_F(ValuePoolsTest, OlderFilesPensAreConvertedToTheirStoredForm) {
  // Pixel widths are divided by 96, so 96 pixels read as 1.0 inch. Widths under a point come back
  // as one point, and the style tells the rest: at 0.5 point it is kept, at 0.4 it becomes kNoPen.
  // The versions sit on both sides of each change: 312 and 340 for the width field, 340 and 354
  // for the stray bits.
  const struct {
    const char* name;
    uint32_t version;
    uint32_t pixels;  // field 10, in files up to 312
    double inches;    // field 216, in files from 313
    uint32_t style;   // field 9, from 280
    uint32_t readStyle;
    double readWidth;
  } cases[] = {
      {"no width in pixels", 300, 0, 0, 2, CPenStyle::kNoPen, kPoint},
      {"two pixels, the style not yet read", 300, 2, 0, 3, 0, 2.0 / 96},
      {"the style read from 312, its stray bits cleared", 312, 96, 0, 0x10007, 1, 1.0},
      {"stray bits cleared up to 353", 340, 0, 0.02, 0x10007, 1, 0.02},
      {"stray bits kept from 354", 354, 0, 0.02, 0x10007, 0x10007, 0.02},
      {"0.6 point becomes one point, keeping its style", 768, 0, 0.6 * kPoint, 2, 2, kPoint},
      {"half a point is still a pen", 768, 0, 0.5 * kPoint, 2, 2, kPoint},
      {"0.4 point is no pen", 768, 0, 0.4 * kPoint, 2, CPenStyle::kNoPen, kPoint},
      {"a width that is not a number is no pen", 768, 0, std::nan(""), 2, CPenStyle::kNoPen, kPoint},
      {"two points stay", 768, 0, 2 * kPoint, 1, 1, 2 * kPoint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A record gets only the width field its version uses, pixels up to 312 and inches from 313,
    // so the reader cannot find the width in the wrong one.
    WriteRecordAt(c.version, 5, 24, [&](CDataRecord& record) {
      if (c.version <= 312) Set(record, 10, CNumberField<uint32_t>(c.pixels));
      if (c.version >= 313) Set(record, 216, CNumberField<double>(c.inches));
      Set(record, 9, CNumberField<uint32_t>(c.style));
    });
    CKCXDataFile file(2);
    Open(file);
    ASSERT_EQ(file.ReadPenPool(GetPools()->m_Pens), 0);
    ASSERT_EQ(file.IdTable<CPenStyleID>().Length(), 1);
    // The cases share one pool without a restart, so pens from earlier cases may still be there.
    // The new file's own table, with its single entry, finds the right pen.
    const CPenStyle& pen = GetPools()->m_Pens[file.IdTable<CPenStyleID>()[0]];
    EXPECT_EQ(pen.m_nStyle, c.readStyle);
    EXPECT_DOUBLE_EQ(pen.m_dWidth, c.readWidth);
  }
}

TEST_F(ValuePoolsTest, AFaceNameOfFortyCharactersReadsAsItsFirstThirtyOne) {
  // lfFaceName has 32 characters including the terminator, so 31 remain: the 26 capitals and then
  // "abcde".
  const std::wstring name = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  ASSERT_EQ(name.size(), 40u);
  WriteRecordAt(768, 8, 27, [&](CDataRecord& record) {
    for (uint32_t field = 28; field <= 32; ++field) Set(record, field, CNumberField<LONG>(0));
    for (uint32_t field = 33; field <= 40; ++field) Set(record, field, CNumberField<uint8_t>(0));
    Set(record, 41, CMemoField(name.c_str()));
  });
  CKCXDataFile file(2);
  Open(file);
  ASSERT_EQ(file.ReadFontPool(GetPools()->m_Fonts), 0);
  ASSERT_EQ(file.IdTable<CFontID>().Length(), 1);
  EXPECT_EQ(GetFaceName(GetPools()->m_Fonts[file.IdTable<CFontID>()[0]]), name.substr(0, 31));
}

TEST_F(ValuePoolsTest, AFilesWhiteJoinsTheWhiteAlreadyPooled) {
  {
    CAttributePool<COLORREF> colours(false, nullptr);
    colours.Add(0x0000FF);
    colours.Add(0xFFFFFF);
    WriteDocument([&](CKCXDataFile& file) { return file.WriteColourPool(colours); });
  }
  Restart();
  CAttributePool<COLORREF>& pool = GetPools()->m_Colors;
  // White is pooled before the length is taken, so the file's white must not add to it. The file's
  // entry 1 must then give this same ID, and the count of 2 is one for this Add and one for the
  // file.
  const CColorID white = pool.Add(0xFFFFFF);
  const int32_t before = pool.Length();
  CKCXDataFile file(2);
  Open(file);
  ASSERT_EQ(file.ReadColourPool(pool), 0);
  EXPECT_EQ(pool.Length(), before + 1);  // red alone is new
  EXPECT_EQ(file.IdTable<CColorID>()[1], white);
  EXPECT_EQ(pool.GetReferenceCount(white), 2);
}

TEST_F(ValuePoolsTest, AFileBeforeTheFirstPooledVersionLeavesThePoolsAlone) {
  // The file does hold a colour record, so the empty table shows that the version decides, not a
  // lack of records. The read still returns 0, because an old file is no error.
  WriteRecordAt(271, 3, 22, [](CDataRecord& record) { Set(record, 8, CNumberField<ULONG>(0x0000FF)); });
  // Compared with the earlier length instead of zero, since a started library's pool may already
  // hold colours.
  const int32_t before = GetPools()->m_Colors.Length();
  CKCXDataFile file(2);
  Open(file);
  ASSERT_EQ(file.ReadColourPool(GetPools()->m_Colors), 0);
  EXPECT_EQ(GetPools()->m_Colors.Length(), before);
  EXPECT_EQ(file.IdTable<CColorID>().Length(), 0);
}

}  // namespace
