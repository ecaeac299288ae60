// CDeviceText: wrapping with its slant allowance and width snap, line limits, alignment, drawing
// against the clip, function expansion and its undo record.
#include "core/devices/device_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <string>

#include "core/devices/convert_pix.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/pixels.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::FontFields;
using testing_support::LogFont;
using testing_support::StartedLibrary;
using TEXTOUT::CLineDesc;

using testing_support::kPixel;

// Checks how a text box wraps, places, draws, expands and records its text, using canvases whose
// pixels can be read back. Boxes work in inches and the checks in pixels at 96 to the inch, with
// sums of character advances as the yardstick for width. Wrapping hands its lines to a caller's
// array, whereas preparing a rectangle stores lines and bounds in the box, and the drawing tests
// do that before they draw. The journal tests write a box, change it or take another one, and read
// back the record written last, so their order of writes matters.
long Pixels(double inches) { return std::lround(inches * 96); }

// Both constructor flags are on: the first lets the box expand functions in its text, the second
// puts the raw text into its journal record. The box has no lines until something lays it out.
CDeviceText Text(const wchar_t* text, LONG weight = 400, BYTE italic = 0, LONG height = 12) {
  CDeviceText box(true, true);
  const LOGFONTW font = LogFont(FontFields{.face = L"Arial", .height = height, .weight = weight, .italic = italic});
  box.SetFont(&font);
  box.SetText(text);
  return box;
}

// Adds up the advances in pixels, one for each character of the line. The result holds no slant
// allowance, so it can serve as the bare width to compare a laid-out rectangle with.
int Advances(const CLineDesc& line) { return std::accumulate(line.m_Widths.begin(), line.m_Widths.end(), 0); }

class TextLayout : public StartedLibrary {
 protected:
  gditest::Canvas canvas{20, 20};
};

// The allowance steps in at weight 700, not 699, and italic takes the whole last advance. Bold
// italic still gets 4 quarters, not 5, so the two allowances do not add up.
TEST_F(TextLayout, ItalicAndBoldFontsWidenTheTextByTheirLastCharacter) {
  struct Case {
    const char* what;
    LONG weight;
    BYTE italic;
    int share;  // of the last character's advance added, in quarters
  } cases[] = {
      {"regular", 400, 0, 0}, {"weight 699", 699, 0, 0}, {"bold", 700, 0, 1},
      {"black", 900, 0, 1},   {"italic", 400, 1, 4},     {"bold italic", 700, 1, 4},
  };
  for (const Case& c : cases) {
    // The box is laid out into the caller's array while its own stays empty: the allowance follows the
    // lines just laid out. And without an array it is the same.
    for (bool ownArray : {true, false}) {
      const CDeviceText box = Text(L"Wall", c.weight, c.italic);
      ARRAY<CLineDesc> lines;
      // Five inches is 480 pixels, far wider than the word, so the width that comes back is the
      // text's own and not the given one snapped back.
      CTRect<double> rect(0, 0, 5, 1);
      box.WordWrap(&canvas.dc, rect, ownArray ? &lines : nullptr);
      if (ownArray) {
        ASSERT_EQ(lines.Length(), 1) << c.what;
      } else {
        // The call without an array returns no advances to check against, so a second call fetches
        // them. It works on its own rectangle because WordWrap overwrites the one it is given, and
        // the first result is the one under test.
        CTRect<double> again(0, 0, 5, 1);
        box.WordWrap(&canvas.dc, again, &lines);
      }
      ASSERT_EQ(box.GetLines().Length(), 0);
      const int last = lines[0].m_Widths.back();
      // The division comes last and drops the remainder: a last advance of 5 pixels gives 5 * 1 /
      // 4 = 1 for bold and 5 * 4 / 4 = 5 for italic.
      EXPECT_EQ(Pixels(rect.Width()), Advances(lines[0]) + last * c.share / 4) << c.what << (ownArray ? "" : ", no array");
    }
  }
}

