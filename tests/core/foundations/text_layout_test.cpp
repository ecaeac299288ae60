// Text layout: breaking, fitting, drawing, alignment and clipping.
#include "core/foundations/text_layout.h"

#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text_layout_canvas.h"

namespace {

using layout_test::Canvas;
using TEXTOUT::CLineDesc;

std::vector<std::wstring> Texts(const std::wstring& text, ARRAY<CLineDesc>& lines) {
  std::vector<std::wstring> out;
  for (int32_t i = 0; i < lines.Length(); ++i)
    out.push_back(text.substr(static_cast<size_t>(lines[i].m_nFirst),
                              static_cast<size_t>(lines[i].m_nLast - lines[i].m_nFirst + 1)));
  return out;
}

struct BreakCase {
  const char* name;
  std::wstring text;
  std::function<int(Canvas&)> width;
  bool wrap;
  std::vector<std::wstring> lines;
  std::function<int(Canvas&)> laidOutWidth;  // right - left afterwards
};

TEST(TextBreaking, BreaksAtSpacesHyphensAndLineBreaksAndSizesTheRectangle) {
  auto fixed = [](int w) { return [w](Canvas&) { return w; }; };
  auto extent = [](std::wstring s, int plus = 0) { return [s, plus](Canvas& c) { return c.Extent(s) + plus; }; };
  const std::vector<BreakCase> cases = {
      {"three words on one line", L"one two three", fixed(1000), true, {L"one two three"}, extent(L"one two three")},
      {"two words a little too wide", L"abcd efgh", extent(L"abcd efgh", -1), true, {L"abcd", L"efgh"},
       extent(L"abcd")},
      {"line feed", L"ab\ncd", fixed(1000), true, {L"ab", L"cd"}, extent(L"ab")},
      {"carriage return and line feed", L"ab\r\ncd", fixed(1000), true, {L"ab", L"cd"}, extent(L"ab")},
      {"hyphen", L"well-known", extent(L"well-", 1), true, {L"well-", L"known"}, extent(L"known")},
      {"only spaces", L"     ", fixed(100), true, {}, fixed(0)},
      {"empty", L"", fixed(100), true, {}, fixed(0)},
      {"a word wider than the line", L"a verylongword b", extent(L"very"), true, {L"a", L"verylongword", L"b"},
       extent(L"verylongword")},
      {"no wrap keeps the first line", L"first line\nsecond", fixed(10), false, {L"first line"},
       extent(L"first line")},
      {"no wrap of a spaced text", L"a b c d e f g", fixed(5), false, {L"a b c d e f g"}, extent(L"a b c d e f g")},
  };
  for (const auto& c : cases) {
    Canvas canvas;
    ARRAY<CLineDesc> lines;
    CRect rect(10, 20, 10 + c.width(canvas), 500);
    const int count = TEXTOUT::BreakTextIntoLines(&canvas.dc, c.text.c_str(), static_cast<int>(c.text.size()), rect,
                                                  c.wrap, &lines);
    EXPECT_EQ(count, static_cast<int>(c.lines.size())) << c.name;
    EXPECT_EQ(Texts(c.text, lines), c.lines) << c.name;
    EXPECT_EQ(rect.left, 10) << c.name;
    EXPECT_EQ(rect.Width(), c.laidOutWidth(canvas)) << c.name;
    EXPECT_EQ(rect.Height(), count * canvas.Height()) << c.name;
    for (int32_t i = 0; i < lines.Length(); ++i) {
      EXPECT_EQ(lines[i].GetWidth(), canvas.Extent(Texts(c.text, lines)[i])) << c.name << " line " << i;
      EXPECT_EQ(lines[i].m_nResolution, 96) << c.name;
    }
  }
}

TEST(TextBreaking, AgreesWithTheLiteralRulesOnSmallTexts) {
  Canvas canvas;
  std::mt19937 random(20261215);
  const std::wstring alphabet = L"aaWWimm  ,-;/\n\r";
  for (int round = 0; round < 400; ++round) {
    std::wstring text(random() % 30, L' ');
    for (wchar_t& ch : text) ch = alphabet[random() % alphabet.size()];
    const int width = static_cast<int>(random() % 160);
    const bool wrap = round % 3 != 0;
    const layout_test::NaiveLayout expected = layout_test::NaiveBreak(canvas.dc, text, RECT{5, 5, 5 + width, 5}, wrap);
    CRect rect(5, 5, 5 + width, 5);
    ARRAY<CLineDesc> lines;
    const int count =
        TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), static_cast<int>(text.size()), rect, wrap, &lines);
    std::vector<std::pair<int, int>> got;
    for (int32_t i = 0; i < lines.Length(); ++i) got.push_back({lines[i].m_nFirst, lines[i].m_nLast});
    const std::string where = "round " + std::to_string(round) + " width " + std::to_string(width);
    ASSERT_EQ(count, expected.count) << where;
    ASSERT_EQ(got, expected.lines) << where;
    ASSERT_EQ(rect.right, expected.rect.right) << where;
    ASSERT_EQ(rect.bottom, expected.rect.bottom) << where;
  }
}

