// Chart style defaults in the INI file: the keys Save writes, what Load takes back, the version rule,
// the chart bar colours and the wizard key.
#include <gtest/gtest.h>

#include <string>

#include "core/devices/convert_pix.h"
#include "core/engine/kcx_options.h"
#include "platform/io/private_profile.h"
#include "tests/core/engine/kcx_options_sample.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using kcx_options_test::Colour;
using kcx_options_test::FillSample;
using kcx_options_test::Value;

// Checks both directions between a CKcxOptions record and its INI file. Save tests start from the
// sample record and compare the file's text; Load tests put a hand-written file in the scratch
// folder and look the results up through the pools. Load starts from a record that is already
// filled, so a check can tell a value read from the file from one kept and from a built-in
// default. The record is constructed before the library starts but filled only afterwards, in
// SetUp.
class KcxOptionsIni : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    // The base SetUp has to run first, since the sample is entered in the started library's pools.
    FillSample(options);
  }
  std::wstring Ini() const { return folder.Wide("Vuruzudo.INI"); }
  void PutIni(const std::string& text) const { folder.Put("Vuruzudo.INI", text); }
  std::string IniText() const { return folder.Get("Vuruzudo.INI"); }

  testing_support::ScratchFolder folder;
  CKcxOptions options;
};

// The lines joined as the INI layer writes them.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  // The last line gets its CR LF too, so results can be joined, and a search for "KEY=" made this
  // way matches only an empty value.
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST_F(KcxOptionsIni, SaveWritesEveryKeyInItsOrder) {
  ASSERT_EQ(options.Save(Ini().c_str()), 0);
  // Colours are signed decimals: 0xCCFFCC is 13434828 and 0xFFFFFFFF is -1. A font line holds
  // height, face, italic, weight, underline, pitch and family, then colour, so the header's 32 is
  // its lfPitchAndFamily; the character set 2 of the tic font is not written. The pen width is in
  // pixels, 3/96 inch giving 3. The chart bar colours are absent because Save does not write them.
  EXPECT_EQ(IniText(), Lines({"[VERSION]",
                              "INI VERSION=12",
                              "[FONTS]",
                              "HEADER FONT=18,Arial,0,0,0,32,0",
                              "FOOTER FONT=9,Courier New,1,700,0,0,3355443",
                              "BODY FONT=11,Times New Roman,0,0,1,0,1118481",
                              "TIC FONT=7,Tahoma,0,0,0,0,2236962",
                              "[EVENTS]",
                              "FILL COLOR=13434828",
                              "BORDER COLOR=255",
                              "YEARS PER TIC=5",
                              "EVENT_BOX_TYPE=5",
                              "EVENT_PEN_STYLE=2",
                              "EVENT_PEN_WIDTH=3",
                              "EVENT_CAPTION_TYPE=7",
                              "[COLOURS]",
                              "HEADER_BACKGROUND_COLOUR=1193046",
                              "CHART_BACKGROUND_COLOUR=-1",
                              "[GRID]",
                              "SHOW_GRIDLINES=1",
                              "SHOW_BORDERS=1",
                              "[TEXT]",
                              "HEADER_TEXT=Chronology",
                              "FOOTER_TEXT=Confidential",
                              "[ICON]",
                              "ICON_BOX_TYPE=3",
                              "ICON_PEN_STYLE=1",
                              "ICON_BORDER_COLOR=43520"}));
}

// Every key of the record with values other than the sample's.
std::string FullFile(const char* versionLine) {
  // The APP section does not belong to the record. VERSION comes last so that the version line,
  // when there is one, falls under it.
  std::string text = Lines({"[APP]", "SHOW_ALL_COLUMNS=1", "[VERSION]"});
  if (versionLine) text += Lines({versionLine});
  return text + Lines({"[FONTS]",
                       "HEADER FONT=30,Courier New,1,700,1,49,255",
                       "[EVENTS]",
                       "FILL COLOR=65280",
                       "BORDER COLOR=-1",
                       "YEARS PER TIC=25",
                       "EVENT_BOX_TYPE=2",
                       "EVENT_PEN_STYLE=1",
                       "EVENT_PEN_WIDTH=4",
                       "EVENT_CAPTION_TYPE=12",
                       "[COLOURS]",
                       "HEADER_BACKGROUND_COLOUR=8421504",
                       "CHART_BACKGROUND_COLOUR=16777215",
                       "[GRID]",
                       "SHOW_GRIDLINES=0",
                       "SHOW_BORDERS=0",
                       "[TEXT]",
                       "HEADER_TEXT=Case Timeline",
                       "FOOTER_TEXT=Draft",
                       "[ICON]",
                       "ICON_BOX_TYPE=6",
                       "ICON_PEN_STYLE=4",
                       "ICON_BORDER_COLOR=128",
                       "[CHARTBAR]",
                       "FONTCOLOR=1",
                       "LINECOLOR=-1",
                       "FILLCOLOR=3"});
}

