// TextWrapCache: a wrap served from the cache equals the wrap measured afresh, whatever font, text,
// width and context the texts come with, and a cache serves only the context it is bound to.
#include "core/devices/text_wrap_cache.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/devices/device_text.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::FontFields;
using testing_support::LogFont;
using TEXTOUT::CLineDesc;

struct Wrap {
  int count = 0;  // the lines WordWrap answers it laid out
  CTRect<double> rect;
  std::vector<std::pair<int, int>> lines;  // first and last character
  std::vector<int> widths;
};

Wrap WrapOf(const CDeviceText& box, CDC* dc, double width) {
  Wrap wrap;
  ARRAY<CLineDesc> lines;
  wrap.rect = CTRect<double>(0.5, 0.25, 0.5 + width, 1);
  wrap.count = box.WordWrap(dc, wrap.rect, &lines);
  EXPECT_EQ(wrap.count, lines.Length());
  CTRect<double> without = CTRect<double>(0.5, 0.25, 0.5 + width, 1);
  EXPECT_EQ(box.WordWrap(dc, without, nullptr), wrap.count) << "the count without an array of lines";
  EXPECT_TRUE(without.EqualRect(&wrap.rect));
  for (int32_t i = 0; i < lines.Length(); ++i) {
    wrap.lines.emplace_back(lines[i].m_nFirst, lines[i].m_nLast);
    wrap.widths.insert(wrap.widths.end(), lines[i].m_Widths.begin(), lines[i].m_Widths.end());
  }
  return wrap;
}

void ExpectSame(const Wrap& a, const Wrap& b, const std::string& what) {
  EXPECT_EQ(a.count, b.count) << what;
  EXPECT_TRUE(a.rect.EqualRect(&b.rect)) << what;
  EXPECT_EQ(a.lines, b.lines) << what;
  EXPECT_EQ(a.widths, b.widths) << what;
}

class WrapCache : public testing_support::StartedLibrary {
 protected:
  gditest::Canvas canvas{20, 20};
};

// Each case is wrapped in turn through one cache, so every later case meets entries of the earlier ones
// that differ from it in one respect only: a key missing that respect would hand it a wrong wrap.
TEST_F(WrapCache, ServesEachWrapAsItMeasuresAfresh) {
  const struct {
    const char* what;
    const wchar_t* text;
    const wchar_t* face;  // null: the box has no font of its own and the context's is used
    LONG height;
    LONG weight;
    double width;
  } cases[] = {
      {"first", L"Filing of the complaint in court", L"Arial", 12, 400, 1.0},
      {"narrower", L"Filing of the complaint in court", L"Arial", 12, 400, 0.6},
      {"other text", L"Filing of the answer in court", L"Arial", 12, 400, 0.6},
      {"taller font", L"Filing of the answer in court", L"Arial", 16, 400, 0.6},
      {"bold", L"Filing of the answer in court", L"Arial", 16, 700, 0.6},
      {"other face", L"Filing of the answer in court", L"Courier New", 16, 700, 0.6},
      {"context's font", L"Filing of the answer in court", nullptr, 0, 0, 0.6},
  };
  TextWrapCache cache;
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& c : cases) {
      CDeviceText box(false, false);
      LOGFONTW font{};
      if (c.face) {
        font = LogFont(FontFields{.face = c.face, .height = c.height, .weight = c.weight});
        box.SetFont(&font);
      }
      box.SetText(c.text);
      const Wrap fresh = WrapOf(box, &canvas.dc, c.width);
      const TextWrapCache::Scope scope(cache, &canvas.dc);
      ExpectSame(WrapOf(box, &canvas.dc, c.width), fresh, std::string(c.what) + ", pass " + std::to_string(pass));
    }
  }
}

