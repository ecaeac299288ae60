// What the font, colour and print dialogs open on and what their choices write back.
#include <gtest/gtest.h>

#include "platform/wxui/color_dialog.h"
#include "platform/wxui/font_dialog.h"
#include "platform/wxui/print_dialog.h"
#include "tests/platform/wxui/toolkit.h"
#include "tests/support/log_font.h"

namespace {

using testing_support::LogFont;

// Checks the conversions between the Windows dialog structures and the toolkit's dialog data
// without opening a dialog. One direction builds what a dialog opens on from a LOGFONTW, a
// COLORREF or a PRINTDLG; the other writes a finished choice back into them. The font tests need
// the toolkit running and skip without a display, while the colour and print tests work on plain
// data objects.
TEST(FontDialog, OpensOnTheFontsFaceSizeAndEffects) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  struct Case {
    LOGFONTW font;
    double points;
    int weight;
  } cases[] = {
      {LogFont({.face = L"Arial", .height = -16}), 12, 400},  // 16 px at 96 dpi
      {LogFont({.face = L"Times New Roman", .height = -21, .weight = 700}), 15.75, 700},
      {LogFont({.face = L"Courier New", .height = -13, .italic = true}), 9.75, 400},
  };
  for (const Case& k : cases) {
    const wxFontData data = wxui::FontDataFor(k.font, nullptr, CF_SCREENFONTS);
    const wxFont f = data.GetInitialFont();
    EXPECT_EQ(f.GetFaceName().ToStdWstring(), GetFaceName(k.font));
    // Points are pixels times 72 / 96, so 21 pixels is 15.75 and 13 pixels is 9.75. Rounding to
    // whole points would change the font's height on the way back.
    EXPECT_DOUBLE_EQ(f.GetFractionalPointSize(), k.points) << GetFaceName(k.font);
    EXPECT_EQ(f.GetNumericWeight(), k.weight);
    EXPECT_EQ(f.GetStyle() == wxFONTSTYLE_ITALIC, k.font.lfItalic != 0);
    // CF_SCREENFONTS does not include CF_EFFECTS, so the underline, strikeout and colour controls
    // stay off.
    EXPECT_FALSE(data.GetEnableEffects());
  }
  LOGFONTW marked = LogFont({.face = L"Arial", .height = -16});
  marked.lfUnderline = marked.lfStrikeOut = 1;
  const COLORREF red = RGB(200, 10, 20);
  const wxFontData effects = wxui::FontDataFor(marked, &red, CF_EFFECTS);
  EXPECT_TRUE(effects.GetEnableEffects());
  EXPECT_TRUE(effects.GetInitialFont().GetUnderlined());
  EXPECT_TRUE(effects.GetInitialFont().GetStrikethrough());
  EXPECT_EQ(effects.GetColour(), wxColour(200, 10, 20));
}

// The sign of lfHeight says what is measured: -19 is the em height, 14.25 points at 96 dpi, while
// 19 must also hold the internal leading. That leading depends on the installed face, so the
// result is only bracketed, between three quarters of the em size and the em size itself.
TEST(FontDialog, APositiveHeightIsTheCellSoTheCharactersAreSmaller) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  const double cell = wxui::FontDataFor(LogFont({.face = L"Arial", .height = 19}), nullptr, 0)
                          .GetInitialFont().GetFractionalPointSize();
  const double em = wxui::FontDataFor(LogFont({.face = L"Arial", .height = -19}), nullptr, 0)
                        .GetInitialFont().GetFractionalPointSize();
  EXPECT_LT(cell, em);
  EXPECT_GT(cell, em * 0.75);  // the leading is a few pixels, not a share of the size
}

TEST(FontDialog, TheChoiceBecomesANegativePixelHeightAndKeepsTheOtherFields) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  wxFontData data;
  data.SetChosenFont(wxFont(wxFontInfo(12).FaceName("Courier New").Bold().Italic().Underlined()));
  data.SetColour(wxColour(1, 2, 3));
  LOGFONTW font = LogFont({.face = L"Arial", .height = 30});
  // Character set and quality are not part of what the dialog data chose, so they must survive the
  // call. The width is set to a nonzero value to show that it is reset.
  font.lfCharSet = 2;
  font.lfQuality = 5;
  font.lfWidth = 7;
  COLORREF color = RGB(9, 9, 9);
  wxui::TakeFontChoice(data, font, &color);
  // 12 points times 96 / 72 is 16 pixels, negative because a point size measures the em and not
  // the cell.
  EXPECT_EQ(font.lfHeight, -16);
  EXPECT_EQ(font.lfWidth, 0);  // the face's own aspect: the dialog chose no width
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_TRUE(font.lfItalic);
  EXPECT_TRUE(font.lfUnderline);
  EXPECT_FALSE(font.lfStrikeOut);
  EXPECT_EQ(GetFaceName(font), L"Courier New");
  EXPECT_EQ(font.lfCharSet, 2);
  EXPECT_EQ(font.lfQuality, 5);
  EXPECT_EQ(color, RGB(1, 2, 3));
}