// Lines laid out for one width are handed to narrower boxes down to the narrowest width they answer:
// each such width must break the text afresh into exactly those lines. The texts mix pairs the face
// kerns (AV, To, Wa, LT, y.), break characters and runs of blanks before a break, line breaks, trailing
// blanks and words too long for the width.
TEST(TextBreaking, NarrowerWidthsFromTheNarrowestLaidOutGiveTheSameLines) {
  Canvas canvas;
  std::mt19937 random(20261216);
  const std::vector<std::wstring> pieces = {L"AV",  L"To", L"Wa", L"LT", L"y.", L"r,", L"ee", L"i",  L"m",
                                            L"W",   L" ",  L"  ", L"-",  L"/",  L";",  L"\n", L"?",
                                            L"supercalifragilistic"};
  struct Wrap {
    int count;
    CRect rect;
    std::vector<std::vector<int32_t>> lines;  // first, last, width, height, then the advances
  };
  auto wrapAt = [&](const std::wstring& text, int width) {
    Wrap wrap{0, CRect(3, 4, 3 + width, 4), {}};
    ARRAY<CLineDesc> lines;
    wrap.count =
        TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), static_cast<int>(text.size()), wrap.rect, true, &lines);
    for (int32_t i = 0; i < lines.Length(); ++i) {
      std::vector<int32_t> numbers = {lines[i].m_nFirst, lines[i].m_nLast, lines[i].m_nWidth, lines[i].m_nHeight};
      numbers.insert(numbers.end(), lines[i].m_Widths.begin(), lines[i].m_Widths.end());
      wrap.lines.push_back(numbers);
    }
    return std::pair{wrap, lines};
  };
  int narrowed = 0, rounds = 0;
  for (; rounds < 600; ++rounds) {
    std::wstring text;
    for (int n = static_cast<int>(random() % 14); n > 0; --n) text += pieces[random() % (pieces.size() - (rounds % 4 ? 1 : 0))];
    const int width = 20 + static_cast<int>(random() % 220);
    const auto [wide, lines] = wrapAt(text, width);
    if (wide.rect.Width() > width) continue;  // widened: not handed on
    const int narrowest =
        TEXTOUT::NarrowestWidthForSameLines(&canvas.dc, text.c_str(), static_cast<int>(text.size()), lines);
    if (narrowest > width) continue;
    if (narrowest < width) ++narrowed;
    const int between = narrowest + static_cast<int>(random() % static_cast<unsigned>(width - narrowest + 1));
    for (const int narrower : {narrowest, narrowest + 1, between, width - 1}) {
      if (narrower < narrowest || narrower > width) continue;
      const Wrap fresh = wrapAt(text, narrower).first;
      const std::string where = "round " + std::to_string(rounds) + " from " + std::to_string(width) + " to " +
                                std::to_string(narrower) + " text \"" + std::string(text.begin(), text.end()) + "\"";
      ASSERT_EQ(fresh.count, wide.count) << where;
      ASSERT_EQ(fresh.lines, wide.lines) << where;
      ASSERT_EQ(fresh.rect.right, wide.rect.right) << where;
      ASSERT_EQ(fresh.rect.bottom, wide.rect.bottom) << where;
    }
  }
  // Most lines are handed on: a rule that hardly ever did would prove little.
  EXPECT_GT(narrowed, rounds / 3);
}