// Checks that the four fonts are Arial at heights 18, 8, 10 and 8 in black, which is what Load
// gives whatever the file's font lines say.
void ExpectBuiltInFonts(const CKcxOptions& o) {
  const CPools& pools = *GetPools();
  const std::pair<const CFontID*, LONG> fonts[] = {
      {&o.m_HeaderFont, 18}, {&o.m_FooterFont, 8}, {&o.m_BodyFont, 10}, {&o.m_TicFont, 8}};
  for (auto [id, height] : fonts) {
    LOGFONTW expected = testing_support::LogFont({.face = L"Arial", .height = height});
    expected.lfPitchAndFamily = 32;
    const LOGFONTW font = Value(pools.m_Fonts, *id);
    // Comparing the raw bytes covers the whole structure, including the unused characters after
    // the face name's end.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&font), sizeof font),
              std::string(reinterpret_cast<const char*>(&expected), sizeof expected));
  }
  for (const CColorID* colour : {&o.m_HeaderFontColor, &o.m_FooterFontColor, &o.m_BodyFontColor, &o.m_TicFontColor}) {
    EXPECT_EQ(Colour(*colour), 0u);
  }
}

TEST_F(KcxOptionsIni, UnsetBackgroundsAreSavedEmptyAndLoadKeepsWhatItHas) {
  options.m_HeaderBackgroundFill.Release();
  options.m_ChartBackgroundColor.Release();
  ASSERT_EQ(options.Save(Ini().c_str()), 0);
  // The CR LF right after each equals sign shows that the value is empty, not 0 or -1, which would
  // be real colours.
  EXPECT_NE(IniText().find(Lines({"[COLOURS]", "HEADER_BACKGROUND_COLOUR=", "CHART_BACKGROUND_COLOUR="})),
            std::string::npos);
  ASSERT_EQ(options.Load(Ini().c_str()), 0);
  EXPECT_FALSE(options.m_HeaderBackgroundFill.IsValid());
  EXPECT_FALSE(options.m_ChartBackgroundColor.IsValid());
}

TEST_F(KcxOptionsIni, LoadTakesEveryKeyButTheFontsAndTheIconPen) {
  PutIni(FullFile("INI VERSION=12"));
  ASSERT_EQ(options.Load(Ini().c_str()), 0);
  const CPools& pools = *GetPools();
  // The file asks for Courier New at height 30 in the header, and Load ignores it.
  ExpectBuiltInFonts(options);
  EXPECT_EQ(Colour(options.m_EventFillColor), 0x00FF00u);
  // The text -1 comes back as all 32 bits set, so it is a colour and not an unset member.
  EXPECT_EQ(Colour(options.m_EventBorderColor), 0xFFFFFFFFu);
  EXPECT_EQ(options.m_nYearsPerTic, 25);
  EXPECT_EQ(Value(pools.m_NodeTypes, options.m_EventBoxType), NODE_TYPE(2));
  const CPenStyle pen = Value(pools.m_Pens, options.m_EventPen);
  EXPECT_EQ(pen.m_nStyle, 1u);
  // The file's width of 4 is in pixels and the pen's is in inches, hence the conversion.
  EXPECT_DOUBLE_EQ(pen.m_dWidth, ConvertPix::PixToInch(4.0, nullptr, ConvertPix::AXIS_X));
  EXPECT_EQ(Value(pools.m_Longs, options.m_EventCaptionType), 12);
  const CFillStyle background = Value(pools.m_Fills, options.m_HeaderBackgroundFill);
  EXPECT_EQ(background.m_nKind, CFillStyle::FILL_SOLID);
  EXPECT_EQ(background.m_Color1, 8421504u);
  EXPECT_EQ(Colour(options.m_ChartBackgroundColor), 0xFFFFFFu);
  EXPECT_FALSE(options.m_bShowGridlines);
  EXPECT_FALSE(options.m_bShowBorders);
  EXPECT_EQ(options.m_HeaderText, L"Case Timeline");
  EXPECT_EQ(options.m_FooterText, L"Draft");
  EXPECT_EQ(Value(pools.m_NodeTypes, options.m_IconBoxType), NODE_TYPE(6));
  EXPECT_EQ(Colour(options.m_IconBorderColor), 128u);
  EXPECT_EQ(Value(pools.m_Pens, options.m_IconPen).m_nStyle, 1u);  // ICON_PEN_STYLE is written only
  // Load empties the date range the sample had set, while the flag and the values checked below
  // keep the sample's.
  EXPECT_TRUE(options.m_RangeStart.IsEmpty());
  EXPECT_TRUE(options.m_RangeEnd.IsEmpty());
  EXPECT_EQ(options.m_ChartBarFontColor, 1u);
  EXPECT_EQ(options.m_ChartBarLineColor, 0xFFFFFFFFu);
  EXPECT_EQ(options.m_ChartBarFillColor, 3u);
  EXPECT_FALSE(options.m_bNeedsRewrite);
  // Not kept in the file.
  EXPECT_TRUE(options.m_bDateRangeFlag1 && options.m_bOptionFlag);
  EXPECT_EQ(options.m_nDateRangeValue2, -3);
  EXPECT_EQ(options.m_nOptionValue, 9);
}