// The caller's colour counts only with CC_RGBINIT; without it the dialog data opens on black even
// though a colour was passed. CC_FULLOPEN separately decides whether the full chooser is shown.
TEST(ColorDialog, OpensOnTheColourOnlyWhenAskedAndGivesTheChoiceBack) {
  struct Case {
    DWORD flags;
    wxColour opens;
    bool full;
  } cases[] = {
      {CC_RGBINIT, wxColour(10, 20, 30), false},
      {CC_RGBINIT | CC_FULLOPEN, wxColour(10, 20, 30), true},
      {0, wxColour(0, 0, 0), false},
  };
  for (const Case& k : cases) {
    const wxColourData data = wxui::ColourDataFor(RGB(10, 20, 30), k.flags);
    EXPECT_EQ(data.GetColour(), k.opens) << k.flags;
    EXPECT_EQ(data.GetChooseFull(), k.full) << k.flags;
  }
  wxColourData chosen;
  chosen.SetColour(wxColour(255, 128, 1));
  EXPECT_EQ(wxui::ColorOfChoice(chosen), RGB(255, 128, 1));
}

TEST(PrintDialog, OpensOnTheRangeAndOptionsOfTheJob) {
  struct Case {
    DWORD flags;
    WORD from, to;
    int opensFrom, opensTo;
    bool allPages, pageNumbers, selection, toFile;
  } cases[] = {
      {PD_ALLPAGES, 0xFFFF, 0xFFFF, 1, 3, true, true, true, true},  // no range yet: the whole document
      {PD_PAGENUMS | PD_NOSELECTION, 2, 3, 2, 3, false, true, false, true},
      {0x14000C, 0xFFFF, 0xFFFF, 1, 3, true, false, false, false},  // the print setup of the printer choice
  };
  // The page limits are 1 to 3 in every case, so a from and to of 0xFFFF opens on 1 to 3, while 2
  // to 3 lies within the limits and is kept.
  for (const Case& k : cases) {
    PRINTDLG pd;
    pd.Flags = k.flags;
    pd.nMinPage = 1;
    pd.nMaxPage = 3;
    pd.nFromPage = k.from;
    pd.nToPage = k.to;
    pd.nCopies = 2;
    const wxPrintDialogData data = wxui::PrintDialogDataFor(pd, wxPrintData());
    EXPECT_EQ(data.GetMinPage(), 1);
    EXPECT_EQ(data.GetMaxPage(), 3);
    EXPECT_EQ(data.GetFromPage(), k.opensFrom) << k.flags;
    EXPECT_EQ(data.GetToPage(), k.opensTo) << k.flags;
    EXPECT_EQ(data.GetAllPages(), k.allPages) << k.flags;
    EXPECT_EQ(data.GetEnablePageNumbers(), k.pageNumbers) << k.flags;
    EXPECT_EQ(data.GetEnableSelection(), k.selection) << k.flags;
    EXPECT_EQ(data.GetEnablePrintToFile(), k.toFile) << k.flags;
    EXPECT_EQ(data.GetNoCopies(), 2);
  }
}

// One PRINTDLG takes both choices in turn, so the second call has to clear the PD_PAGENUMS that
// the first one set. PD_NOSELECTION came from the caller and must pass through both calls.
TEST(PrintDialog, TheChosenRangeAndCopiesComeBack) {
  PRINTDLG pd;
  pd.Flags = PD_NOSELECTION;
  wxPrintDialogData range;
  range.SetAllPages(false);
  range.SetFromPage(2);
  range.SetToPage(5);
  range.SetNoCopies(3);
  wxui::TakePrintChoice(range, pd);
  EXPECT_EQ(pd.Flags, PD_NOSELECTION | PD_PAGENUMS);
  EXPECT_EQ(pd.nFromPage, 2);
  EXPECT_EQ(pd.nToPage, 5);
  EXPECT_EQ(pd.nCopies, 3);
  wxPrintDialogData all;
  all.SetAllPages(true);
  all.SetNoCopies(0);
  wxui::TakePrintChoice(all, pd);
  EXPECT_EQ(pd.Flags, PD_NOSELECTION);  // the earlier range no longer applies
  EXPECT_EQ(pd.nCopies, 1);             // never no copies at all
}

}  // namespace