// Only lines whose advances are the measuring context's own, and only lines whose breaks the scan finds
// again, are handed on: a word cut between two characters, a line measured on another output context.
TEST(TextBreaking, NoNarrowestWidthForCutWordsOrAnotherOutputContext) {
  Canvas canvas;
  const std::wstring cut = L"abcdefghijklmnop qr";
  CRect rect(0, 0, 30, 0);
  ARRAY<CLineDesc> lines;
  TEXTOUT::BreakTextIntoLines(&canvas.dc, cut.c_str(), static_cast<int>(cut.size()), rect, true, &lines);
  ASSERT_GT(lines.Length(), 0);
  // The word, widened to, is no longer cut; lines cut by hand stand for one cut where it overflowed.
  lines[0].m_nLast = 4;
  lines[0].m_Widths.resize(5);
  lines[0].m_nWidth = std::accumulate(lines[0].m_Widths.begin(), lines[0].m_Widths.end(), 0);
  EXPECT_EQ(TEXTOUT::NarrowestWidthForSameLines(&canvas.dc, cut.c_str(), static_cast<int>(cut.size()), lines),
            std::numeric_limits<int>::max());

  const std::wstring words = L"two words";
  CRect wide(0, 0, 500, 0);
  TEXTOUT::BreakTextIntoLines(&canvas.dc, words.c_str(), static_cast<int>(words.size()), wide, true, &lines);
  const int n = static_cast<int>(words.size());
  EXPECT_LT(TEXTOUT::NarrowestWidthForSameLines(&canvas.dc, words.c_str(), n, lines), 500);
  Canvas printer;
  CDC previewing;  // drawing on one picture, measuring on another, as a print preview does
  previewing.SetOutputDC(printer.dc.m_hDC);
  previewing.SetAttribDC(canvas.dc.m_hDC);
  EXPECT_EQ(TEXTOUT::NarrowestWidthForSameLines(&previewing, words.c_str(), n, lines),
            std::numeric_limits<int>::max());
}

TEST(TextBreaking, LongTextsWithoutABreakLayOutAndReturn) {
  Canvas canvas;
  std::wstring text(100000, L'x');
  for (bool wrap : {true, false}) {
    CRect rect(0, 0, 200, 0);
    ARRAY<CLineDesc> lines;
    ASSERT_EQ(TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), static_cast<int>(text.size()), rect, wrap, &lines),
              1)
        << wrap;
    EXPECT_EQ(lines[0].m_nFirst, 0);
    EXPECT_EQ(lines[0].m_nLast, 99999);
    EXPECT_EQ(rect.Width(), canvas.Extent(text)) << wrap;
    EXPECT_EQ(lines[0].GetWidth(), rect.Width()) << wrap;
  }
  // Past the first 8192 characters the layout goes on: the line break far into the text ends the line.
  text[9000] = L'\n';
  CRect rect(0, 0, 200, 0);
  ARRAY<CLineDesc> lines;
  TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), static_cast<int>(text.size()), rect, false, &lines);
  ASSERT_EQ(lines.Length(), 1);
  EXPECT_EQ(lines[0].m_nLast, 8999);
}

TEST(TextBreaking, MeasuresAtOneToOneAndGivesTheZoomBack) {
  const std::wstring text = L"Hearing on the motion to compel";
  Canvas plain, zoomed;
  zoomed.dc.SetMapMode(MM_ANISOTROPIC);
  zoomed.dc.SetWindowExt(1, 1);
  zoomed.dc.SetViewportExt(2, 2);
  ARRAY<CLineDesc> plainLines, zoomedLines;
  CRect plainRect(0, 0, 120, 0), zoomedRect(0, 0, 120, 0);
  const int n = static_cast<int>(text.size());
  TEXTOUT::BreakTextIntoLines(&plain.dc, text.c_str(), n, plainRect, true, &plainLines);
  TEXTOUT::BreakTextIntoLines(&zoomed.dc, text.c_str(), n, zoomedRect, true, &zoomedLines);
  EXPECT_EQ(zoomedRect, plainRect);
  ASSERT_EQ(zoomedLines.Length(), plainLines.Length());
  for (int32_t i = 0; i < plainLines.Length(); ++i) EXPECT_EQ(zoomedLines[i].m_Widths, plainLines[i].m_Widths);
  EXPECT_EQ(zoomed.dc.GetViewportExt(), CSize(2, 2));
}