TEST_F(KcxOptionsIni, VersionRule) {
  // An old file counts as holding none of the record's keys, and is left as it is: the other
  // sections of the program's INI file (here APP) are not the record's to drop.
  struct Case {
    const char* versionLine;
    bool keysRead;
    bool footerRead;
    bool needsRewrite;
  };
  // Below 9, or with no readable number, none of the keys count. Version 9 gives them all but the
  // footer text, and 10 adds the footer. Only 12, the version Save writes, needs no rewrite.
  const Case cases[] = {
      {nullptr, false, false, true},           {"INI VERSION=", false, false, true},
      {"INI VERSION=8", false, false, true},   {"INI VERSION=nine", false, false, true},
      {"INI VERSION=9", true, false, true},    {"INI VERSION=10", true, true, true},
      {"INI VERSION=11", true, true, true},    {"INI VERSION=12", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.versionLine ? c.versionLine : "no version");
    // A new sample record for each case, so nothing read in an earlier case can pass for a value
    // from this one.
    CKcxOptions read;
    FillSample(read);
    const std::string file = FullFile(c.versionLine);
    PutIni(file);
    ASSERT_EQ(read.Load(Ini().c_str()), 0);
    // Load only raises the rewrite flag; the file stays the same byte for byte, even for old
    // versions.
    EXPECT_EQ(IniText(), file);
    ExpectBuiltInFonts(read);
    // An unread key leaves the sample's 5 in place, and the bar colour and header text below
    // behave alike.
    EXPECT_EQ(read.m_nYearsPerTic, c.keysRead ? 25 : 5);
    EXPECT_EQ(read.m_ChartBarFontColor, c.keysRead ? 1u : 0x010203u);
    EXPECT_EQ(read.m_HeaderText, c.keysRead ? L"Case Timeline" : L"Chronology");
    // The caption type does not keep the sample's 7 when unread: it is set to 4.
    EXPECT_EQ(Value(GetPools()->m_Longs, read.m_EventCaptionType), c.keysRead ? 12 : 4);
    // The footer also gets a default when unread, in place of the sample's "Confidential". Version
    // 9 is the case where the header is read and the footer is not.
    EXPECT_EQ(read.m_FooterText, c.footerRead ? L"Draft" : L"Produced on @TODAY");
    EXPECT_EQ(read.m_bNeedsRewrite, c.needsRewrite);
    EXPECT_TRUE(read.m_RangeStart.IsEmpty());
  }
}

TEST_F(KcxOptionsIni, CaptionTypeFallsBackToFourOnlyWhenMissingOrEmpty) {
  // The record starts with 7, so a 4 is the default and not a kept value. Text that is no number
  // reads as 0, and 20 is taken as it stands.
  const std::pair<const char*, LONG> cases[] = {
      {nullptr, 4}, {"EVENT_CAPTION_TYPE=", 4}, {"EVENT_CAPTION_TYPE=abc", 0}, {"EVENT_CAPTION_TYPE=20", 20}};
  for (auto [line, expected] : cases) {
    SCOPED_TRACE(line ? line : "missing");
    std::string file = Lines({"[VERSION]", "INI VERSION=12", "[EVENTS]"});
    if (line) file += Lines({line});
    PutIni(file);
    ASSERT_EQ(options.Load(Ini().c_str()), 0);
    EXPECT_EQ(Value(GetPools()->m_Longs, options.m_EventCaptionType), expected);
  }
}

