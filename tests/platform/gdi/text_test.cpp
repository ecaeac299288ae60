// Text measuring, metrics, face mapping and alignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "platform/gdi/font_cache.h"
#include "platform/gdi/pdf_target.h"
#include "platform/gdi/recording_target.h"
#include "platform/text/encoding.h"
#include "tests/support/log_font.h"

namespace {

using gditest::Canvas;

// Checks how the GDI layer measures and draws text: extents, metrics, face lookup, glyph placement
// and alignment. Most tests describe a font with Font, create a CFont from it, select it into a
// device context and then compare either the returned numbers or the drawn pixels. A negative
// height asks for an em size and a positive one for a cell height, so the sign given to Font
// decides which numbers to expect. The expected values belong to particular font families, so the
// tests need those installed.
LOGFONTW Font(const wchar_t* face, LONG height, LONG weight = FW_NORMAL) {
  return testing_support::LogFont({.face = face, .height = height, .weight = weight, .charSet = DEFAULT_CHARSET});
}

// Puts the previous font back before returning, because the local CFont is destroyed on exit and
// must not stay selected in the caller's dc. The text must be null-terminated, since wcslen
// supplies the count.
CSize Extent(CDC& dc, const LOGFONTW& lf, const wchar_t* text) {
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* old = dc.SelectObject(&font);
  CSize size = dc.GetTextExtent(text, static_cast<int>(wcslen(text)));
  dc.SelectObject(old);
  return size;
}

TEST(TextMeasure, HelloMeasuresTheSameOnEverySurface) {
  const LOGFONTW arial12 = Font(L"Arial", -16);  // 12 points at 96 dpi
  Canvas image;
  CDC pdf, recording;
  pdf.CreateOnTarget(std::make_shared<gdi::PdfTarget>(gditest::OutputPath("hello.pdf"), 8.5, 11, 600));
  recording.CreateOnTarget(std::make_shared<gdi::RecordingTarget>(100, 100));
  // On the 600-dpi page the chart mapping makes one logical unit a screen pixel.
  pdf.SetMapMode(MM_ANISOTROPIC);
  // The anisotropic mode has to be set first, as fixed mapping modes ignore the extents. The font
  // height of 16 becomes 16 * 600 / 96 = 100 device pixels, yet the extent comes back in logical
  // units and so can equal the image's.
  pdf.SetWindowExt(96, 96);
  pdf.SetViewportExt(600, 600);
  const CSize onImage = Extent(image.dc, arial12, L"Hello");
  EXPECT_EQ(onImage, Extent(pdf, arial12, L"Hello"));
  EXPECT_EQ(onImage, Extent(recording, arial12, L"Hello"));
  // The advances of H, e, l, l, o in the face's 2048 units sum to 4667: 36.46 pixels at 16.
  EXPECT_EQ(onImage.cx, 36);
  // The height is that of the whole cell, ascent plus descent, 15 + 3 for this face, whatever
  // letters the text holds.
  EXPECT_EQ(onImage.cy, 18);
}

// In each row the height is ascent plus descent, and the internal leading is the height less the
// em: 18 - 16 = 2. Courier New reaches the same 18 with a different split, 13 + 5, so its baseline
// sits two pixels higher.
TEST(TextMeasure, MetricsFollowTheWindowsRulesPerFace) {
  struct Case {
    const wchar_t* face;
    LONG height, ascent, descent, internal;
  } cases[] = {
      {L"Arial", 18, 15, 3, 2},
      {L"Times New Roman", 18, 15, 3, 2},
      {L"Courier New", 18, 13, 5, 2},
      {L"Tahoma", 18, 15, 3, 2},  // maps to the Arial-compatible face
  };
  for (const Case& k : cases) {
    Canvas c;
    CFont font;
    const LOGFONTW lf = Font(k.face, -16);
    font.CreateFontIndirect(&lf);
    c.dc.SelectObject(&font);
    TEXTMETRICW tm{};
    ASSERT_TRUE(c.dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, k.height) << GetFaceName(lf).c_str();
    EXPECT_EQ(tm.tmAscent, k.ascent);
    EXPECT_EQ(tm.tmDescent, k.descent);
    EXPECT_EQ(tm.tmInternalLeading, k.internal);
  }
}

// Mapped names match in either case, as "arial" shows. Pitch and family decide only when the face
// name is empty. A name that an installed font answers to comes back as the caller spelled it,
// which is why "dejavu serif" stays in lower case.
TEST(TextMeasure, FacesMapToTheirMetricCompatibleFamilies) {
  struct Case {
    const wchar_t* face;
    BYTE pitchAndFamily;
    const char* family;
  } cases[] = {
      {L"arial", 0, "Liberation Sans"},          {L"MS Sans Serif", 0, "Liberation Sans"},
      {L"MS Shell Dlg", 0, "Liberation Sans"},   {L"Helv", 0, "Liberation Sans"},
      {L"Tahoma", 0, "Liberation Sans"},         {L"Times New Roman", 0, "Liberation Serif"},
      {L"Courier New", 0, "Liberation Mono"},    {L"DejaVu Sans", 0, "DejaVu Sans"},
      {L"", FF_ROMAN, "Liberation Serif"},       {L"", FIXED_PITCH, "Liberation Mono"},
      {L"", FF_SWISS, "Liberation Sans"},
      // A face no installed font answers to is drawn as "Arial" is, whatever its pitch and family say.
      {L"Qwzx Nowhere Grotesk", 0, "Liberation Sans"},
      {L"Qwzx Nowhere Roman", FF_ROMAN, "Liberation Sans"},
      {L"dejavu serif", 0, "dejavu serif"},
  };
  for (const Case& k : cases) {
    LOGFONTW lf = Font(k.face, -12);
    lf.lfPitchAndFamily = k.pitchAndFamily;
    EXPECT_EQ(gdi::FontFamilyFor(lf), k.family);
  }
}

TEST(TextMeasure, AMissingFaceDrawsExactlyAsArialAndTimesNewRomanStaysItself) {
  const auto draw = [](const wchar_t* face) {
    Canvas c(240, 40);
    CFont font;
    const LOGFONTW lf = Font(face, -18);
    font.CreateFontIndirect(&lf);
    c.dc.SelectObject(&font);
    c.dc.TextOut(4, 8, L"Hearing on 3/4/2001", 19);
    std::string pixels;
    // Joins the 40 rows into one string, so a single comparison covers the whole picture.
    for (int y = 0; y < 40; ++y) pixels += gditest::Row(*c.target, y, 0, 240);
    return pixels;
  };
  const std::string arial = draw(L"Arial");
  // Without this check two blank pictures would compare equal and the next expectation would prove
  // nothing.
  EXPECT_NE(arial.find('#'), std::string::npos);
  EXPECT_EQ(draw(L"Qwzx Nowhere Grotesk"), arial);
  EXPECT_NE(draw(L"Times New Roman"), arial);
}

TEST(TextMeasure, TheInstalledFacesHoldTheMappedFacesAndFontconfigsFamiliesSorted) {
  const std::vector<std::wstring> faces = gdi::InstalledFaceNames();
  // The binary searches below are valid only on a sorted range, and the order is that of
  // std::wstring's operator<, which is case-sensitive.
  EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
  for (const wchar_t* face : {L"Arial", L"Times New Roman", L"Courier New", L"Tahoma", L"Liberation Sans", L"DejaVu Sans"}) {
    EXPECT_TRUE(std::binary_search(faces.begin(), faces.end(), std::wstring(face))) << text::ToUtf8(face);
  }
  EXPECT_FALSE(std::binary_search(faces.begin(), faces.end(), std::wstring(L"Qwzx Nowhere Grotesk")));
}

// A positive height includes the internal leading, so 18 here and -16 in the other tests reach the
// same Arial cell: 16 + 2 = 18.
TEST(TextMeasure, PositiveHeightIsTheCellHeight) {
  Canvas c;
  CFont cell;
  const LOGFONTW lf = Font(L"Arial", 18);
  cell.CreateFontIndirect(&lf);
  c.dc.SelectObject(&cell);
  TEXTMETRICW tm{};
  c.dc.GetTextMetrics(&tm);
  EXPECT_EQ(tm.tmHeight, 18);
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 16);  // the em that makes an 18-pixel cell
}