TEST_F(TextLayout, AWidthNearTheGivenOneSnapsBackToIt) {
  // The snap is a quarter of the font size: 4 pixels for 12 points, 2.67 for the 8 points assumed
  // without a font.
  struct Case {
    // A quarter of 12 points is 3 points, or 3 / 72 * 96 = 4 pixels, so 3.5 extra is kept and 5.5
    // is not. Without a font it is 2 points or 2.67 pixels, so 3.5 is already too much.
    const char* what;
    bool font;
    double extra;  // pixels the given width exceeds the text's
    bool kept;
  } cases[] = {
      {"12 points, 3.5 wider", true, 3.5, true},   {"12 points, 5.5 wider", true, 5.5, false},
      {"12 points, as wide", true, 0.5, true},     {"no font, 2.5 wider", false, 2.5, true},
      {"no font, 3.5 wider", false, 3.5, false},
  };
  for (const Case& c : cases) {
    CDeviceText box = Text(L"Snap");
    if (!c.font) box.SetFont(nullptr);
    CTRect<double> measure(0, 0, 5, 1);
    ARRAY<CLineDesc> lines;
    box.WordWrap(&canvas.dc, measure, &lines);
    // The font is upright and of regular weight, so the bare advances are the full text width with
    // no allowance to add.
    const double textWidth = Advances(lines[0]) * kPixel;
    CTRect<double> rect(0, 0, textWidth + c.extra * kPixel, 1);
    const CTRect<double> given = rect;
    box.WordWrap(&canvas.dc, rect, &lines);
    EXPECT_NEAR(rect.right, c.kept ? given.right : textWidth, 1e-9) << c.what;
    // The height never snaps: the inch given is replaced by the height of the single line,
    // whichever way the width went.
    EXPECT_NEAR(rect.bottom, lines[0].m_nHeight * kPixel, 1e-9) << c.what;
  }
}

TEST_F(TextLayout, MoreLinesThanTheLimitWidenTheBoxByTheLineCount) {
  struct Case {
    // The text needs five lines at the narrow width. Limits of 0 and 1 never widen the box, 2 and
    // 4 are exceeded and do, and 5 and 6 are enough as they stand.
    int maxLines;
    bool widened;
  } cases[] = {{0, false}, {1, false}, {2, true}, {4, true}, {5, false}, {6, false}};
  for (const Case& c : cases) {
    CDeviceText box = Text(L"aaaa bbbb cccc dddd eeee");
    CTRect<double> word(1, 1, 6, 2);
    ARRAY<CLineDesc> lines;
    box.WordWrap(&canvas.dc, word, &lines);
    // All five words are equally long, so a fifth of the one-line width is one word plus most of a
    // blank. Two more pixels make sure the word fits, while a second word still cannot.
    const CTRect<double> narrow(1, 1, 1 + (Advances(lines[0]) / 5 + 2) * kPixel, 2);  // one word a line
    box.PrepareRect(&canvas.dc, &narrow, c.maxLines);
    if (c.widened) {
      EXPECT_LT(box.GetLines().Length(), 5) << c.maxLines;
      // Five lines at the narrow width make the box about five times as wide, after which the text
      // needs fewer lines. Three times is a loose lower bound, since the box then shrinks to its
      // text.
      EXPECT_GT(box.Width(), 3 * narrow.Width()) << c.maxLines;
    } else {
      EXPECT_EQ(box.GetLines().Length(), 5) << c.maxLines;
      EXPECT_LT(box.Width(), 1.5 * narrow.Width()) << c.maxLines;
    }
    // Widening moves only the right and bottom edges; the top left corner stays where the caller
    // put it.
    EXPECT_DOUBLE_EQ(box.left, 1);
    EXPECT_DOUBLE_EQ(box.top, 1);
  }
}

