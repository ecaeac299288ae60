// The spelling benches' text and session: the words of an everyday text with one word in twenty
// misspelt, and an engine session over a lexicon folder that binds the US English dictionary alone.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench/scratch_files.h"
#include "platform/spelling/ssce.h"

namespace bench_support {

inline std::vector<std::string> TextWords(int count) {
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

inline std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += w + ' ';
  return text;
}

inline SSCE_S16 OpenUsSession() {
  const std::filesystem::path lexicon = ScratchFile("ssceam.tlx");
  std::ofstream(lexicon) << "#hunspell en_US\n";
  const SSCE_S16 sid = SSCE_OpenSession();
  SSCE_SetMainLexPath(lexicon.parent_path().string().c_str());
  SSCE_SetMainLexFiles(lexicon.filename().string().c_str());
  return sid;
}

}  // namespace bench_support