// A one-line wrap is handed to wider boxes as well, so each text goes through widths that grow and
// then shrink: trailing blanks, a word wider than the box and line breaks each change what a wider box
// gets, and a shortcut that overlooked one of them would hand out the narrower box's wrap.
TEST_F(WrapCache, ServesWiderBoxesAsTheyMeasureAfresh) {
  const wchar_t* const texts[] = {L"Event 12", L"Filing     ", L"  Event 12", L"Filing of the complaint",
                                  L"Supercalifragilistic", L"Event\n12", L"Event 12\n"};
  const double widths[] = {0.2, 0.45, 0.6, 0.8, 1.2, 3.0, 0.45, 0.2};
  const LOGFONTW font = LogFont(FontFields{.face = L"Arial", .height = 12, .weight = 400});
  for (const wchar_t* text : texts) {
    TextWrapCache cache;
    for (const double width : widths) {
      CDeviceText box(false, false);
      box.SetFont(&font);
      box.SetText(text);
      const Wrap fresh = WrapOf(box, &canvas.dc, width);
      const TextWrapCache::Scope scope(cache, &canvas.dc);
      const std::string what(text, text + std::wcslen(text));
      ExpectSame(WrapOf(box, &canvas.dc, width), fresh, what + " at " + std::to_string(width));
    }
  }
}

// Lines that needed no widening are handed to narrower boxes as well: texts of kerned pairs, break
// characters, runs of blanks, line breaks and long words, each wrapped through one cache at widths in
// random order, upright and italic (whose slant widens the box), must get what they measure afresh.
TEST_F(WrapCache, ServesNarrowerBoxesAsTheyMeasureAfresh) {
  const wchar_t* const pieces[] = {L"AV", L"To", L"Wa", L"y.", L"re-", L"12/", L"e", L"m", L" ", L"  ", L"\n",
                                   L"Deposition"};
  const LOGFONTW fonts[] = {LogFont(FontFields{.face = L"Arial", .height = 12, .weight = 400}),
                            LogFont(FontFields{.face = L"Arial", .height = 12, .weight = 400, .italic = 1})};
  std::mt19937 random(27);
  for (int t = 0; t < 40; ++t) {
    std::wstring text;
    for (int n = 1 + static_cast<int>(random() % 10); n > 0; --n) text += pieces[random() % std::size(pieces)];
    const LOGFONTW& font = fonts[t % 2];
    TextWrapCache cache;
    for (int step = 0; step < 12; ++step) {
      const double width = 0.1 + 0.05 * static_cast<double>(random() % 30);
      CDeviceText box(false, false);
      box.SetFont(&font);
      box.SetText(text.c_str());
      const Wrap fresh = WrapOf(box, &canvas.dc, width);
      const TextWrapCache::Scope scope(cache, &canvas.dc);
      ExpectSame(WrapOf(box, &canvas.dc, width), fresh,
                 "text " + std::to_string(t) + " at " + std::to_string(width) + " step " + std::to_string(step));
    }
  }
}

// The cache's texts and wraps live in tables that move as they grow: what was filed before must be
// served unchanged after many more texts have joined it.
TEST_F(WrapCache, ServesEarlierTextsAfterManyMoreHaveJoined) {
  const LOGFONTW font = LogFont(FontFields{.face = L"Arial", .height = 12, .weight = 400});
  constexpr int kTexts = 60;
  std::vector<Wrap> fresh;
  TextWrapCache cache;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kTexts; ++i) {
      CDeviceText box(false, false);
      box.SetFont(&font);
      box.SetText((L"Event " + std::to_wstring(i)).c_str());
      const double width = 0.3 + 0.1 * (i % 3);
      if (pass == 0) fresh.push_back(WrapOf(box, &canvas.dc, width));
      const TextWrapCache::Scope scope(cache, &canvas.dc);
      ExpectSame(WrapOf(box, &canvas.dc, width), fresh[static_cast<size_t>(i)],
                 "text " + std::to_string(i) + ", pass " + std::to_string(pass));
    }
  }
}

// A blank is measured once per font: each font, the context's own included, must get its own.
TEST_F(WrapCache, ServesEachFontsBlankAsItMeasuresAfresh) {
  const LOGFONTW fonts[] = {LogFont(FontFields{.face = L"Arial", .height = 12, .weight = 400}),
                            LogFont(FontFields{.face = L"Arial", .height = 30, .weight = 400}),
                            LogFont(FontFields{.face = L"Courier New", .height = 30, .weight = 700})};
  TextWrapCache cache;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t f = 0; f <= std::size(fonts); ++f) {
      CDeviceText box(false, false);
      if (f < std::size(fonts)) box.SetFont(&fonts[f]);  // past the list: the context's font
      const CTSize<double> fresh = box.SpaceSize(&canvas.dc);
      const TextWrapCache::Scope scope(cache, &canvas.dc);
      const CTSize<double> served = box.SpaceSize(&canvas.dc);
      EXPECT_EQ(served.cx, fresh.cx) << "font " << f << ", pass " << pass;
      EXPECT_EQ(served.cy, fresh.cy) << "font " << f << ", pass " << pass;
    }
  }
}