TEST_F(TextLayout, AnEmptyTextHasNoLinesAndNoSizeUnlessTheWidthSnapsBack) {
  CDeviceText box = Text(L"");
  const CTRect<double> wide(2, 3, 6, 5);
  box.PrepareRect(&canvas.dc, &wide, 1);
  EXPECT_EQ(box.GetLines().Length(), 0);
  EXPECT_EQ(CTRect<double>(box), CTRect<double>(2, 3, 2, 3));
  // One pixel is within the 4 pixel snap of the 12 point font, so the empty text keeps the given
  // width. The height still drops to nothing, as there are no lines.
  const CTRect<double> slim(2, 3, 2 + kPixel, 5);
  box.PrepareRect(&canvas.dc, &slim, 1);
  EXPECT_EQ(CTRect<double>(box), CTRect<double>(2, 3, 2 + kPixel, 3));
  box.PrepareRect(&canvas.dc, nullptr, 1);
  EXPECT_EQ(CTRect<double>(box), CTRect<double>(0, 0, 0, 0));
}

class TextAlignment : public StartedLibrary {};

TEST_F(TextAlignment, TheBitsPlaceTheTextInItsBox) {
  enum Place { kStart, kMiddle, kEnd };
  struct Case {
    // Bit 4 puts the text at the left, 8 at the right, 1 at the top and 2 at the bottom; a
    // direction with neither bit is centred. Bit 16 changes nothing here: 20 acts as 4 and 24 as
    // 8.
    uint32_t alignment;
    Place across, down;
  } cases[] = {
      {0, kMiddle, kMiddle},  {16, kMiddle, kMiddle}, {20, kStart, kMiddle}, {4, kStart, kMiddle},
      {8, kEnd, kMiddle},     {1, kMiddle, kStart},   {2, kMiddle, kEnd},    {5, kStart, kStart},
      {10, kEnd, kEnd},       {24, kEnd, kMiddle},
  };
  // Where the ink's middle lies in a span: its first, middle or last third.
  auto place = [](double inkFrom, double inkTo, double from, double to) {
    // Across the box from 48 to 240 a third is 64 pixels, so a middle below 112 counts as start,
    // below 176 as middle and from there on as end. Down from 24 to 120 the limits are 56 and 88.
    const double middle = (inkFrom + inkTo) / 2, third = (to - from) / 3;
    return middle < from + third ? kStart : middle < to - third ? kMiddle : kEnd;
  };
  for (const Case& c : cases) {
    gditest::Canvas canvas(300, 160);
    CDeviceText box = Text(L"Mid");
    const DIRECTION alignment = static_cast<DIRECTION>(c.alignment);
    box.SetAlignment(&alignment);
    const CTRect<double> rect(0.5, 0.25, 2.5, 1.25);  // pixels (48, 24, 240, 120)
    CTRect<double> laidOut = rect;
    ARRAY<CLineDesc> lines;
    box.WordWrap(&canvas.dc, laidOut, &lines);
    box.PrepareRect(&canvas.dc, &rect, 1);
    box = rect;  // the full box again, so the alignment has room to act
    CRect clip(0, 0, 300, 160);
    box.Draw(&canvas.dc, nullptr, &clip);
    const RECT ink = gditest::InkBox(*canvas.target);
    // Without ink the box is all zeros and its middle would count as start, so a drawing that
    // failed could pass for a left or top alignment.
    ASSERT_GT(ink.right, ink.left) << c.alignment;
    EXPECT_EQ(place(ink.left, ink.right, 48, 240), c.across) << "across, alignment " << c.alignment;
    EXPECT_EQ(place(ink.top, ink.bottom, 24, 120), c.down) << "down, alignment " << c.alignment;
    // The covered part follows the same horizontal rule, 2 pixels larger on each side.
    const CTRect<double> covered = box.GetTextRect();
    EXPECT_NEAR(covered.Width(), laidOut.Width() + 4 * kPixel, 1e-9);
    // The top of the covered part stays 2 pixels above the box for every alignment, bottom ones
    // included: only its horizontal place follows the bits.
    EXPECT_DOUBLE_EQ(covered.top, rect.top - 2 * kPixel);
    EXPECT_EQ(place(covered.left * 96, covered.right * 96, 48, 240), c.across) << "covered, " << c.alignment;
  }
}