TEST(TextMeasure, ExtentsFitAndAgreeWithPlacement) {
  Canvas c(300, 40);
  CFont font;
  const LOGFONTW lf = Font(L"Arial", -16);
  font.CreateFontIndirect(&lf);
  c.dc.SelectObject(&font);
  const std::wstring text = L"Chronology of events";
  std::vector<INT> extents(text.size());
  INT fit = 0;
  CSize size;
  // Gives in fit the number of leading characters that stay within 60 units, and in extents the
  // running width up to and including each character. The checks below also read entries past fit,
  // so the array has to be filled for the whole string.
  ASSERT_TRUE(GetTextExtentExPointW(c.dc, text.c_str(), int(text.size()), 60, &fit, extents.data(), &size));
  // These two bounds protect the indexing that follows: fit - 1 must not be negative, and fit
  // itself must be a valid index.
  ASSERT_GT(fit, 0);
  ASSERT_LT(fit, int(text.size()));
  EXPECT_LE(extents[fit - 1], 60);
  EXPECT_GT(extents[fit], 60);
  EXPECT_EQ(extents.back(), size.cx);
  // The characters that fit, drawn with the measured advances, stay within the extent.
  std::vector<INT> advances(static_cast<size_t>(fit));
  // Turns running widths into single advances: extents of 10, 18 and 25 would give 10, 8 and 7.
  for (int i = 0; i < fit; ++i) advances[i] = extents[i] - (i ? extents[i - 1] : 0);
  c.dc.SetBkMode(TRANSPARENT);
  c.dc.ExtTextOut(10, 5, 0, nullptr, text.c_str(), UINT(fit), advances.data());
  const RECT ink = gditest::InkBox(*c.target);
  EXPECT_GE(ink.left, 10);
  // The text starts at x 10, and one extra pixel is allowed for ink that reaches past the last
  // advance.
  EXPECT_LE(ink.right, 10 + extents[fit - 1] + 1);
}

