// Filling the font face box from the machine's fonts, beside its floor in the same run: one enumeration
// of every font and its sort by face, script and name. The fill should stay within twice the floor.
#include <benchmark/benchmark.h>

#include "app/controls/font_face_combo_box.h"
#include "bench/toolkit_started.h"
#include "platform/mfc/frame_wnd.h"

namespace {

void EnumerateAndSort(benchmark::State& state) {
  for (auto _ : state) {
    ARRAY<FontFaceInfo> all;
    CFontEnum::EnumFonts(L"", all);
    all.SetCompareFunction(&CFontEnum::CompareFaceScriptName);
    all.Sort();
    benchmark::DoNotOptimize(all.Length());
  }
}

void FillFaceBox(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) {
    state.SkipWithError("no display");
    return;
  }
  auto* frame = new CFrameWnd;
  frame->LoadFrame(1, WS_OVERLAPPEDWINDOW);
  {
    CFontFaceComboBox box;
    box.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 200, 300), frame, 100);
    for (auto _ : state) {
      box.Fill();
      benchmark::DoNotOptimize(box.GetCount());
    }
  }
  frame->DestroyWindow();
}

BENCHMARK(EnumerateAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK(FillFaceBox)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