class TextDrawing : public StartedLibrary {
 protected:
  // "Page" laid out at (1.5, 1) inches, pixels (144, 96).
  static CDeviceText LaidOut(CDC* dc) {
    CDeviceText box = Text(L"Page");
    const CTRect<double> at(1.5, 1, 3, 1.5);
    box.PrepareRect(dc, &at, 1);
    return box;
  }
};

TEST_F(TextDrawing, TheClipCornerIsTheOriginAndNothingIsDrawnOutsideIt) {
  gditest::Canvas plain(400, 300), shifted(400, 300), outside(400, 300), none(400, 300);
  CDeviceText box = LaidOut(&plain.dc);
  // With the corner at (100, 50), text laid out at (144, 96) lands at (44, 46). The last clip
  // starts at pixel 300, beyond the 3 inches or 288 pixels where the layout rectangle ends, so no
  // ink can reach it.
  CRect whole(0, 0, 400, 300), moved(100, 50, 500, 350), away(300, 200, 400, 300);
  box.Draw(&plain.dc, nullptr, &whole);
  box.Draw(&shifted.dc, nullptr, &moved);
  box.Draw(&outside.dc, nullptr, &away);
  // A null clip means nothing is drawn, not that drawing is unlimited.
  box.Draw(&none.dc, nullptr, nullptr);
  CRect expected = gditest::InkBox(*plain.target);
  ASSERT_GT(expected.right, expected.left);
  expected.OffsetRect(-100, -50);
  EXPECT_EQ(CRect(gditest::InkBox(*shifted.target)), expected);
  EXPECT_EQ(CRect(gditest::InkBox(*outside.target)), CRect(0, 0, 0, 0));
  EXPECT_EQ(CRect(gditest::InkBox(*none.target)), CRect(0, 0, 0, 0));
}

