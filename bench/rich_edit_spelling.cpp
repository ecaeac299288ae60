// The spelling field's check of its whole text against a loop, in the same run, that walks the same
// block calls over the same text and formats the same ranges with one range format call each on the
// same field: what the check adds to the engine and the toolkit's formatting.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/controls/rich_edit_with_popup.h"
#include "app/shell/yarnlog_app.h"
#include "bench/spelling_text.h"
#include "bench/toolkit_started.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/spelling/ssce.h"
#include "platform/text/encoding.h"

namespace {

// A frame with one multi-line field holding the text of the word count, over a session of its own.
class FieldBench {
 public:
  explicit FieldBench(int words) {
    SpellingSettings& settings = GetAppSpellingSettings();
    settings.m_disabled = 0;
    settings.m_anyDictionary = 1;
    m_sid = bench_support::OpenUsSession();
    m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW);
    m_field.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(0, 0, 600, 400), m_frame, 1025);
    m_text = bench_support::Joined(bench_support::TextWords(words));
    m_field.SetWindowText(text::FromAnsi(m_text).c_str());
  }
  ~FieldBench() {
    m_field.DestroyWindow();
    m_frame->DestroyWindow();  // the frame deletes itself
  }

  CRichEditWithPopup& field() { return m_field; }

  // The check's engine calls and ranges without the field's own work around them.
  void FormatLikeTheCheck() {
    CHARFORMAT2 plain, mark;
    plain.dwMask = mark.dwMask = CFM_COLOR | CFM_UNDERLINE;
    plain.dwEffects = CFE_AUTOCOLOR;
    mark.dwEffects = CFE_UNDERLINE;
    mark.crTextColor = RGB(255, 0, 0);
    const auto n = static_cast<SSCE_S32>(m_text.size());
    const SSCE_S16 block = SSCE_OpenBlock(m_sid, m_text.data(), n, n + 1, 1);
    SSCE_S32 count = 0, cursor = 0;
    SSCE_GetBlockInfo(m_sid, block, nullptr, nullptr, nullptr, &count);
    std::vector<long> starts;
    while (starts.size() < static_cast<size_t>(count) + 1) {
      SSCE_GetBlockInfo(m_sid, block, nullptr, nullptr, &cursor, nullptr);
      starts.push_back(cursor);
      if (SSCE_NextBlockWord(m_sid, block) == SSCE_WORD_NOT_FOUND_ERR) break;
    }
    starts.push_back(n);
    SSCE_SetBlockCursor(m_sid, block, 0);
    char word[81], other[81];
    size_t next = 0;
    const size_t words = starts.size() - 1;
    while (!(SSCE_CheckBlock(m_sid, block, word, sizeof word, other, sizeof other) & SSCE_END_OF_BLOCK_RSLT)) {
      SSCE_GetBlockInfo(m_sid, block, nullptr, nullptr, &cursor, nullptr);
      for (; next < words && starts[next] < cursor; ++next) m_field.SetRangeCharFormat(starts[next], starts[next + 1], plain);
      const long markEnd = cursor + static_cast<long>(std::string(word).size());
      m_field.SetRangeCharFormat(cursor, markEnd, mark);
      if (next < words && starts[next] == cursor) m_field.SetRangeCharFormat(markEnd, starts[++next], plain);
      if (SSCE_NextBlockWord(m_sid, block) < 0) break;
    }
    if (next < words) m_field.SetRangeCharFormat(starts[next], n, plain);
    SSCE_CloseBlock(m_sid, block);
  }

 private:
  SSCE_S16 m_sid = -1;
  CFrameWnd* m_frame = new CFrameWnd;
  CRichEditWithPopup m_field;
  std::string m_text;
};

void CheckSpelling(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) {
    state.SkipWithError("no display");
    return;
  }
  FieldBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) bench.field().CheckSpelling();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BlockCallsAndRanges(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) {
    state.SkipWithError("no display");
    return;
  }
  FieldBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) bench.FormatLikeTheCheck();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(CheckSpelling)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BlockCallsAndRanges)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
