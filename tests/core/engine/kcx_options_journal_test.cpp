// Chart style defaults in the undo journal: every member comes back, face names in any script, the
// icon's members stay out, and a short record changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/engine/kcx_options.h"
#include "platform/text/encoding.h"
#include "tests/core/engine/kcx_options_sample.h"
#include "tests/support/started_journal.h"

namespace {

using kcx_options_test::Colour;
using kcx_options_test::FillSample;
using kcx_options_test::Value;

// Each test writes a record to the started journal and reads the last entry back into another
// record, or takes its bytes apart. Pooled members are compared by value, looked up through the
// pools. Writing the restored record again and getting identical bytes shows that nothing stored
// was lost on the way. Because reading takes the last entry, a test must read before it writes
// anything else.
const wchar_t* const kJapaneseFace = L"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF";               // MS Gothic
const wchar_t* const kGreekFace = L"\u0393\u03C1\u03B1\u03BC\u03BC\u03B1\u03C4\u03B1";  // Grammata

class KcxOptionsJournal : public testing_support::StartedJournalTest {
 protected:
  // The sample with faces outside every ANSI code page.
  static void FillForeignSample(CKcxOptions& o) {
    FillSample(o);
    CPools& pools = *GetPools();
    // Value returns a copy, so changing the face here leaves the pool's own entry alone; Add then
    // gives the record an id for the changed font.
    LOGFONTW header = Value(pools.m_Fonts, o.m_HeaderFont);
    SetFaceName(header, kJapaneseFace);
    o.m_HeaderFont = pools.m_Fonts.Add(header);
    LOGFONTW footer = Value(pools.m_Fonts, o.m_FooterFont);
    SetFaceName(footer, kGreekFace);
    o.m_FooterFont = pools.m_Fonts.Add(footer);
  }
  static std::string Bytes(const LOGFONTW& font) { return std::string(reinterpret_cast<const char*>(&font), sizeof font); }
  // A record's body: after the head and the chunk's u64 length, before the trailer.
  static std::string Body(const std::string& record) {
    // The 12 bytes taken off are the 8 of the length and 4 of the trailer.
    return record.substr(kJournalHeadBytes + 8, record.size() - kJournalHeadBytes - 12);
  }
};

TEST_F(KcxOptionsJournal, EveryMemberComesBackButTheIconsWhichStay) {
  CKcxOptions options;
  FillForeignSample(options);
  EXPECT_EQ(options.whoAmI(), L"CKcxOptions");
  EXPECT_EQ(options.getType(), KcxTypes::KCX_CKcxOptions);
  const std::string record = Written(options);

  CKcxOptions back;
  CPools& pools = *GetPools();
  // The target gets icon members that differ from the sample's, so the checks at the end can tell
  // untouched from restored.
  back.m_IconBorderColor = pools.m_Colors.Add(0x0A0B0C);
  back.m_IconBoxType = pools.m_NodeTypes.Add(NODE_TYPE(1));
  back.m_IconPen = pools.m_Pens.Add(CPenStyle(4, 5 * CPenStyle::kOnePoint));
  ASSERT_TRUE(ReadLast(back));

  // Whole structures are compared, so a change in a field other than the face would show too.
  for (auto font : {&CKcxOptions::m_HeaderFont, &CKcxOptions::m_FooterFont, &CKcxOptions::m_BodyFont,
                    &CKcxOptions::m_TicFont}) {
    EXPECT_EQ(Bytes(Value(pools.m_Fonts, back.*font)), Bytes(Value(pools.m_Fonts, options.*font)));
  }
  EXPECT_EQ(GetFaceName(Value(pools.m_Fonts, back.m_HeaderFont)), kJapaneseFace);
  EXPECT_EQ(GetFaceName(Value(pools.m_Fonts, back.m_FooterFont)), kGreekFace);
  for (auto colour : {&CKcxOptions::m_HeaderFontColor, &CKcxOptions::m_FooterFontColor,
                      &CKcxOptions::m_BodyFontColor, &CKcxOptions::m_EventBorderColor,
                      &CKcxOptions::m_EventFillColor, &CKcxOptions::m_ChartBackgroundColor,
                      &CKcxOptions::m_TicFontColor}) {
    EXPECT_EQ(Colour(back.*colour), Colour(options.*colour));
  }
  EXPECT_EQ(Value(pools.m_NodeTypes, back.m_EventBoxType), NODE_TYPE(5));
  // The pen width is kept exactly here, unlike in the INI file, where it becomes whole pixels.
  EXPECT_TRUE(Value(pools.m_Pens, back.m_EventPen) == CPenStyle(2, kcx_options_test::kPenWidth));
  EXPECT_EQ(Value(pools.m_Longs, back.m_EventCaptionType), 7);
  EXPECT_TRUE(Value(pools.m_Fills, back.m_HeaderBackgroundFill) == Value(pools.m_Fills, options.m_HeaderBackgroundFill));
  EXPECT_EQ(back.m_HeaderText, L"Chronology");
  EXPECT_EQ(back.m_FooterText, L"Confidential");
  EXPECT_TRUE(back.m_bDateRangeFlag1 && back.m_bDateRangeFlag2);
  EXPECT_EQ(back.m_RangeStart, BIGDATE(1999, 12, 31));
  EXPECT_EQ(back.m_RangeEnd, BIGDATE(2004, 2, 29));
  EXPECT_EQ(back.m_nDateRangeValue1, 17);
  EXPECT_EQ(back.m_nDateRangeValue2, -3);
  EXPECT_TRUE(back.m_bShowGridlines && back.m_bShowBorders && back.m_bOptionFlag);
  EXPECT_EQ(back.m_nYearsPerTic, 5);
  EXPECT_EQ(back.m_nOptionValue, 9);
  EXPECT_EQ(back.m_ChartBarFontColor, 0x010203u);
  EXPECT_EQ(back.m_ChartBarFillColor, 0x040506u);
  EXPECT_EQ(back.m_ChartBarLineColor, 0xFFFFFFFFu);

  EXPECT_EQ(Colour(back.m_IconBorderColor), 0x0A0B0Cu);
  EXPECT_EQ(Value(pools.m_NodeTypes, back.m_IconBoxType), NODE_TYPE(1));
  EXPECT_EQ(Value(pools.m_Pens, back.m_IconPen).m_nStyle, 4u);
  // The two records differ in their icon members and still give the same bytes, so the icon is not
  // in the journal at all.
  EXPECT_EQ(Written(back), record);
}

TEST_F(KcxOptionsJournal, EachFontIsItsNumbersThenItsFaceInUtf8) {
  CKcxOptions options;
  FillForeignSample(options);
  const std::string body = Body(Written(options));
  const LOGFONTW header = Value(GetPools()->m_Fonts, options.m_HeaderFont);
  const std::string face = text::ToUtf8(kJapaneseFace);
  EXPECT_EQ(body[0], '\x01') << "the header font is set";
  // 28 bytes are the part of LOGFONTW before the face name: five LONGs make 20, and eight
  // single-byte fields follow.
  EXPECT_EQ(body.substr(1, 28), Bytes(header).substr(0, 28));
  // Offset 29 is the set mark plus the 28 bytes of numbers. The stored face takes 5 bytes more
  // than its UTF-8 text.
  EXPECT_EQ(body.substr(29, 4 + face.size() + 1), Stored(face));
  // Four fonts (28 bytes and a string each), seven colours, box type, pen, caption type, header
  // background (a fill without a picture), each after its set mark; two strings, then the tail of
  // flags, dates and values.
  const size_t faces = Stored(face).size() + Stored(text::ToUtf8(kGreekFace)).size() +
                       Stored("Times New Roman").size() + Stored("Tahoma").size();
  const size_t texts = Stored("Chronology").size() + Stored("Confidential").size();
  // The 15 is the number of set marks: 4 fonts, 7 colours and 4 other pooled members. Without the
  // strings the sum is 263 bytes, so a member added to or dropped from the record changes this
  // figure.
  EXPECT_EQ(body.size(), 15 + 4 * 28 + faces + 7 * 4 + 4 + 12 + 4 + 35 + texts + 2 + 20 + 8 + 3 + 4 * 5);
}

// An unset background (as a document saved without one keeps it) stays unset through undo, beside the
// set members; a record of only unset members leaves every one unset, each a lone zero byte.
TEST_F(KcxOptionsJournal, UnsetPooledMembersComeBackUnset) {
  CPools& pools = *GetPools();
  CKcxOptions options;
  FillSample(options);
  options.m_ChartBackgroundColor = {};
  options.m_HeaderBackgroundFill = {};
  options.m_BodyFont = {};
  const std::string record = Written(options);
  CKcxOptions back;
  // The target starts full, so an unset member in the record has to clear what is there and not
  // just be skipped.
  FillSample(back);
  ASSERT_TRUE(back.m_ChartBackgroundColor.IsValid() && back.m_HeaderBackgroundFill.IsValid());
  ASSERT_TRUE(ReadLast(back));
  EXPECT_FALSE(back.m_ChartBackgroundColor.IsValid());
  EXPECT_FALSE(back.m_HeaderBackgroundFill.IsValid());
  EXPECT_FALSE(back.m_BodyFont.IsValid());
  EXPECT_EQ(Colour(back.m_HeaderFontColor), Colour(options.m_HeaderFontColor));
  EXPECT_EQ(Value(pools.m_NodeTypes, back.m_EventBoxType), NODE_TYPE(5));
  EXPECT_EQ(Written(back), record);

  CKcxOptions empty;
  const std::string body = Body(Written(empty));
  // An unset member is its mark alone, with no value after it, so 4 fonts and 7 colours take the
  // first 11 bytes.
  EXPECT_EQ(body.substr(0, 4 + 7), std::string(4 + 7, '\0')) << "fonts and colours unset";
  // Filled again, so that the unset members found below are the result of this read and not of the
  // one before.
  FillSample(back);
  ASSERT_TRUE(ReadLast(back));
  for (const bool set : {back.m_HeaderFont.IsValid(), back.m_TicFont.IsValid(), back.m_EventFillColor.IsValid(),
                         back.m_EventBoxType.IsValid(), back.m_EventPen.IsValid(), back.m_EventCaptionType.IsValid(),
                         back.m_HeaderBackgroundFill.IsValid()})
    EXPECT_FALSE(set);
}

TEST_F(KcxOptionsJournal, AShortRecordIsRefusedAndLeavesTheOptionsAsTheyWere) {
  CKcxOptions options;
  FillSample(options);
  const std::string body = Body(Written(options));
  // The cuts fall in different places. 27 is inside the header font's numbers; that font takes 1 +
  // 28 + 10 = 39 bytes with "Arial", so 40 ends just after the footer font's mark. The last cut
  // lacks a single byte.
  for (size_t cut : {size_t{0}, size_t{27}, size_t{40}, body.size() / 2, body.size() - 1}) {
    SCOPED_TRACE(cut);
    journal_test::Probe shortRecord(KcxTypes::KCX_CKcxOptions, 7, 1);
    // The probe carries the options' type but writes just the first part of a good body.
    shortRecord.writeBody = [&] { cKCXobject::journal()->Write(body.data(), 1, cut); };
    ASSERT_TRUE(shortRecord.jwrite(JOURNAL_BEFORE));
    CKcxOptions target;
    target.m_HeaderText = L"kept";
    target.m_nYearsPerTic = 3;
    EXPECT_FALSE(ReadLast(target));
    EXPECT_EQ(target.m_HeaderText, L"kept");
    EXPECT_EQ(target.m_nYearsPerTic, 3);
    // From the cut at 40 on, the header font was there in full, yet it is not taken over: the
    // members change only once the whole record has been read.
    EXPECT_FALSE(target.m_HeaderFont.IsValid());
  }
}

}  // namespace