TEST_F(KcxOptionsIni, ARecordThatIsNotValidTouchesNeitherTheFileNorItself) {
  const std::string file = FullFile("INI VERSION=12");
  // Each pen is released in turn from a full record, so either one missing is enough to make the
  // record invalid.
  for (CPenStyleID CKcxOptions::*missing : {&CKcxOptions::m_IconPen, &CKcxOptions::m_EventPen}) {
    CKcxOptions broken;
    FillSample(broken);
    (broken.*missing).Release();
    EXPECT_FALSE(broken.IsValid());
    PutIni(file);
    // Both calls return -1 before doing any work. Had Load gone on, the header would now read
    // "Case Timeline" and the years 25.
    EXPECT_EQ(broken.Save(Ini().c_str()), -1);
    EXPECT_EQ(broken.Load(Ini().c_str()), -1);
    EXPECT_EQ(IniText(), file);
    EXPECT_EQ(broken.m_HeaderText, L"Chronology");
    EXPECT_EQ(broken.m_nYearsPerTic, 5);
  }
  CKcxOptions empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_TRUE(options.IsValid());
}

TEST_F(KcxOptionsIni, SavedAndLoadedTheFontsAreTheBuiltInOnesAndThePenWholePixels) {
  options.m_EventPen = GetPools()->m_Pens.Add(CPenStyle(3, 0.03));  // 2.88 screen pixels
  ASSERT_EQ(options.Save(Ini().c_str()), 0);
  CKcxOptions read;
  FillSample(read);
  ASSERT_EQ(read.Load(Ini().c_str()), 0);
  ExpectBuiltInFonts(read);
  const CPenStyle pen = Value(GetPools()->m_Pens, read.m_EventPen);
  EXPECT_EQ(pen.m_nStyle, 3u);
  // The 2.88 pixels are cut to 2 in the file, not rounded to 3, so the pen comes back as 2/96
  // inch. The style 3 and this width both differ from the sample's own pen, which shows that they
  // came from the file.
  EXPECT_DOUBLE_EQ(pen.m_dWidth, 2.0 / 96);
  EXPECT_EQ(read.m_FooterText, L"Confidential");
  EXPECT_FALSE(read.m_bNeedsRewrite);
}

TEST_F(KcxOptionsIni, ChartBarColoursAreWrittenApartAndReadByLoad) {
  ASSERT_EQ(options.Save(Ini().c_str()), 0);
  // Save leaves these three colours out, so this separate call is needed to put them in the file.
  options.WriteChartBarColours(Ini().c_str());
  const std::string text = IniText();
  // 0x010203 is 66051 and 0x040506 is 263430.
  EXPECT_NE(text.find(Lines({"[CHARTBAR]", "FONTCOLOR=66051", "LINECOLOR=-1", "FILLCOLOR=263430"})),
            std::string::npos);
  CKcxOptions read;
  FillSample(read);
  // The sample's bar colours equal those in the file, so they are first set to 7; otherwise the
  // checks below would pass even if Load read nothing.
  read.m_ChartBarFontColor = read.m_ChartBarFillColor = read.m_ChartBarLineColor = 7;
  ASSERT_EQ(read.Load(Ini().c_str()), 0);
  EXPECT_EQ(read.m_ChartBarFontColor, 0x010203u);
  EXPECT_EQ(read.m_ChartBarFillColor, 0x040506u);
  EXPECT_EQ(read.m_ChartBarLineColor, 0xFFFFFFFFu);
}

TEST_F(KcxOptionsIni, ShowWizardKey) {
  // A missing key means show the wizard, but an empty one or text that is no number counts as 0
  // and means do not.
  const std::pair<const char*, bool> reads[] = {
      {nullptr, true}, {"SHOW_WIZARD=", false}, {"SHOW_WIZARD=0", false}, {"SHOW_WIZARD=7", true}, {"SHOW_WIZARD=x", false}};
  for (auto [line, expected] : reads) {
    SCOPED_TRACE(line ? line : "missing");
    std::string file = Lines({"[APP]"});
    if (line) file += Lines({line});
    PutIni(file);
    EXPECT_EQ(CKcxOptions::ReadShowWizard(Ini().c_str()), expected);
  }
  PutIni(Lines({"[APP]", "SHOW_ALL_COLUMNS=1"}));
  CKcxOptions::WriteShowWizard(Ini().c_str(), false);
  // The write keeps the other key of the section and also adds the current version, which this
  // file did not have.
  EXPECT_EQ(IniText(), Lines({"[APP]", "SHOW_ALL_COLUMNS=1", "SHOW_WIZARD=0", "[VERSION]", "INI VERSION=12"}));
  CKcxOptions::WriteShowWizard(Ini().c_str(), true);
  EXPECT_TRUE(CKcxOptions::ReadShowWizard(Ini().c_str()));
}

}  // namespace