// The box's own lines, as a wrap.
Wrap OwnLines(const CDeviceText& box) {
  Wrap wrap;
  wrap.count = box.LineCount();
  wrap.rect = box;
  const ARRAY<CLineDesc>& lines = box.GetLines();
  EXPECT_EQ(lines.Length(), wrap.count) << "lines made and lines counted";
  for (int32_t i = 0; i < lines.Length(); ++i) {
    wrap.lines.emplace_back(lines[i].m_nFirst, lines[i].m_nLast);
    wrap.widths.insert(wrap.widths.end(), lines[i].m_Widths.begin(), lines[i].m_Widths.end());
  }
  return wrap;
}

// Copies, assigned boxes and boxes served the same wrap share its lines: whatever one of them does
// next must show in none of the others, and in its own lines at once.
TEST_F(WrapCache, BoxesSharingAWrapKeepTheirOwnLines) {
  const LOGFONTW font = LogFont(FontFields{.face = L"Arial", .height = 12, .weight = 400});
  auto boxOf = [&](const wchar_t* text) {
    CDeviceText box(false, false);
    box.SetFont(&font);
    box.SetText(text);
    return box;
  };
  const CTRect<double> narrow(0.5, 0.25, 1.0, 1), wide(0.5, 0.25, 4, 1);
  TextWrapCache cache;
  const TextWrapCache::Scope scope(cache, &canvas.dc);
  CDeviceText first = boxOf(L"Filing of the complaint in court");
  first.PrepareRect(&canvas.dc, &narrow, 0);
  const CDeviceText copiedBeforeDrawing(first);
  const Wrap wrapped = OwnLines(first);
  ASSERT_GT(wrapped.count, 1);
  const CDeviceText copiedAfterDrawing(first);
  CDeviceText assigned = boxOf(L"x");
  assigned.PrepareRect(&canvas.dc, &wide, 0);
  assigned = first;
  CDeviceText alike = boxOf(L"Filing of the complaint in court");
  alike.PrepareRect(&canvas.dc, &narrow, 0);

  first.PrepareRect(&canvas.dc, &wide, 0);
  EXPECT_EQ(OwnLines(first).count, 1) << "wider";
  first.SetText(L"Answer");
  first.PrepareRect(&canvas.dc, &narrow, 0);
  CDeviceText answer = boxOf(L"Answer");
  answer.PrepareRect(&canvas.dc, &narrow, 0);
  ExpectSame(OwnLines(first), OwnLines(answer), "another text");
  first.Clear();
  EXPECT_EQ(OwnLines(first).count, 0) << "cleared";

  ExpectSame(OwnLines(copiedBeforeDrawing), wrapped, "copied before its lines were made");
  ExpectSame(OwnLines(copiedAfterDrawing), wrapped, "copied after");
  ExpectSame(OwnLines(assigned), wrapped, "assigned");
  ExpectSame(OwnLines(alike), wrapped, "wrapped alike");
}

TEST_F(WrapCache, ServesOnlyTheContextItIsBoundToAndOnlyWhileBound) {
  gditest::Canvas other{20, 20};
  TextWrapCache cache;
  {
    const TextWrapCache::Scope scope(cache, &canvas.dc);
    EXPECT_EQ(TextWrapCache::For(&canvas.dc), &cache);
    EXPECT_EQ(TextWrapCache::For(&other.dc), nullptr);
    TextWrapCache inner;
    {
      const TextWrapCache::Scope nested(inner, &other.dc);
      EXPECT_EQ(TextWrapCache::For(&other.dc), &inner);
      EXPECT_EQ(TextWrapCache::For(&canvas.dc), nullptr);
    }
    EXPECT_EQ(TextWrapCache::For(&canvas.dc), &cache);
  }
  EXPECT_EQ(TextWrapCache::For(&canvas.dc), nullptr);
}

}  // namespace
