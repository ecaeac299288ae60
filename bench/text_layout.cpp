// Laying out event captions of one to three lines, as a chart of 10,000 events does, and measuring
// captions never seen before, as a chart's first layout does.
#include <benchmark/benchmark.h>

#include <cwchar>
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

// A picture with 13-pixel Arial selected.
struct CaptionDevice {
  CaptionDevice() : target(std::make_shared<gdi::ImageTarget>(200, 200)) {
    dc.CreateOnTarget(target);
    LOGFONTW lf{};
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    SetFaceName(lf, L"Arial");
    font.CreateFontIndirect(&lf);
    previous = dc.SelectObject(&font);
  }
  ~CaptionDevice() { dc.SelectObject(previous); }

  std::shared_ptr<gdi::ImageTarget> target;
  CDC dc;
  CFont font;
  CFont* previous = nullptr;
};

void BM_LayOutCaptions(benchmark::State& state) {
  CaptionDevice device;
  CDC& dc = device.dc;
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
  state.counters["lines"] = benchmark::Counter(static_cast<double>(laidOut), benchmark::Counter::kIsRate);
  state.counters["lines_per_caption"] =
      static_cast<double>(laidOut) / static_cast<double>(state.iterations() * captions.size());
}
BENCHMARK(BM_LayOutCaptions)->Unit(benchmark::kMillisecond);

// One caption a step, each a text not measured before ("Event 1", "Event 2", ... as a chart names its
// events), so no remembered answer serves: the time a step is the cost of measuring a caption.
void BM_MeasureNewCaption(benchmark::State& state) {
  CaptionDevice device;
  static unsigned serial = 0;  // steps of every run measure different texts
  wchar_t caption[32];
  SIZE size{};
  for (auto _ : state) {
    const int n = std::swprintf(caption, 32, L"Event %u", ++serial);
    GetTextExtentPoint32W(device.dc.GetSafeHdc(), caption, n, &size);
    benchmark::DoNotOptimize(size);
  }
}
BENCHMARK(BM_MeasureNewCaption)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
