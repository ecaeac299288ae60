// Feeds arbitrary bytes to the spelling engine as a lexicon file, opened as a main and as a user
// lexicon: every call must return, the listing must fit the size the engine gives for it, and a block
// check must walk its text to the end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/spelling/ssce.h"

namespace {

const std::string& LexiconFolder() {
  static const std::string folder = [] {
    char name[] = "/tmp/fuzz_spelling_XXXXXX";
    if (!mkdtemp(name)) std::abort();
    return std::string(name);
  }();
  return folder;
}

void CheckListing(SSCE_S16 sid, SSCE_S16 lex) {
  if (lex < 0) return;
  SSCE_S32 size = 0;
  if (SSCE_GetLexInfo(sid, lex, &size, nullptr, nullptr) < 0 || size < 1) std::abort();
  std::string buffer(static_cast<size_t>(size), '\0');
  if (SSCE_GetLex(sid, lex, buffer.data(), size) != size) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = LexiconFolder() + "/fuzz.tlx";
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) std::abort();
  std::fwrite(data, 1, size, out);
  std::fclose(out);

  const SSCE_S16 sid = SSCE_OpenSession();
  SSCE_SetOption(sid, SSCE_REPORT_DOUBLED_WORD_OPT, 1);
  SSCE_SetMainLexPath(LexiconFolder().c_str());
  SSCE_SetUserLexPath(LexiconFolder().c_str());
  SSCE_SetMainLexFiles("fuzz.tlx");
  CheckListing(sid, SSCE_GetLexId("fuzz.tlx"));
  SSCE_SetMainLexFiles("");
  SSCE_SetUserLexFiles("fuzz.tlx");
  const SSCE_S16 user = SSCE_GetLexId("fuzz.tlx");
  CheckListing(sid, user);
  if (user >= 0) SSCE_AddToLex(sid, user, "added", SSCE_AUTO_IGNORE_ACTION, nullptr);

  // The input also serves as a text to check.
  std::string text(reinterpret_cast<const char*>(data), size);
  const SSCE_S16 block = SSCE_OpenBlock(sid, text.data(), static_cast<SSCE_S32>(text.size()),
                                        static_cast<SSCE_S32>(text.size() + 1), 0);
  if (block < 0) std::abort();
  char word[81], other[81];
  for (size_t steps = 0; steps <= text.size() + 1; ++steps) {
    const SSCE_S16 result = SSCE_CheckBlock(sid, block, word, sizeof word, other, sizeof other);
    if (result < 0) std::abort();
    if (result & SSCE_END_OF_BLOCK_RSLT) break;
    if (SSCE_NextBlockWord(sid, block) < 0) break;
  }
  SSCE_CloseBlock(sid, block);
  SSCE_CloseSession(sid);
  return 0;
}
