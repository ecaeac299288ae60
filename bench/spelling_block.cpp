// The spelling engine's block check of a text (open, check, step to the end) against a loop that asks
// the bound dictionary itself about the same words, in the same run.
#include <benchmark/benchmark.h>
#include <hunspell/hunspell.hxx>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/scratch_files.h"
#include "platform/spelling/ssce.h"

namespace {

constexpr const char* kDictionaries = "/usr/share/hunspell";

// Words of an everyday text, one word in twenty misspelt.
std::vector<std::string> TextWords(int count) {
  static const char* kWords[] = {"the",   "employee", "was",    "dismissed", "after",  "a",       "meeting",
                                 "with",  "her",      "manager", "on",       "Monday", "and",     "filed",
                                 "claim", "against",  "company", "for",      "unfair", "treatment"};
  static const char* kMisspelt[] = {"teh", "employe", "meting", "agianst", "compnay"};
  std::mt19937 random(7);
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i)
    words.push_back(i % 20 == 19 ? kMisspelt[random() % 5] : kWords[random() % std::size(kWords)]);
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += w + ' ';
  return text;
}

// A session over a lexicon folder that binds the US English dictionary alone.
SSCE_S16 OpenUsSession() {
  const std::filesystem::path lexicon = bench_support::ScratchFile("ssceam.tlx");
  std::ofstream(lexicon) << "#hunspell en_US\n";
  const SSCE_S16 sid = SSCE_OpenSession();
  SSCE_SetMainLexPath(lexicon.parent_path().string().c_str());
  SSCE_SetMainLexFiles(lexicon.filename().string().c_str());
  return sid;
}

void BlockCheck(benchmark::State& state) {
  const SSCE_S16 sid = OpenUsSession();
  std::string text = Joined(TextWords(static_cast<int>(state.range(0))));
  char word[81], other[81];
  for (auto _ : state) {
    const SSCE_S16 block = SSCE_OpenBlock(sid, text.data(), static_cast<SSCE_S32>(text.size()),
                                          static_cast<SSCE_S32>(text.size() + 1), 0);
    int misspelt = 0;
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
  static Hunspell dictionary((std::string(kDictionaries) + "/en_US.aff").c_str(),
                             (std::string(kDictionaries) + "/en_US.dic").c_str());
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
