// The chart-options record of a document: its fields, a round trip through the pools, and the forms
// of older files.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/engine/kcx_options.h"
#include "core/schema/date_field.h"
#include "core/schema/memo_field.h"
#include "core/styles/pools.h"
#include "tests/core/docio/pool_family_fixture.h"
#include "tests/support/log_font.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using testing_support::LogFont;

// Each test puts one chart-options record in a document, by the real writer or set up field by
// field at an older version, then reads it into a CKcxOptions and compares. Fonts, colours, the
// box type, the pen and the caption type are stored as positions in the process-wide pools, so
// those pools must travel in the same document and be read before the options. Restart stands
// between writing and reading where the round trip is tested, so that values left in memory cannot
// stand in for values read. The older files store -1 for these positions and need no pools.
constexpr int kChartOptionsTemplate = 9;
constexpr uint32_t kChartOptionsHead = 71;

class ChartOptionsTest : public docio_test::PoolFamilyTest {
 protected:
  // Options whose every member differs from a new object's; the looks are pooled in the process's pools
  // in an order unlike the fields' so that each position tells its own member.
  void FillOptions(CKcxOptions& o) {
    CPools& pools = *GetPools();
    o.m_TicFont = pools.m_Fonts.Add(LogFont({.face = L"Tahoma", .height = 8}));
    o.m_BodyFont = pools.m_Fonts.Add(LogFont({.face = L"Arial", .height = 10}));
    o.m_FooterFont = pools.m_Fonts.Add(LogFont({.face = L"Arial", .height = 8, .italic = 1}));
    o.m_HeaderFont = pools.m_Fonts.Add(LogFont({.face = L"Times New Roman", .height = 18, .weight = 700}));
    o.m_EventFillColor = pools.m_Colors.Add(0x00C0FFEE);
    o.m_EventBorderColor = pools.m_Colors.Add(0x00102030);
    o.m_BodyFontColor = pools.m_Colors.Add(0x00000080);
    o.m_FooterFontColor = pools.m_Colors.Add(0x00008000);
    o.m_HeaderFontColor = pools.m_Colors.Add(0x00800000);
    o.m_EventBoxType = pools.m_NodeTypes.Add(static_cast<NODE_TYPE>(6));
    o.m_EventPen = pools.m_Pens.Add(CPenStyle(2, 3.0 / 72));
    o.m_EventCaptionType = pools.m_Longs.Add(37);
    o.m_HeaderText = L"Chronology of the claim";
    o.m_FooterText = L"Produced on @TODAY";
    o.m_bDateRangeFlag1 = true;
    o.m_bDateRangeFlag2 = true;
    o.m_RangeStart = BIGDATE(2021, 3, 1);
    o.m_RangeEnd = BIGDATE(2023, 11, 30);
    // The two values differ in size and in sign, so exchanging fields 65 and 66 or losing the sign
    // shows up in the comparison.
    o.m_nDateRangeValue1 = 7;
    o.m_nDateRangeValue2 = -9;
    o.m_bShowGridlines = true;
    o.m_bOptionFlag = true;
    o.m_nYearsPerTic = 5;
  }
  // The results are joined with | rather than ||, so a failing pool does not stop the others from
  // being written, and the result is 0 only if each writer gave 0. C++ fixes no order for the
  // operands of |, so a pool that must follow another cannot simply be added to this expression.
  int WritePools(CKCXDataFile& file) {
    CPools& pools = *GetPools();
    return file.WriteColourPool(pools.m_Colors) | file.WritePenPool(pools.m_Pens) |
           file.WriteNodeTypePool(pools.m_NodeTypes) | file.WriteLongPool(pools.m_Longs) |
           file.WriteFontPool(pools.m_Fonts);
  }
  int ReadPools(CKCXDataFile& file) {
    CPools& pools = *GetPools();
    return file.ReadColourPool(pools.m_Colors) | file.ReadPenPool(pools.m_Pens) |
           file.ReadNodeTypePool(pools.m_NodeTypes) | file.ReadLongPool(pools.m_Longs) |
           file.ReadFontPool(pools.m_Fonts);
  }
  // The options a read of the document gives, into a new object or the one given.
  void ReadInto(CKcxOptions& options) {
    CKCXDataFile file(2);
    Open(file);
    // The record holds bare positions, which mean something only against loaded pools, so this
    // must come before ReadChartOptions. A failed ASSERT leaves this helper but not the calling
    // test, which goes on with the options as they are.
    ASSERT_EQ(ReadPools(file), 0);
    ASSERT_EQ(file.ReadChartOptions(options), 0);
  }
};