TEST_F(TextDrawing, PreparingSelectsTheLookAndReleasingPutsTheContextBack) {
  gditest::Canvas canvas;
  CDeviceText box = Text(L"x");
  const COLORREF red = RGB(200, 0, 0);
  box.SetColor(&red);
  canvas.dc.SetTextColor(RGB(1, 2, 3));
  // A null token saves the context, selects the look and returns a token; passing that token back
  // restores the context.
  const int token = box.PrepareDC(&canvas.dc, nullptr);
  EXPECT_EQ(canvas.dc.GetTextColor(), red);
  EXPECT_EQ(canvas.dc.GetBkMode(), TRANSPARENT);
  const int unknown = token + 1;
  // A token that was not handed out gives -1 and must leave the saved state alone, or giving back
  // the real one on the next line would fail.
  EXPECT_EQ(box.PrepareDC(&canvas.dc, &unknown), -1);
  EXPECT_EQ(box.PrepareDC(&canvas.dc, &token), token);
  EXPECT_EQ(canvas.dc.GetTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(box.PrepareDC(&canvas.dc, &token), -1);  // given back already

  // Without a pooled colour the context's own stays.
  CDeviceText plain = Text(L"x");
  const int second = plain.PrepareDC(&canvas.dc, nullptr);
  EXPECT_EQ(canvas.dc.GetTextColor(), RGB(1, 2, 3));
  plain.PrepareDC(&canvas.dc, &second);
  const CTSize<double> blank = plain.SpaceSize(&canvas.dc);
  EXPECT_GT(blank.cx, 0);
  EXPECT_GT(blank.cy, blank.cx);
}

// A text is measured on one context and drawn on another: whatever fonts the two were left holding,
// it draws as it does measured and drawn on contexts fresh from creation, within the box it measured.
TEST_F(TextDrawing, WhatTheContextsHoldChangesNeitherTheLayoutNorTheDrawing) {
  enum Held { kFresh, kGuiFont, kLargeItalic };
  // Declared ahead of the canvases that select it, so it is destroyed after them and no context is
  // left holding a deleted font.
  CFont large;
  const LOGFONTW largeItalic = LogFont(FontFields{.face = L"Times New Roman", .height = -30, .italic = 1});
  ASSERT_TRUE(large.CreateFontIndirect(&largeItalic));
  const auto hold = [&large](CDC& dc, Held held) {
    if (held == kGuiFont) dc.SelectStockObject(DEFAULT_GUI_FONT);
    if (held == kLargeItalic) dc.SelectObject(&large);
  };
  // Laid out on a context holding one font, drawn on one holding another; the picture and the box.
  const auto drawn = [&hold](const CDeviceText& look, Held measuredOn, Held drawnOn, CTRect<double>& box) {
    // Each run lays out its own copy, so no lines or bounds carry over from one route to the next.
    CDeviceText text = look;
    const DIRECTION topLeft = DIR_TOP_LEFT;
    text.SetAlignment(&topLeft);
    gditest::Canvas measuring(10, 10);
    hold(measuring.dc, measuredOn);
    const CTRect<double> at(0.25, 0.25, 3, 1);
    text.PrepareRect(&measuring.dc, &at, 1);
    // Takes only the rectangle part of the text box, which PrepareRect has just shrunk to the
    // measured size.
    box = text;
    auto picture = std::make_unique<gditest::Canvas>(320, 120);
    hold(picture->dc, drawnOn);
    CRect whole(0, 0, 320, 120);
    text.Draw(&picture->dc, nullptr, &whole);
    return picture;
  };
  CDeviceText withoutFont(true, true);
  withoutFont.SetText(L"Dorrin Vale: key events");
  const struct {
    const char* name;
    CDeviceText text;
  } looks[] = {{"own font", Text(L"Dorrin Vale: key events")}, {"no font", withoutFont}};
  const struct {
    Held measuredOn, drawnOn;
  } routes[] = {{kGuiFont, kFresh}, {kFresh, kLargeItalic}, {kGuiFont, kLargeItalic}, {kLargeItalic, kLargeItalic}};
  for (const auto& look : looks) {
    CTRect<double> freshBox;
    const auto fresh = drawn(look.text, kFresh, kFresh, freshBox);
    const CRect ink = gditest::InkBox(*fresh->target);
    // Two blank pictures would match pixel for pixel, so the baseline must have ink before the
    // routes are compared with it.
    ASSERT_GT(ink.Width(), 0) << look.name;
    // Nothing the measured box leaves out: the ink lies inside it.
    const CRect measured = ConvertPix::InchToPix(freshBox, nullptr);
    EXPECT_LE(ink.right, measured.right + 1) << look.name;
    EXPECT_LE(ink.bottom, measured.bottom + 1) << look.name;
    for (const auto& route : routes) {
      CTRect<double> box;
      const auto picture = drawn(look.text, route.measuredOn, route.drawnOn, box);
      const std::string where = std::string(look.name) + ", measured on " + std::to_string(route.measuredOn) +
                                ", drawn on " + std::to_string(route.drawnOn);
      EXPECT_EQ(CRect(ConvertPix::InchToPix(box, nullptr)), measured) << where;
      // Each comparison adds 0 or 1, so this counts the differing pixels among all 320 * 120. Even
      // one fails the route.
      int differing = 0;
      for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) differing += picture->target->Pixel(x, y) != fresh->target->Pixel(x, y);
      EXPECT_EQ(differing, 0) << where;
    }
  }
}

class TextContent : public StartedLibrary {};

CString Stamp(const wchar_t*, void*) { return CString(L"15 Dec"); }

