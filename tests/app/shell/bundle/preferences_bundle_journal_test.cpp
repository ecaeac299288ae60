// The format value bundle's undo record: what it carries comes back exactly, texts in any script
// included, what it leaves out keeps the reader's values, and a short record is refused.
#include "app/shell/preferences_bundle.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/log_font.h"
#include "tests/support/started_journal.h"

namespace {

using testing_support::LogFont;

// Writes a bundle with known values to the undo journal and reads it back into another bundle. The
// first test checks some raw bytes, then the carried fields, then that values outside the record
// stay as the reader had them. The other two tests spoil a record, by cutting its body or by
// altering the length in its head, and expect the read to fail. PictureFill supplies fills with
// non-default values in both the carried and the dropped fields, so the full form and the short
// form of a stored fill can be told apart.
CFillStyle PictureFill(const wchar_t* path, COLORREF color) {
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_PICTURE;
  fill.m_Color1 = color;
  fill.m_Color2 = color + 1;
  fill.m_Direction = DIR_TOP_RIGHT;
  fill.m_Picture = tagImagePath(path, 7, 8, 9, 10);
  fill.m_TileMode = static_cast<TILE_MODES>(16);
  fill.m_nFadeLevel = 224;
  fill.m_nBevel = 1;
  return fill;
}

// The year is signed so that dates before year 1 can be journaled too; Known uses -44 for the
// earliest event.
tagBIGDATETIME Date(int64_t year) {
  tagBIGDATETIME date;
  date.date.year = year;
  date.date.month = 3;
  date.date.day = 4;
  return date;
}

// The fixture supplies the journal through its base and adds one sample bundle that the tests
// share.
class BundleJournal : public testing_support::StartedJournalTest {
 protected:
  // Fills the fields the record carries, giving neighbours of the same type different values where
  // it can, so that two fields read in the wrong order do not pass.
  static CPreferencesBundle Known() {
    CPreferencesBundle b;
    b.m_nMode = BUNDLE_MODE_CHRONOLOGY;
    CPreferencesBundle::AnnotationValues& t = b.m_Title;
    // The face name lies outside ASCII and the height is negative. The height is also looked for
    // as raw bytes near the start of the body.
    t.m_Font = LogFont({.face = L"\u0391\u03b2", .height = -13, .weight = 700, .italic = 1});
    t.m_TextColor = 0x010203;
    t.m_TextAlignment = DIR_LEFT;
    // The three spares hold 11, 12 and 13 and are spread through the title record, so a field
    // skipped or read twice between them shifts what they return.
    t.m_nSpare1 = 11;
    t.m_Text = L"\u039a\u03b1\u03bb\u03b7 \u4e2d\u6587";
    t.m_bTextVisible = 1;
    t.m_TextPosition = ANN_POS_RIGHT;
    t.m_Shadow = DIR_BOTTOM_RIGHT;
    t.m_nSpare2 = 12;
    t.m_OutlinePen = CPenStyle(2, 0.125);
    t.m_OutlineColor = 0x040506;
    t.m_nSpare3 = 13;
    t.m_NodeType = NODE_TAB_UPRIGHT;
    t.m_b3D = 1;
    t.m_Fill = PictureFill(L"/fill/\u6f22.png", 0x0A0B0C);
    t.m_bHasForegroundImage = 1;
    t.m_bWatermark = 1;
    t.m_ForegroundImage = tagImagePath(L"/fg/\u03a9.jpg", 1, 2, 3, 4);
    t.m_ForegroundImagePosition = ANN_POS_CENTER;
    // Switch 20 is not among these. The reading test sets it on the reader and expects it to be
    // left alone.
    for (int page : {49, 1, 2, 3, 14, 8, 9, CPreferencesBundle::kLoadedFromChart}) b.m_bPageSwitches[page] = 1;
    b.m_nKind = 19;
    b.m_ReqStartDate = Date(1990);
    b.m_ReqEndDate = Date(1991);
    b.m_EarliestEventDate = Date(-44);
    b.m_LatestEventDate = Date(2030);
    b.m_OptionsTicFont = LogFont({.face = L"Tic", .height = 9});
    b.m_MajorTicColor = 0x111111;
    b.m_bAutoDateRange = 1;
    b.m_Footer.m_Text = L"\u00a9 \u65e5\u672c";
    b.m_Footer.m_Font = LogFont({.face = L"Foot", .weight = 400});
    b.m_Footer.m_TextColor = 0x222222;
    b.m_EventNodeType = NODE_ROUNDED_RECTANGLE;
    b.m_EventPen = CPenStyle(1, 0.25);
    b.m_EventOutlineColor = 0x333333;
    b.m_nEventCaption = 0x33;
    b.m_EventFont = LogFont({.face = L"Ev", .height = 8, .italic = 1});
    b.m_EventTextColor = 0x444444;
    b.m_bGridLines = 1;
    b.m_bBorder = 1;
    b.m_EventFill = PictureFill(L"/ev.png", 0x555555);
    b.m_Annotation.m_Fill = PictureFill(L"/an\u00e9.png", 0x666666);
    b.m_BackgroundFill = PictureFill(L"/bg.png", 0x777777);
    b.m_Annotation.m_Font = LogFont({.face = L"Ann", .height = 20});
    b.m_Annotation.m_TextColor = 0x888888;
    // The last text of the record; its exact bytes are compared at the end of the body.
    b.m_Annotation.m_Text = L"\u03c0 \uac00";
    return b;
  }
};

// The short form of a fill: kind, colours, direction and placement, the path and its offset and length.
void ExpectShortFill(const CFillStyle& back, const CFillStyle& written) {
  // Fade level, bevel and picture width are not compared here, since the short form drops them. A
  // fill written with fade level 224 comes back with the reader's own 0.
  EXPECT_EQ(back.m_nKind, written.m_nKind);
  EXPECT_EQ(back.m_Color1, written.m_Color1);
  EXPECT_EQ(back.m_Color2, written.m_Color2);
  EXPECT_EQ(back.m_Direction, written.m_Direction);
  EXPECT_EQ(back.m_TileMode, written.m_TileMode);
  EXPECT_EQ(back.m_Picture.m_Path, written.m_Picture.m_Path);
  EXPECT_EQ(back.m_Picture.m_nOffset, written.m_Picture.m_nOffset);
  EXPECT_EQ(back.m_Picture.m_nLength, written.m_Picture.m_nLength);
}

// Checks the byte layout first and the values second, so a change of format is caught even when
// writing and reading change together.
TEST_F(BundleJournal, EveryCarriedFieldComesBackAndTheRestKeepTheReadersValues) {
  CPreferencesBundle written = Known();
  const std::string record = Written(written);
  // The body opens with the mode and the title's font; the annotation text, UTF-8, closes it.
  const std::string body = record.substr(kJournalHeadBytes + 8);
  // Mode 2 as four little-endian bytes, then the font height: -13 is FFFFFFF3, stored as F3 FF FF
  // FF. The explicit count of 8 is needed because the literal contains zeros, at which a string
  // built without a length would end.
  EXPECT_EQ(body.substr(0, 8), std::string("\x02\x00\x00\x00\xF3\xFF\xFF\xFF", 8));
  // A four-byte length of 7, then the text: two bytes for the Greek letter, one for the space,
  // three for the Hangul syllable and one terminating zero, 2 + 1 + 3 + 1 = 7. With the length
  // field that makes 11 bytes.
  const std::string annotationText("\x07\x00\x00\x00\xCF\x80 \xEA\xB0\x80\x00", 11);
  // Guards the unsigned subtraction in the next check, which would wrap around on a very short
  // record.
  ASSERT_GT(record.size(), annotationText.size() + 4);
  // Four bytes follow the body at the end of the record, so the text ends that far before the last
  // byte.
  EXPECT_EQ(record.substr(record.size() - 4 - annotationText.size(), annotationText.size()), annotationText);

  CPreferencesBundle back;
  // These four values lie outside the record. They are set to something other than the default
  // before reading, so a reader that reset the whole bundle would be caught.
  back.m_LegendFill.m_Color1 = 0xABCDEF;
  back.m_bPageSwitches[20] = 1;
  back.m_FlagShadow = DIR_TOP;
  back.SetItemValid(3, true);
  ASSERT_TRUE(ReadLast(back));

  EXPECT_EQ(back.m_nMode, written.m_nMode);
  const CPreferencesBundle::AnnotationValues& t = back.m_Title;
  EXPECT_TRUE(t == written.m_Title);
  EXPECT_EQ(t.m_Text, CString(L"\u039a\u03b1\u03bb\u03b7 \u4e2d\u6587"));
  EXPECT_EQ(GetFaceName(t.m_Font), L"\u0391\u03b2");
  EXPECT_EQ(t.m_nSpare1, 11);
  EXPECT_EQ(t.m_nSpare2, 12);
  EXPECT_EQ(t.m_nSpare3, 13);
  // The title's fill is stored in full: picture, fade level and bevel return as written, unlike
  // the three short fills checked further down.
  EXPECT_EQ(t.m_Fill.m_Picture, written.m_Title.m_Fill.m_Picture);
  EXPECT_EQ(t.m_Fill.m_nFadeLevel, 224);
  EXPECT_EQ(t.m_Fill.m_nBevel, 1);
  EXPECT_EQ(t.m_ForegroundImage.m_Path, CString(L"/fg/\u03a9.jpg"));
  for (int page : {49, 1, 2, 3, 14, 8, 9, CPreferencesBundle::kLoadedFromChart})
    EXPECT_EQ(back.m_bPageSwitches[page], 1) << page;
  EXPECT_EQ(back.m_nKind, 19u);
  EXPECT_EQ(back.m_ReqStartDate, written.m_ReqStartDate);
  EXPECT_EQ(back.m_ReqEndDate, written.m_ReqEndDate);
  EXPECT_EQ(back.m_EarliestEventDate, written.m_EarliestEventDate);
  EXPECT_EQ(back.m_LatestEventDate, written.m_LatestEventDate);
  EXPECT_EQ(GetFaceName(back.m_OptionsTicFont), L"Tic");
  EXPECT_EQ(back.m_MajorTicColor, 0x111111u);
  EXPECT_EQ(back.m_bAutoDateRange, 1);
  EXPECT_EQ(back.m_Footer.m_Text, CString(L"\u00a9 \u65e5\u672c"));
  EXPECT_EQ(GetFaceName(back.m_Footer.m_Font), L"Foot");
  EXPECT_EQ(back.m_Footer.m_TextColor, 0x222222u);
  EXPECT_EQ(back.m_EventNodeType, NODE_ROUNDED_RECTANGLE);
  EXPECT_EQ(back.m_EventPen, CPenStyle(1, 0.25));
  EXPECT_EQ(back.m_EventOutlineColor, 0x333333u);
  EXPECT_EQ(back.m_nEventCaption, 0x33u);
  EXPECT_EQ(back.m_EventFont.lfItalic, 1);
  EXPECT_EQ(back.m_EventTextColor, 0x444444u);
  EXPECT_EQ(back.m_bGridLines, 1);
  EXPECT_EQ(back.m_bBorder, 1);
  ExpectShortFill(back.m_EventFill, written.m_EventFill);
  ExpectShortFill(back.m_Annotation.m_Fill, written.m_Annotation.m_Fill);
  ExpectShortFill(back.m_BackgroundFill, written.m_BackgroundFill);
  EXPECT_EQ(back.m_Annotation.m_Fill.m_Picture.m_Path, CString(L"/an\u00e9.png"));
  EXPECT_EQ(GetFaceName(back.m_Annotation.m_Font), L"Ann");
  EXPECT_EQ(back.m_Annotation.m_TextColor, 0x888888u);
  EXPECT_EQ(back.m_Annotation.m_Text, CString(L"\u03c0 \uac00"));

  // Outside the record: the short fills' other fields, the other values, flags and switches.
  EXPECT_EQ(back.m_EventFill.m_nFadeLevel, 0);
  EXPECT_EQ(back.m_EventFill.m_Picture.m_nWidth, 0u);
  EXPECT_EQ(back.m_LegendFill.m_Color1, 0xABCDEFu);
  EXPECT_EQ(back.m_bPageSwitches[20], 1);
  EXPECT_EQ(back.m_FlagShadow, DIR_TOP);
  EXPECT_TRUE(back.IsItemValid(3));
}

// Each cut stores a leading piece of a valid body as a record of its own and expects the bundle to
// refuse it.
TEST_F(BundleJournal, AShortRecordIsRefused) {
  CPreferencesBundle written = Known();
  const std::string record = Written(written);
  // Removes the head and the 8 bytes after it in front, and the 4 closing bytes behind: 8 + 4 = 12
  // besides the head.
  const std::string body = record.substr(kJournalHeadBytes + 8, record.size() - kJournalHeadBytes - 12);
  // A cut of 0 leaves no body, 3 stops inside the four-byte mode, and size - 1 loses just the
  // terminating zero of the last text.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{96}, size_t{200}, body.size() / 2, body.size() - 1}) {
    // The probe writes under the bundle's type, so the reader takes the record for a bundle and
    // meets the short body while reading it.
    journal_test::Probe shortRecord(KcxTypes::KCX_CPreferencesBundle, 7, 1);
    // The lambda refers to the loop's cut, which is fine because jwrite calls for the body within
    // the same pass.
    shortRecord.writeBody = [&] { cKCXobject::journal()->Write(body.data(), 1, cut); };
    ASSERT_TRUE(shortRecord.jwrite(JOURNAL_BEFORE));
    CPreferencesBundle back;
    EXPECT_FALSE(ReadLast(back)) << "cut at " << cut;
  }
  // Closing comes after the loop, which still needs the journal. Without one, jwrite reports
  // failure.
  cKCXobject::jclose();
  EXPECT_FALSE(written.jwrite(JOURNAL_BEFORE)) << "no journal, no record";
}

