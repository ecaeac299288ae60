// The spelling engine's block check of a text (open, check, step to the end) against a loop that asks
// the bound dictionary itself about the same words, in the same run.
#include <benchmark/benchmark.h>
#include <hunspell/hunspell.hxx>

#include <string>
#include <vector>

#include "bench/spelling_text.h"
#include "platform/spelling/ssce.h"

namespace {

using bench_support::Joined;
using bench_support::OpenUsSession;
using bench_support::TextWords;

// Only DictionaryLoop reads this folder by path; BlockCheck reaches its dictionary through the
// lexicon that OpenUsSession writes.
constexpr const char* kDictionaries = "/usr/share/hunspell";

void BlockCheck(benchmark::State& state) {
  const SSCE_S16 sid = OpenUsSession();
  std::string text = Joined(TextWords(static_cast<int>(state.range(0))));
  char word[81], other[81];
  for (auto _ : state) {
    // Opening and closing inside the timed loop charges each pass for the block's setup too. The
    // second size is one larger because it counts the string's terminating null.
    const SSCE_S16 block = SSCE_OpenBlock(sid, text.data(), static_cast<SSCE_S32>(text.size()),
                                          static_cast<SSCE_S32>(text.size() + 1), 0);
    int misspelt = 0;
    // Each return without the end-of-block bit counts one word; the cursor must then step past it,
    // or the next check would start at the same word again.
    while (!(SSCE_CheckBlock(sid, block, word, sizeof word, other, sizeof other) & SSCE_END_OF_BLOCK_RSLT)) {
      ++misspelt;
      if (SSCE_NextBlockWord(sid, block) < 0) break;
    }
    SSCE_CloseBlock(sid, block);
    benchmark::DoNotOptimize(misspelt);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void DictionaryLoop(benchmark::State& state) {
  // Static, so the dictionary files load once, outside the timed loop, and serve both word counts.
  static Hunspell dictionary((std::string(kDictionaries) + "/en_US.aff").c_str(),
                             (std::string(kDictionaries) + "/en_US.dic").c_str());
  // TextWords seeds its generator with a constant, so an equal count gives the words BlockCheck
  // joins: for 2000, 100 of them come from the misspelt list.
  const std::vector<std::string> words = TextWords(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int misspelt = 0;
    for (const std::string& w : words) misspelt += !dictionary.spell(w);
    benchmark::DoNotOptimize(misspelt);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BlockCheck)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DictionaryLoop)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