TEST_F(TextContent, FunctionsAreExpandedOnlyWhenAskedAndCopiesKeepTheirFlags) {
  // The parser is reached through the class and not through a box, so both boxes know the function
  // and only their flags decide whether it is expanded.
  CDeviceText::FuncParser().AddSzFunction(L"STAMPED", Stamp, nullptr);
  CDeviceText expanding(true, false), literal(false, true);
  expanding.SetText(L"on @STAMPED");
  literal.SetText(L"on @STAMPED");
  EXPECT_EQ(expanding.GetExpandedText(), L"on 15 Dec");
  EXPECT_EQ(expanding.GetText(), L"on @STAMPED");
  EXPECT_EQ(literal.GetExpandedText(), L"on @STAMPED");
  expanding.SetText(L"plain");
  // Comparing addresses shows that text without a function comes back as the very same string
  // object.
  EXPECT_EQ(&expanding.GetExpandedText(), &expanding.GetText());  // shared, not copied

  CDeviceText copy(literal);
  copy.SetText(L"@STAMPED");
  EXPECT_EQ(copy.GetExpandedText(), L"@STAMPED");
  copy = expanding;  // takes the expand flag over
  copy.SetText(L"@STAMPED");
  EXPECT_EQ(copy.GetExpandedText(), L"15 Dec");
}

TEST_F(TextContent, ClearKeepsTheTextAndAlignmentAndDropsTheRest) {
  gditest::Canvas canvas;
  CDeviceText box = Text(L"keep me");
  const DIRECTION right = DIR_RIGHT;
  const COLORREF red = RGB(255, 0, 0);
  box.SetAlignment(&right);
  box.SetColor(&red);
  // Visibility is switched off first so that Clear has something to put back; a box left visible
  // would pass the check below either way.
  const bool hidden = false;
  box.SetIsVisible(&hidden);
  const CTRect<double> wide(0, 0, 4, 1);
  box.PrepareRect(&canvas.dc, &wide, 1);
  ASSERT_EQ(box.GetLines().Length(), 1);
  box.Clear();
  EXPECT_EQ(box.GetLines().Length(), 0);
  EXPECT_EQ(box.GetFont(), nullptr);
  EXPECT_EQ(box.GetColor(), nullptr);
  EXPECT_TRUE(box.GetIsVisible());
  EXPECT_EQ(box.GetText(), L"keep me");
  EXPECT_EQ(*box.GetAlignment(), DIR_RIGHT);
}

class TextJournal : public testing_support::StartedJournalTest {
 protected:
  gditest::Canvas canvas;
};

TEST_F(TextJournal, ARecordReadBackWritesTheSameBytes) {
  CDeviceText box = Text(L"one two three", 700);
  const COLORREF blue = RGB(0, 0, 255);
  const DIRECTION alignment = DIR_BOTTOM_LEFT;
  box.SetColor(&blue);
  box.SetAlignment(&alignment);
  // The rectangle is 0.2 inches or about 19 pixels wide, too narrow for two words side by side, so
  // each word gets a line of its own.
  const CTRect<double> narrow(0.5, 0.5, 0.7, 2);
  box.PrepareRect(&canvas.dc, &narrow, 1);
  ASSERT_EQ(box.GetLines().Length(), 3);
  const std::string record = Written(box);

  // Changed in every part, then read back: the same record again.
  const LOGFONTW other = LogFont(FontFields{.face = L"Courier New", .height = 20});
  box.SetFont(&other);
  box.SetColor(nullptr);
  box.SetText(L"x");
  box.PrepareRect(&canvas.dc, nullptr, 1);
  ASSERT_EQ(box.GetLines().Length(), 1);
  ASSERT_TRUE(ReadLast(box));
  // Writing the box again makes this the last record. Its bytes equal the first one's, so the
  // fresh box below still reads the original state.
  EXPECT_EQ(Written(box), record);

  // A fresh box takes the whole state.
  CDeviceText fresh(true, true);
  ASSERT_TRUE(ReadLast(fresh));
  EXPECT_EQ(fresh.GetText(), L"one two three");
  EXPECT_EQ(fresh.GetFont()->lfWeight, 700);
  EXPECT_EQ(*fresh.GetColor(), blue);
  EXPECT_EQ(*fresh.GetAlignment(), DIR_BOTTOM_LEFT);
  EXPECT_EQ(CTRect<double>(fresh), CTRect<double>(box));
  ASSERT_EQ(fresh.GetLines().Length(), 3);
  // Reading takes no drawing context, so the line starts and character advances must come from the
  // record itself and not from measuring again.
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fresh.GetLines()[i].m_nFirst, box.GetLines()[i].m_nFirst);
    EXPECT_EQ(fresh.GetLines()[i].m_Widths, box.GetLines()[i].m_Widths);
  }
}

