// CFillStyle: its record, copies, comparison and gradients.
#include "core/styles/fill_style.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"

namespace {

using testing_support::LE;

// COLORREF keeps red in its low byte, so as plain numbers kRed < kGreen < kBlue. The ordering
// tests below depend on that.
constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

CFillStyle Solid(COLORREF color) {
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_SOLID;
  fill.m_Color1 = color;
  return fill;
}

CFillStyle Gradient(COLORREF first, COLORREF second, DIRECTION direction) {
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_GRADIENT;
  fill.m_Color1 = first;
  fill.m_Color2 = second;
  fill.m_Direction = direction;
  return fill;
}

// The numbers 16 and 2048 are the offset and length stored with the path. Width and height stay 0
// because the record has no room for them.
CFillStyle Picture(const wchar_t* path, TILE_MODES tile, uint8_t fade) {
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_PICTURE;
  fill.m_Picture = tagImagePath(path, 16, 2048, 0, 0);
  fill.m_TileMode = tile;
  fill.m_nFadeLevel = fade;
  return fill;
}

// Builds the expected bytes by hand, independently of the class. Seven 4-byte fields make 28
// bytes, then come a 4-byte length, the path, its terminator and two single bytes. The length
// counts the terminator, so an empty path is written as 1 and the whole record takes 28 + 4 + 1 +
// 2 = 35 bytes.
std::string FillRecord(int32_t kind, COLORREF c1, COLORREF c2, int32_t direction, int32_t tile, uint32_t offset,
                       uint32_t length, const std::string& ansiPath, uint8_t fade, uint8_t bevel) {
  return LE(kind) + LE(c1) + LE(c2) + LE(direction) + LE(tile) + LE(offset) + LE(length) +
         LE(static_cast<uint32_t>(ansiPath.size() + 1)) + ansiPath + std::string(1, '\0') + LE(fade) + LE(bevel);
}

// An unset colour is 0xFFFFFFFF, not black, and the default tile mode is 12, which is TILE_BOTH.
TEST(FillRecord, DefaultFillIs35BytesAndRoundTrips) {
  const std::string expected = FillRecord(0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 12, 0, 0, "", 0, 0);
  ASSERT_EQ(expected.size(), 35u);
  testing_support::ExpectRecord(CFillStyle(), expected);

  // Starting from a red solid fill shows that Read really replaces the kind and the first colour;
  // a default fill would pass even if nothing were read.
  CFillStyle back = Solid(kRed);
  testing_support::MemoryStream in(expected);
  back.Read(&in);
  EXPECT_EQ(back.m_nKind, 0);
  EXPECT_EQ(back.m_Color1, 0xFFFFFFFFu);
  EXPECT_EQ(back.m_TileMode, TILE_BOTH);
  EXPECT_TRUE(back.m_Picture.m_Path.IsEmpty());
}

TEST(FillRecord, EveryKindWritesEveryFieldInTheAnsiCodePage) {
  // The accented letter is one byte, 0xE9, in the Windows-1252 code page, so this 16-character
  // path gives a stored length of 17 with its terminator. A different ANSI code page could change
  // these bytes.
  CFillStyle fill = Picture(L"C:\\pics\\caf\u00e9.png", TILE_SHRINK_ASPECT, 200);
  fill.m_nBevel = 1;
  testing_support::ExpectRecord(fill, FillRecord(3, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0x20, 16, 2048,
                                                 "C:\\pics\\caf\xe9.png", 200, 1));
  // A gradient still writes the picture fields, with their default values, so the layout does not
  // depend on the kind.
  testing_support::ExpectRecord(Gradient(kRed, kBlue, DIR_BOTTOM_RIGHT),
                                FillRecord(2, kRed, kBlue, 10, 12, 0, 0, "", 0, 0));
}

// The record carries the picture's offset and length but not its width and height. Read must
// therefore leave 640 x 480 alone, and code that reuses a fill object keeps the old size until it
// sets a new one.
TEST(FillRecord, ReadKeepsThePicturesUnstoredSize) {
  CFillStyle fill;
  fill.m_Picture.m_nWidth = 640;
  fill.m_Picture.m_nHeight = 480;
  testing_support::MemoryStream in(FillRecord(3, 0, 0, 0, 2, 1, 2, "a.png", 0, 0));
  fill.Read(&in);
  EXPECT_EQ(fill.m_Picture, tagImagePath(L"a.png", 1, 2, 640, 480));
}

// The target differs from the record in every stored field, so a read that assigned fields as it
// went and then ran out of bytes would be noticed.
TEST(FillRecord, CutShortThrowsAndLeavesTheFillUnchanged) {
  CFillStyle target = Picture(L"old.png", TILE_CENTER, 9);
  target.m_nBevel = 1;
  testing_support::ExpectCutShortFails(FillRecord(2, kRed, kBlue, 1, 12, 0, 0, "new.png", 0, 0), target);
}

// Copying resets the fields that the source's kind does not use, so leftovers from an earlier kind
// are not passed on. Assignment is checked with the solid fill, the copy constructor with the
// other two.
TEST(FillCopy, CopiesOnlyWhatTheKindUses) {
  CFillStyle solid = Solid(kRed);
  solid.m_Color2 = kBlue;
  solid.m_Direction = DIR_TOP;
  solid.m_Picture.m_Path = L"stale.png";
  CFillStyle copy;
  copy = solid;
  EXPECT_EQ(copy.m_Color1, kRed);
  EXPECT_EQ(copy.m_Color2, 0xFFFFFFFFu);
  EXPECT_EQ(copy.m_Direction, DIR_NONE);
  EXPECT_TRUE(copy.m_Picture.m_Path.IsEmpty());

  CFillStyle picture = Picture(L"p.png", TILE_CENTER, 7);
  picture.m_Color1 = kGreen;
  const CFillStyle pictureCopy(picture);
  EXPECT_EQ(pictureCopy.m_Color1, 0xFFFFFFFFu);
  EXPECT_EQ(pictureCopy.m_Picture.m_Path, L"p.png");
  EXPECT_EQ(pictureCopy.m_TileMode, TILE_CENTER);
  EXPECT_EQ(pictureCopy.m_nFadeLevel, 7);

  // An unknown kind has no content to copy: the kind number and the bevel survive, while the red
  // first colour falls back to 0xFFFFFFFF.
  CFillStyle odd;
  odd.m_nKind = 9;
  odd.m_Color1 = kRed;
  odd.m_nBevel = 1;
  const CFillStyle oddCopy(odd);
  EXPECT_EQ(oddCopy.m_nKind, 9);
  EXPECT_EQ(oddCopy.m_nBevel, 1);
  EXPECT_EQ(oddCopy.m_Color1, 0xFFFFFFFFu);
}

CFillStyle WithBevel(CFillStyle fill) {
  fill.m_nBevel = 1;
  return fill;
}

CFillStyle WithColor2(CFillStyle fill, COLORREF color) {
  fill.m_Color2 = color;
  return fill;
}

// Gradients are equal when they normalise to the same fill: blue to red from DIR_BOTTOM becomes
// red to blue from DIR_TOP. DIR_CENTRE and DIR_EDGE are not folded together, so they stay
// different even with their colours swapped.
TEST(FillComparison, EqualityFollowsTheKind) {
  CFillStyle noneWithJunk;
  noneWithJunk.m_Color1 = kRed;
  noneWithJunk.m_Picture.m_Path = L"x.png";
  struct Case {
    const char* name;
    CFillStyle a, b;
    bool equal;
  } cases[] = {
      {"kind 0 ignores the rest", CFillStyle(), noneWithJunk, true},
      {"bevel counts for kind 0", CFillStyle(), WithBevel(CFillStyle()), false},
      {"solid ignores colour 2", WithColor2(Solid(kRed), kBlue), WithColor2(Solid(kRed), kGreen), true},
      {"solid colours differ", Solid(kRed), Solid(kBlue), false},
      {"mirrored gradients", Gradient(kRed, kBlue, DIR_TOP), Gradient(kBlue, kRed, DIR_BOTTOM), true},
      {"mirrored diagonal", Gradient(kRed, kBlue, DIR_TOP_LEFT), Gradient(kBlue, kRed, DIR_BOTTOM_RIGHT), true},
      {"centre and edge are not mirrors", Gradient(kRed, kBlue, DIR_CENTRE), Gradient(kBlue, kRed, DIR_EDGE), false},
      {"gradient directions differ", Gradient(kRed, kBlue, DIR_TOP), Gradient(kRed, kBlue, DIR_LEFT), false},
      {"pictures equal", Picture(L"a.png", TILE_CENTER, 0), Picture(L"a.png", TILE_CENTER, 0), true},
      {"picture paths differ in case", Picture(L"a.png", TILE_CENTER, 0), Picture(L"A.png", TILE_CENTER, 0), false},
      {"picture tile modes differ", Picture(L"a.png", TILE_CENTER, 0), Picture(L"a.png", TILE_BOTH, 0), false},
      {"picture fades differ", Picture(L"a.png", TILE_CENTER, 0), Picture(L"a.png", TILE_CENTER, 1), false},
      {"kinds differ", Solid(kRed), Gradient(kRed, kRed, DIR_NONE), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
    // A full order: exactly one of <, == and > holds, and the mirror agrees.
    EXPECT_EQ((c.a < c.b) + (c.a == c.b) + (c.a > c.b), 1);
    EXPECT_EQ(c.a < c.b, c.b > c.a);
    EXPECT_EQ(c.a <= c.b, !(c.a > c.b));
  }
}

TEST(FillComparison, OrderRunsKindBevelThenContent) {
  // The largest solid colour still sorts below a black gradient, because the kind is compared
  // first.
  EXPECT_LT(Solid(0xFFFFFF), Gradient(0, 0, DIR_NONE));
  EXPECT_LT(WithBevel(CFillStyle()), Solid(0));  // the kind decides before the bevel
  // Blue is the larger number, yet it sorts first here, since the bevel is compared before the
  // colour.
  EXPECT_LT(Solid(kBlue), WithBevel(Solid(kRed)));
  EXPECT_LT(Solid(kRed), Solid(kBlue));
  EXPECT_LT(Picture(L"z.png", TILE_CENTER, 0), Picture(L"a.png", TILE_VERTICAL, 0));  // tile before path
}

// Four directions fold onto their opposites: bottom, right, top right and bottom right. Folding
// must swap the colours as well, or the normalised fill would describe a reversed gradient.
TEST(FillGradient, NormalisingFoldsEachMirrorOntoItsPartner) {
  const struct {
    DIRECTION in, out;
    bool swapped;
  } cases[] = {
      {DIR_NONE, DIR_NONE, false},   {DIR_TOP, DIR_TOP, false},
      {DIR_BOTTOM, DIR_TOP, true},   {DIR_LEFT, DIR_LEFT, false},
      {DIR_RIGHT, DIR_LEFT, true},   {DIR_TOP_LEFT, DIR_TOP_LEFT, false},
      {DIR_BOTTOM_LEFT, DIR_BOTTOM_LEFT, false}, {DIR_TOP_RIGHT, DIR_BOTTOM_LEFT, true},
      {DIR_BOTTOM_RIGHT, DIR_TOP_LEFT, true},    {DIR_CENTRE, DIR_CENTRE, false},
      {DIR_EDGE, DIR_EDGE, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const CFillStyle normal = CFillStyle::NormalizeGradient(Gradient(kRed, kBlue, c.in));
    EXPECT_EQ(normal.m_Direction, c.out);
    EXPECT_EQ(normal.m_Color1, c.swapped ? kBlue : kRed);
    EXPECT_EQ(normal.m_Color2, c.swapped ? kRed : kBlue);
  }
}

// The result is the sign of the first difference. Once normalised, the first pair is identical and
// gives 0; the second is decided by the first colour, the third by the second colour (green above
// red), the fourth by the direction, and the last by the kind before any colour is looked at.
TEST(FillGradient, CompareGradientDecidesByKindThenNormalisedColours) {
  EXPECT_EQ(Gradient(kRed, kBlue, DIR_BOTTOM).CompareGradient(Gradient(kBlue, kRed, DIR_TOP)), 0);
  EXPECT_EQ(Gradient(kRed, kBlue, DIR_TOP).CompareGradient(Gradient(kBlue, kRed, DIR_TOP)), -1);
  EXPECT_EQ(Gradient(kRed, kGreen, DIR_TOP).CompareGradient(Gradient(kRed, kRed, DIR_TOP)), 1);
  EXPECT_EQ(Gradient(kRed, kBlue, DIR_LEFT).CompareGradient(Gradient(kRed, kBlue, DIR_TOP)), 1);
  EXPECT_EQ(Solid(kRed).CompareGradient(Gradient(kRed, kBlue, DIR_TOP)), -1);
}

}  // namespace
