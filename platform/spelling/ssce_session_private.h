// The spelling engine's one session: its settings, open lexicons and blocks, shared by the call files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/spelling/ssce.h"
#include "platform/spelling/ssce_lexicon.h"
#include "platform/spelling/ssce_words.h"

namespace ssce {

struct Block {
  std::string text;  // ANSI
  std::vector<BlockWord> words;
  size_t cursor = 0;  // index into words; words.size() at the end
};

struct Session {
  bool open = false;
  std::string iniFile, helpFile;
  std::string mainFolder, userFolder;  // native paths
  std::map<SSCE_U32, SSCE_U32> options;
  std::map<SSCE_S16, std::unique_ptr<Lexicon>> lexicons;
  std::map<SSCE_S16, Block> blocks;

  bool Option(SSCE_U32 option) const {
    auto found = options.find(option);
    return found != options.end() && found->second != 0;
  }
  // The lowest free number of a map's keys; -1 when all are taken.
  template <class Map>
  static SSCE_S16 FreeNumber(const Map& map) {
    SSCE_S16 number = 0;
    for (const auto& entry : map) {
      if (entry.first != number) break;
      if (number == INT16_MAX) return -1;
      ++number;
    }
    return number;
  }
  Lexicon* FindLexicon(SSCE_S16 id) {
    auto found = lexicons.find(id);
    return found == lexicons.end() ? nullptr : found->second.get();
  }
  Block* FindBlock(SSCE_S16 id) {
    auto found = blocks.find(id);
    return found == blocks.end() ? nullptr : &found->second;
  }
};

// The session of this process; its `open` tells whether SSCE_OpenSession has run.
Session& TheSession();
inline constexpr SSCE_S16 kSessionId = 1;
// The session when sid names it, else null.
Session* SessionFor(SSCE_S16 sid);

// The native path of a file (ANSI name) in a native folder, found as the platform finds stored paths.
std::string PathInFolder(const std::string& folder, const SSCE_CHAR* name);
// UTF-8 from the ANSI code page (plain ASCII as it is), and back ('?' for what the code page lacks).
std::string Utf8FromAnsi(std::string_view ansi);
std::string AnsiFromUtf8(std::string_view utf8);

}  // namespace ssce