// A copy shares the box's wrap: lines read back into the box must not reach the copy.
TEST_F(TextJournal, LinesReadBackChangeTheBoxAloneAndAllAtOnce) {
  CDeviceText box = Text(L"one two three");
  const CTRect<double> narrow(0.5, 0.5, 0.7, 2), wide(0.5, 0.5, 4, 2);
  box.PrepareRect(&canvas.dc, &narrow, 1);
  const CTRect<double> narrowText = box.GetTextRect();
  // Must come before the wide layout: the record has to hold three lines while the box and its
  // copy hold one.
  Written(box);  // the record read back below
  box.PrepareRect(&canvas.dc, &wide, 1);
  const CDeviceText copy(box);
  ASSERT_EQ(copy.GetLines().Length(), 1);
  const CTRect<double> wideText = copy.GetTextRect();

  ASSERT_TRUE(ReadLast(box));
  // The count, the lines and the covered rectangle must all change together. If one kept its value
  // from the wide layout, the box would contradict itself.
  EXPECT_EQ(box.LineCount(), 3);
  EXPECT_EQ(box.GetLines().Length(), 3);
  EXPECT_EQ(box.GetTextRect(), narrowText) << "the widest line read back";
  EXPECT_EQ(copy.LineCount(), 1);
  EXPECT_EQ(copy.GetLines().Length(), 1);
  EXPECT_EQ(copy.GetTextRect(), wideText);
}

TEST_F(TextJournal, TheRawTextIsRecordedOnlyWhenAskedAndExpandedOnReading) {
  CDeviceText::FuncParser().AddSzFunction(L"STAMPED", Stamp, nullptr);
  CDeviceText withText(true, true), withoutText(true, false);
  withText.SetText(L"@STAMPED here");
  withoutText.SetText(L"@STAMPED here");
  const std::string with = Written(withText), without = Written(withoutText);
  EXPECT_NE(with.find(Stored("@STAMPED here")), std::string::npos);
  EXPECT_EQ(without.find("@STAMPED"), std::string::npos);

  // Assignment keeps the target's own choice of recording the text.
  CDeviceText assigned(true, false);
  // The flag for recording the text stays with the target, unlike the expand flag, which
  // assignment takes over from the source.
  assigned = withText;
  EXPECT_EQ(Written(assigned).find("@STAMPED"), std::string::npos);

  CDeviceText reader(true, false);
  reader.SetText(L"kept");
  // The last record is now the one written from the assigned box, which holds no raw text, so the
  // reader's own text must survive.
  ASSERT_TRUE(ReadLast(reader));
  EXPECT_EQ(reader.GetText(), L"kept");  // its record had no text
  CDeviceText expanding(true, true);
  // Written once more so that the last record is one that holds the raw text; the reader then
  // expands it itself, as its first flag asks.
  Written(withText);
  ASSERT_TRUE(ReadLast(expanding));
  EXPECT_EQ(expanding.GetExpandedText(), L"15 Dec here");
}

}  // namespace