TEST(TextMeasure, ExplicitAdvancesPlaceEveryCharacter) {
  Canvas c(120, 30);
  CFont font;
  const LOGFONTW lf = Font(L"Courier New", -16);
  font.CreateFontIndirect(&lf);
  c.dc.SelectObject(&font);
  // The face's own advance at this height is about 10 pixels (0.6 of the em), so bars 20 apart can
  // come only from this array.
  const INT advances[] = {20, 20, 20, 20};
  c.dc.ExtTextOut(5, 5, 0, nullptr, L"||||", 4, advances);
  // The bar of each glyph sits at the same offset within its cell, so bars are 20 pixels apart.
  std::vector<int> starts;
  const std::string row = gditest::Row(*c.target, 15, 0, 120);
  // Counts only steps from blank to ink, so a bar several pixels wide is recorded once, at its
  // left edge. The loop starts at 1 because it looks at the left neighbour.
  for (size_t x = 1; x < row.size(); ++x)
    if (row[x] == '#' && row[x - 1] == '.') starts.push_back(int(x));
  ASSERT_EQ(starts.size(), 4u) << row;
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], 20);
}

TEST(TextMeasure, TenThousandCaptionsShareOneRealisedFont) {
  Canvas c(200, 50);
  const LOGFONTW lf = Font(L"Times New Roman", -13);
  // Realises the font once before the count is taken. Every pass of the loop then builds a new
  // CFont from an equal LOGFONTW and must find the one already realised. Comparing with an earlier
  // count, not a fixed number, keeps fonts realised by other tests out of the result.
  Extent(c.dc, lf, L"warm-up");
  const size_t before = gdi::RealizedFontCount();
  for (int i = 0; i < 10000; ++i) {
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = c.dc.SelectObject(&font);
    c.dc.TextOut(0, 0, L"Caption", 7);
    c.dc.SelectObject(old);
  }
  EXPECT_EQ(gdi::RealizedFontCount(), before);
}

TEST(TextAlign, ReferencePointFollowsTheAlignment) {
  struct Case {
    UINT align;
    bool right;  // the ink ends left of x
    bool above;  // the ink lies above y
  } cases[] = {{TA_LEFT | TA_TOP, false, false}, {TA_RIGHT | TA_TOP, true, false},
               {TA_LEFT | TA_BOTTOM, false, true}, {TA_RIGHT | TA_BASELINE, true, true}};
  for (const Case& k : cases) {
    Canvas c(200, 100);
    c.dc.SetTextAlign(k.align);
    c.dc.TextOut(100, 50, L"MX", 2);  // no descenders: the baseline is the ink's bottom
    const RECT ink = gditest::InkBox(*c.target);
    // The comparison with the flag tests both directions: a left-aligned case fails if its ink
    // ends at or before 100, just as a right-aligned one fails if its ink goes beyond.
    EXPECT_EQ(ink.right <= 100, k.right) << k.align;
    EXPECT_EQ(ink.left >= 100, !k.right) << k.align;
    // Allows one pixel below y 50, since with TA_BASELINE the letters stand directly on the
    // reference line.
    EXPECT_EQ(ink.bottom <= 51, k.above) << k.align;
  }
}

TEST(TextAlign, UpdateCpMovesThePositionPastTheText) {
  Canvas c(200, 40);
  c.dc.SetTextAlign(TA_UPDATECP);
  c.dc.MoveTo(10, 5);
  // Under TA_UPDATECP the coordinates passed here are ignored and the text starts at the current
  // position, so x must end at 10 plus the width.
  c.dc.TextOut(0, 0, L"abc", 3);
  EXPECT_EQ(c.dc.GetCurrentPosition().x, 10 + c.dc.GetTextExtent(L"abc", 3).cx);
}

}  // namespace
