// Laying out event captions of one to three lines, as a chart of 10,000 events does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/foundations/text_layout.h"
#include "platform/gdi/image_target.h"

namespace {

std::vector<std::wstring> Captions() {
  static const wchar_t* const kWords[] = {L"Deposition", L"of", L"Dr.", L"Harlan", L"filed", L"motion", L"to",
                                          L"compel", L"hearing", L"re-scheduled", L"exhibit", L"12-B", L"witness",
                                          L"statement", L"served", L"counsel"};
  std::vector<std::wstring> captions;
  for (int i = 0; i < 10000; ++i) {
    std::wstring caption;
    const int words = 2 + (i * 7) % 11;  // one to three lines at the width below
    for (int w = 0; w < words; ++w) caption += (w ? L" " : L"") + std::wstring(kWords[(i * 31 + w * 17) % 16]);
    captions.push_back(caption);
  }
  return captions;
}

void BM_LayOutCaptions(benchmark::State& state) {
  auto target = std::make_shared<gdi::ImageTarget>(200, 200);
  CDC dc;
  dc.CreateOnTarget(target);
  LOGFONTW lf{};
  lf.lfHeight = -13;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  SetFaceName(lf, L"Arial");
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* previous = dc.SelectObject(&font);
  const std::vector<std::wstring> captions = Captions();
  ARRAY<TEXTOUT::CLineDesc> lines;
  int64_t laidOut = 0;
  for (auto _ : state) {
    for (const std::wstring& caption : captions) {
      CRect rect(0, 0, 160, 0);
      const int n = static_cast<int>(caption.size());
      laidOut += TEXTOUT::BreakTextIntoLines(&dc, caption.c_str(), n, rect, true, &lines);
    }
  }
  dc.SelectObject(previous);
  state.counters["lines"] = benchmark::Counter(static_cast<double>(laidOut), benchmark::Counter::kIsRate);
  state.counters["lines_per_caption"] =
      static_cast<double>(laidOut) / static_cast<double>(state.iterations() * captions.size());
}
BENCHMARK(BM_LayOutCaptions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