// The head is damaged after the walk has stepped back onto the record, so only the record's end can
// notice: the replay must stop there rather than apply the record.
TEST_F(BundleJournal, ARecordWhoseEndDoesNotMatchItsHeadIsRefused) {
  CPreferencesBundle written = Known();
  // Taken before the write, this is where the new record's head begins. The later seek back to the
  // head depends on it.
  const int64_t start = Position();
  ASSERT_TRUE(written.jwrite(JOURNAL_BEFORE));
  cKCXobject reader;
  // The walk back has to happen while the head is still intact; the damage is done afterwards.
  ASSERT_TRUE(reader.rewind(nullptr, nullptr));

  Journaling::Journal& journal = *cKCXobject::journal();
  const int64_t at = journal.rawTell();
  ASSERT_EQ(at, start);
  uint32_t length = 0;
  ASSERT_EQ(journal.rawRead(&length, 4, 1), 1u);
  // The record opens with a four-byte length. Making it 4 smaller leaves a believable value that
  // no longer agrees with the end of the record.
  length -= 4;
  // Reading the length moved the position on by four, so it is set back before the new value goes
  // over the old one.
  ASSERT_EQ(journal.rawSeek(start, SEEK_SET), 0);
  ASSERT_EQ(journal.rawWrite(&length, 4, 1), 1u);
  // Returns to where rewind had stopped, so that startRead finds the head as it would in an
  // ordinary replay.
  ASSERT_EQ(journal.rawSeek(at, SEEK_SET), 0);

  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  // The altered head is still accepted here; the mismatch comes out only in jread.
  ASSERT_TRUE(reader.startRead(op, type));
  CPreferencesBundle back;
  // The record was opened through reader, so the bundle takes over from it before it can read the
  // body.
  back.transfer(reader);
  EXPECT_FALSE(back.jread(op));
}

}  // namespace