// Looks an id up and gives a copy of its value. An id that finds nothing is recorded as a failure
// and yields T(), so the test goes on to its other comparisons instead of following a null
// pointer.
template <class T, class ID>
T Pooled(CAttributePool<T>& pool, const ID& id) {
  const T* value = pool.Get(id);
  EXPECT_NE(value, nullptr);
  return value ? *value : T();
}

// Compares the whole structure byte by byte, including the characters after the end of the face
// name, so leftovers behind the terminator count as a difference.
bool SameChartFont(const LOGFONTW& a, const LOGFONTW& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(ChartOptionsTest, TheRecordHoldsEveryMemberAndReadsBackAfterAFreshStart) {
  // Plain copies of the pooled values, declared outside the block so that they outlive both the
  // written options and the Restart, after which the ids of the first half can no longer be looked
  // up.
  LOGFONTW fonts[4];
  COLORREF colours[5];
  {
    CKcxOptions written;
    FillOptions(written);
    CPools& pools = *GetPools();
    // Header, footer, body, tic is the order of fields 43 to 46, and the colours below follow
    // fields 47 to 51 in the same way.
    fonts[0] = *pools.m_Fonts.Get(written.m_HeaderFont), fonts[1] = *pools.m_Fonts.Get(written.m_FooterFont);
    fonts[2] = *pools.m_Fonts.Get(written.m_BodyFont), fonts[3] = *pools.m_Fonts.Get(written.m_TicFont);
    const CColorID* ids[] = {&written.m_HeaderFontColor, &written.m_FooterFontColor, &written.m_BodyFontColor,
                             &written.m_EventBorderColor, &written.m_EventFillColor};
    for (int i = 0; i < 5; ++i) colours[i] = *pools.m_Colors.Get(*ids[i]);
    // The expected content of fields 43 to 54, one position per field. Entry 4, the header font's
    // colour, belongs to field 47, and entry 10, the pen, to field 53. A new entry in the middle
    // would shift the ones after it.
    const LONG positions[] = {
        pools.m_Fonts.GetIndexFromID(written.m_HeaderFont),       pools.m_Fonts.GetIndexFromID(written.m_FooterFont),
        pools.m_Fonts.GetIndexFromID(written.m_BodyFont),         pools.m_Fonts.GetIndexFromID(written.m_TicFont),
        pools.m_Colors.GetIndexFromID(written.m_HeaderFontColor), pools.m_Colors.GetIndexFromID(written.m_FooterFontColor),
        pools.m_Colors.GetIndexFromID(written.m_BodyFontColor),   pools.m_Colors.GetIndexFromID(written.m_EventBorderColor),
        pools.m_Colors.GetIndexFromID(written.m_EventFillColor),  pools.m_NodeTypes.GetIndexFromID(written.m_EventBoxType),
        pools.m_Pens.GetIndexFromID(written.m_EventPen),          pools.m_Longs.GetIndexFromID(written.m_EventCaptionType)};
    WriteDocument([&](CKCXDataFile& file) { return file.WriteChartOptions(written) | WritePools(file); });
    // ForEachStored gives the number of records it visited. Checking it against 1 matters, because
    // with no record the checks inside would not run and nothing would fail.
    EXPECT_EQ(ForEachStored(kChartOptionsHead, kChartOptionsTemplate, [&](CDataRecord& r, size_t) {
                for (uint32_t i = 0; i < 12; ++i) ExpectNumber<LONG>(r, 43 + i, positions[i]);
                // The older texts and flags of fields 56 to 62 are outside version 768.
                ExpectField<CMemoField>(r, 55, CString(L"Chronology of the claim"));
                ExpectField<CMemoField>(r, 57, CString(L"Produced on @TODAY"));
                ExpectNumber<int32_t>(r, 59, 1);
                ExpectNumber<int32_t>(r, 61, 1);
                const CDateField* start = r.GetFieldData<CDateField>(170);
                const CDateField* end = r.GetFieldData<CDateField>(171);
                // Both pointers are tested before use, since GetFieldData may give null. A failure
                // here leaves the lambda, not the test.
                ASSERT_TRUE(start && end);
                EXPECT_EQ(start->GetValue().earliest, BIGDATE(2021, 3, 1));
                // An exact date is stored as a fuzzy one with its latest end empty.
                EXPECT_TRUE(start->GetValue().latest.IsEmpty());
                EXPECT_EQ(start->GetExtra(), 0);
                EXPECT_EQ(end->GetValue().earliest, BIGDATE(2023, 11, 30));
                ExpectNumber<LONG>(r, 65, 7);
                ExpectNumber<LONG>(r, 66, -9);
                ExpectNumber<int32_t>(r, 67, 1);
                ExpectNumber<int32_t>(r, 68, 1);
                ExpectNumber<int32_t>(r, 69, 5);
                ExpectField<CMemoField>(r, 70, CString());
              }),
              1u);
  }
  Restart();
  CKcxOptions read;
  ReadInto(read);
  CPools& pools = *GetPools();
  EXPECT_TRUE(SameChartFont(Pooled(pools.m_Fonts, read.m_HeaderFont), fonts[0]));
  EXPECT_TRUE(SameChartFont(Pooled(pools.m_Fonts, read.m_FooterFont), fonts[1]));
  EXPECT_TRUE(SameChartFont(Pooled(pools.m_Fonts, read.m_BodyFont), fonts[2]));
  EXPECT_TRUE(SameChartFont(Pooled(pools.m_Fonts, read.m_TicFont), fonts[3]));
  EXPECT_EQ(Pooled(pools.m_Colors, read.m_HeaderFontColor), colours[0]);
  EXPECT_EQ(Pooled(pools.m_Colors, read.m_FooterFontColor), colours[1]);
  EXPECT_EQ(Pooled(pools.m_Colors, read.m_BodyFontColor), colours[2]);
  EXPECT_EQ(Pooled(pools.m_Colors, read.m_EventBorderColor), colours[3]);
  EXPECT_EQ(Pooled(pools.m_Colors, read.m_EventFillColor), colours[4]);
  EXPECT_EQ(Pooled(pools.m_NodeTypes, read.m_EventBoxType), static_cast<NODE_TYPE>(6));
  EXPECT_EQ(Pooled(pools.m_Pens, read.m_EventPen).m_nStyle, 2u);
  EXPECT_EQ(Pooled(pools.m_Longs, read.m_EventCaptionType), 37);
  EXPECT_EQ(read.m_HeaderText, CString(L"Chronology of the claim"));
  EXPECT_EQ(read.m_FooterText, CString(L"Produced on @TODAY"));
  EXPECT_TRUE(read.m_bDateRangeFlag1 && read.m_bDateRangeFlag2);
  EXPECT_EQ(read.m_RangeStart, BIGDATE(2021, 3, 1));
  EXPECT_EQ(read.m_RangeEnd, BIGDATE(2023, 11, 30));
  EXPECT_EQ(read.m_nDateRangeValue1, 7);
  EXPECT_EQ(read.m_nDateRangeValue2, -9);
  EXPECT_TRUE(read.m_bShowGridlines && read.m_bOptionFlag);
  EXPECT_EQ(read.m_nYearsPerTic, 5);
  // The members the record does not hold keep their values.
  EXPECT_FALSE(read.m_TicFontColor.IsValid());
  EXPECT_FALSE(read.m_bShowBorders);
}

// A new CKcxOptions has no looks, so all twelve position fields, 43 to 54, must hold -1 and not 0,
// which is a valid position.
TEST_F(ChartOptionsTest, AnEmptyLookIsStoredAsNoneAndReadsBackEmpty) {
  WriteDocument([&](CKCXDataFile& file) { return file.WriteChartOptions(CKcxOptions()) | WritePools(file); });
  EXPECT_EQ(ForEachStored(kChartOptionsHead, kChartOptionsTemplate, [](CDataRecord& r, size_t) {
              for (uint32_t field = 43; field <= 54; ++field) ExpectNumber<LONG>(r, field, -1);
            }),
            1u);
  Restart();
  CKcxOptions read;
  // The font is set beforehand so that the read has something to clear. Had it started out empty,
  // a read that skipped -1 would pass as well.
  read.m_HeaderFont = GetPools()->m_Fonts.Add(LogFont({.face = L"Arial", .height = 18}));
  ReadInto(read);
  EXPECT_FALSE(read.m_HeaderFont.IsValid());
}

TEST_F(ChartOptionsTest, OlderFilesGiveTheirDatesAndTextsOrLeaveTheOptions) {
  const struct {
    const char* name;
    uint32_t version;
    bool readsRecord;
    BIGDATE start;      // what the options hold afterwards
    const wchar_t* header;
    bool headerFlag;
  } cases[] = {
      // The packed date of field 63 says 1 January 1900: a version-300 file takes its range field.
      {"version 300: the start of field 170", 300, true, BIGDATE(1850, 3, 1), L"", false},
      {"version 290: the packed dates", 290, true, BIGDATE(1900, 1, 1), L"", false},
      {"version 280: an empty header text gives the older one", 280, true, BIGDATE(1900, 1, 1), L"Older header", true},
      {"version 271: the options as they were", 271, false, BIGDATE(2000, 6, 15), L"Kept", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same fields are set at each version, old and new ones side by side with different
    // contents, so the version alone decides what the options receive. At 280 the empty field 55
    // gives way to the text of field 56, and the flag comes from field 60.
    WriteRecordAt(c.version, kChartOptionsTemplate, kChartOptionsHead, [&](CDataRecord& r) {
      Set(r, 55, CMemoField(L""));
      Set(r, 56, CMemoField(L"Older header"));
      Set(r, 60, CNumberField<int32_t>(1));
      // The date is packed as year * 10000 + month * 100 + day: 1900 * 10000 + 1 * 100 + 1 =
      // 19000101.
      Set(r, 63, CNumberField<LONG>(19000101));
      Set(r, 170, CDateField(CFuzzyDate(BIGDATE(1850, 3, 1), BIGDATE()), 0));
      // No pools are read in this test, so the positions must name nothing.
      for (uint32_t field = 43; field <= 54; ++field) Set(r, field, CNumberField<LONG>(-1));
    });
    CKcxOptions options;
    // Neither this date nor this text occurs in the record, so finding them afterwards, as at
    // version 271, shows that the read left them alone.
    options.m_RangeStart = BIGDATE(2000, 6, 15);
    options.m_HeaderText = L"Kept";
    CKCXDataFile file(2);
    Open(file);
    ASSERT_EQ(file.ReadChartOptions(options), 0);
    EXPECT_EQ(options.m_RangeStart, c.start);
    EXPECT_EQ(options.m_HeaderText, CString(c.header));
    EXPECT_EQ(options.m_bDateRangeFlag1, c.headerFlag);
  }
}

TEST_F(ChartOptionsTest, ARecordOfAnotherTemplateLeavesTheOptionsAsTheyWere) {
  // Template 10 is the one the category records use, with field 73 as its text. The options head
  // leads to it, and the read must notice the template and give 0 without touching the options.
  WriteRecordAt(768, 10, kChartOptionsHead, [](CDataRecord& r) { Set(r, 73, CMemoField(L"a category")); });
  CKcxOptions options;
  options.m_nYearsPerTic = 3;
  CKCXDataFile file(2);
  Open(file);
  EXPECT_EQ(file.ReadChartOptions(options), 0);
  EXPECT_EQ(options.m_nYearsPerTic, 3);
}

}  // namespace