TEST(TextFitting, AnswersTheNextLineOrMinusTheWhitespaceSkipped) {
  Canvas canvas;
  const std::wstring text = L"  ab cd   ";
  int start = 0;
  SIZE size{};
  // All of the rest fits: the line runs to the end, trailing spaces included.
  EXPECT_EQ(TEXTOUT::FitTextToWidth(&canvas.dc, text.c_str(), 10, start, 1000, &size, false), 8);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(size.cx, canvas.Extent(L"ab cd   "));
  start = 0;
  EXPECT_EQ(TEXTOUT::FitTextToWidth(&canvas.dc, text.c_str(), 10, start, canvas.Extent(L"ab c"), &size, false), 2);
  EXPECT_EQ(size.cx, canvas.Extent(L"ab"));
  start = 7;
  EXPECT_EQ(TEXTOUT::FitTextToWidth(&canvas.dc, text.c_str(), 10, start, 1000, &size, false), -3);
  EXPECT_EQ(start, 7);
  EXPECT_EQ(size.cx, 0);
  // A word longer than the extent: one character more than fits, or (exclusive) what fits.
  const std::wstring word = L"abcdef";
  const int three = canvas.Extent(L"abc");
  start = 0;
  EXPECT_EQ(TEXTOUT::FitTextToWidth(&canvas.dc, word.c_str(), 6, start, three, &size, false), 4);
  start = 0;
  EXPECT_EQ(TEXTOUT::FitTextToWidth(&canvas.dc, word.c_str(), 6, start, three, &size, true), 3);
}

struct AlignCase {
  UINT flags;
  const char* name;
  int x;  // 0 left, 1 centre, 2 right
  int y;  // 0 top, 1 centre, 2 bottom
};

TEST(TextDrawing, PlacesLinesByTheAlignmentBits) {
  const std::vector<AlignCase> cases = {
      {TEXTOUT::kAlignLeft | TEXTOUT::kAlignTop, "left top", 0, 0},
      {TEXTOUT::kAlignRight | TEXTOUT::kAlignBottom, "right bottom", 2, 2},
      {16, "centred", 1, 1},
      {TEXTOUT::kAlignLeft, "left, vertically centred", 0, 1},
      {TEXTOUT::kAlignRight | TEXTOUT::kAlignTop, "right top", 2, 0},
  };
  const std::wstring text = L"IIII";
  for (const auto& c : cases) {
    Canvas canvas(400, 200);
    ARRAY<CLineDesc> lines;
    CRect laid(0, 0, 1000, 0);
    TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), 4, laid, true, &lines);
    const int w = lines[0].GetWidth(), h = lines[0].GetHeight();
    const CRect box(50, 20, 350, 180);
    TEXTOUT::DrawTextLines(&canvas.dc, text.c_str(), &box, nullptr, c.flags, &lines);
    const int left = c.x == 0 ? 50 : c.x == 1 ? 50 + (300 - w) / 2 : 350 - w;
    const int top = c.y == 0 ? 20 : c.y == 1 ? 20 + (160 - h) / 2 : 180 - h;
    const auto [inkLeft, inkRight] = canvas.InkColumns(0, 200);
    const auto [inkTop, inkBottom] = canvas.InkRows();
    // "I" has a side bearing of a pixel or two and no descender.
    EXPECT_GE(inkLeft, left) << c.name;
    EXPECT_LE(inkLeft, left + 3) << c.name;
    EXPECT_LE(inkRight, left + w) << c.name;
    EXPECT_GE(inkRight, left + w - 4) << c.name;
    EXPECT_GE(inkTop, top) << c.name;
    EXPECT_LE(inkBottom, top + h) << c.name;
    EXPECT_LE(inkTop, top + h / 2) << c.name;
  }
}

TEST(TextDrawing, EachLineIsCentredOnItsOwn) {
  Canvas canvas(400, 200);
  const std::wstring text = L"II\nIIIIIIII";
  ARRAY<CLineDesc> lines;
  CRect laid(0, 0, 1000, 0);
  const int n = static_cast<int>(text.size());
  ASSERT_EQ(TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), n, laid, true, &lines), 2);
  const CRect box(0, 0, 400, 200);
  TEXTOUT::DrawTextLines(&canvas.dc, text.c_str(), &box, nullptr, 0, &lines);
  const int h = lines[0].GetHeight(), top = (200 - 2 * h) / 2;
  for (int i = 0; i < 2; ++i) {
    const auto [inkLeft, inkRight] = canvas.InkColumns(top + i * h, top + (i + 1) * h);
    EXPECT_NEAR((inkLeft + inkRight + 1) / 2.0, 200, 2.5) << "line " << i;
  }
}

