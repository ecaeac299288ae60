// Drawing through the GDI layer against the same primitives drawn with cairo and pango directly.
#include <benchmark/benchmark.h>

#include <cwchar>
#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_cache.h"
#include "platform/gdi/image_target.h"

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

COLORREF ColourOf(int i) { return RGB(i * 37 % 256, i * 91 % 256, i * 53 % 256); }
// Unsigned arithmetic lets the product with 104729 wrap, where a signed int would overflow from i
// = 20506 on. The moduli leave room for the largest size, 39 by 27, so no rectangle leaves the
// picture. For i = 1, x is 7919 % 3960 = 3959 and y is 104729 % 2970 = 779, giving an 11 by 9
// rectangle.
RECT RectOf(int i) {
  const unsigned n = static_cast<unsigned>(i);
  const int x = static_cast<int>(n * 7919u % (kWidth - 40)), y = static_cast<int>(n * 104729u % (kHeight - 30));
  return {x, y, x + 10 + i % 30, y + 8 + i % 20};
}

void BM_FilledRectanglesGdi(benchmark::State& state) {
  auto target = std::make_shared<gdi::ImageTarget>(kWidth, kHeight);
  CDC dc;
  dc.CreateOnTarget(target);
  // Made before the timed loop, so that only the fills are measured.
  CBrush brushes[16];
  for (int i = 0; i < 16; ++i) brushes[i].CreateSolidBrush(ColourOf(i));
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) {
      const RECT r = RectOf(i);
      dc.FillRect(&r, &brushes[i % 16]);
    }
}
BENCHMARK(BM_FilledRectanglesGdi)->Unit(benchmark::kMillisecond);

void BM_FilledRectanglesCairo(benchmark::State& state) {
  gdi::ImageTarget target(kWidth, kHeight);
  cairo_t* cr = target.Context();
  // The edges lie on whole pixels, so smoothing could add only cost.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) {
      const RECT r = RectOf(i);
      // The same colour as brush i % 16 in the GDI case.
      const COLORREF c = ColourOf(i % 16);
      cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
      cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
      // Filling also clears the path; otherwise each fill would repeat all earlier rectangles.
      cairo_fill(cr);
    }
}
BENCHMARK(BM_FilledRectanglesCairo)->Unit(benchmark::kMillisecond);

LOGFONTW Arial() {
  LOGFONTW lf{};
  // A negative height asks for the em size, here 13 pixels, to match the "13px" of the Pango case.
  lf.lfHeight = -13;
  SetFaceName(lf, L"Arial");
  return lf;
}

void BM_ShortTextsGdi(benchmark::State& state) {
  auto target = std::make_shared<gdi::ImageTarget>(kWidth, kHeight);
  CDC dc;
  dc.CreateOnTarget(target);
  const LOGFONTW lf = Arial();
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  wchar_t text[32];
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) {
      const int n = swprintf(text, 32, L"Event %d", i);
      const RECT r = RectOf(i);
      dc.TextOut(r.left, r.top, text, n);
    }
}
BENCHMARK(BM_ShortTextsGdi)->Unit(benchmark::kMillisecond);

void BM_ShortTextsPango(benchmark::State& state) {
  gdi::ImageTarget target(kWidth, kHeight);
  cairo_t* cr = target.Context();
  // One layout serves every text; only its string changes between draws.
  PangoLayout* layout = pango_layout_new(gdi::TextContext());
  PangoFontDescription* d = pango_font_description_from_string("Liberation Sans 13px");
  pango_layout_set_font_description(layout, d);
  char text[32];
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) {
      const int n = snprintf(text, 32, "Event %d", i);
      const RECT r = RectOf(i);
      // The length is in bytes, which equals the character count for this ASCII text.
      pango_layout_set_text(layout, text, n);
      // Pango puts the layout's top left corner at the current point, as TextOut does by default.
      cairo_move_to(cr, r.left, r.top);
      pango_cairo_show_layout(cr, layout);
    }
  // The layout keeps its own copy of the description, so both are released here.
  pango_font_description_free(d);
  g_object_unref(layout);
}
BENCHMARK(BM_ShortTextsPango)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