TEST(TextDrawing, ClipsToTheBoxAndRestoresTheClipRegion) {
  Canvas canvas(400, 100);
  const std::wstring text = L"IIIIIIIIIIIIIIIIIIII";
  ARRAY<CLineDesc> lines;
  CRect laid(0, 0, 1000, 0);
  TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), static_cast<int>(text.size()), laid, true, &lines);
  // Box narrower than the line, left-aligned: what lies right of the box (less the last character's
  // allowance) stays white.
  const CRect box(10, 10, 40, 60);
  TEXTOUT::DrawTextLines(&canvas.dc, text.c_str(), &box, nullptr, TEXTOUT::kAlignLeft | TEXTOUT::kAlignTop, &lines);
  const int lastWidth = lines[0].m_Widths.back();
  EXPECT_LE(canvas.InkColumns(0, 100).second, 40 + lastWidth);
  // A given clip rectangle narrows the box further.
  Canvas narrowed(400, 100);
  const CRect clip(0, 0, 25, 100);
  TEXTOUT::DrawTextLines(&narrowed.dc, text.c_str(), &box, &clip, TEXTOUT::kAlignLeft | TEXTOUT::kAlignTop, &lines);
  EXPECT_LE(narrowed.InkColumns(0, 100).second, 25 + lastWidth);
  // Afterwards the context has no clip region again, as before.
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(::GetClipRgn(canvas.dc.m_hDC, region), 0);
}

TEST(TextDrawing, StartsAtTheCharacterCrossingTheClipBox) {
  const std::wstring text = L"HHHHHHHHHH";
  Canvas canvas(600, 60);
  ARRAY<CLineDesc> lines;
  CRect laid(0, 0, 1000, 0);
  TEXTOUT::BreakTextIntoLines(&canvas.dc, text.c_str(), 10, laid, true, &lines);
  const int w = lines[0].m_Widths[0], x0 = 20;
  ASSERT_GT(w, 4);
  // The clip box's edge lies inside the fourth character. The clip is widened by that character's
  // width, so the third would show left of the edge if it were drawn; only the fourth does.
  const int edge = x0 + 3 * w + w / 2;
  canvas.dc.IntersectClipRect(edge, 0, 600, 60);
  lines[0].Draw(&canvas.dc, text.c_str(), x0, 10);
  bool thirdInk = false, fourthInkLeftOfEdge = false;
  for (int y = 0; y < 60; ++y) {
    for (int x = edge - w; x < x0 + 3 * w; ++x) thirdInk |= canvas.target->Pixel(x, y) != RGB(255, 255, 255);
    for (int x = x0 + 3 * w; x < edge; ++x) fourthInkLeftOfEdge |= canvas.target->Pixel(x, y) != RGB(255, 255, 255);
  }
  EXPECT_FALSE(thirdInk);
  EXPECT_TRUE(fourthInkLeftOfEdge);
  // The line's own clip is gone again; the caller's stays.
  RECT box{};
  canvas.dc.GetClipBox(&box);
  EXPECT_EQ(box.left, edge);
}

TEST(TextOutputFitting, KeepsTheWidthsOnTheSameContextAndNarrowsThemForANarrowerOne) {
  Canvas big(400, 60, 20), small(400, 60, 16);
  const std::wstring text = L"Hello, wide world";
  const int n = static_cast<int>(text.size());
  ARRAY<CLineDesc> lines;
  CRect laid(0, 0, 1000, 0);
  TEXTOUT::BreakTextIntoLines(&big.dc, text.c_str(), n, laid, true, &lines);
  const CLineDesc& line = lines[0];
  ASSERT_EQ(static_cast<int>(line.m_Widths.size()), n);

  std::vector<int32_t> same = line.m_Widths;
  big.dc.m_bPrinting = TRUE;
  line.AdjustWidthsForOutput(&big.dc, text.c_str(), same.data());
  EXPECT_EQ(same, line.m_Widths);

  // Preview-like: measured on the big context, drawn on the small one.
  CDC preview;
  preview.SetAttribDC(big.dc.m_hDC);
  preview.SetOutputDC(small.dc.m_hDC);
  std::vector<int32_t> fitted = line.m_Widths;
  line.AdjustWidthsForOutput(&preview, text.c_str(), fitted.data());
  const int before = std::accumulate(line.m_Widths.begin(), line.m_Widths.end(), 0);
  const int after = std::accumulate(fitted.begin(), fitted.end(), 0);
  EXPECT_LT(after, before);
  EXPECT_GE(after, small.Extent(text) - 1);
  preview.ReleaseAttribDC();
  preview.ReleaseOutputDC();
}

}  // namespace
