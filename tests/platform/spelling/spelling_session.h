// A spelling session over a scratch folder of lexicon files, closed with the test.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/spelling/ssce.h"
#include "tests/support/scratch_folder.h"

namespace spelling_testing {

// Gives each test an open engine session and a scratch folder holding two lexicon files that point
// to system dictionaries and one empty one. The files are only written here: a test must still
// name the ones to use before dictionary words are accepted. Words are checked singly, or as a
// block walked from word to word with the findings collected.
class SpellingSession : public ::testing::Test {
 protected:
  SpellingSession() {
    m_folder.Put("us.tlx", "#hunspell en_US\n");
    m_folder.Put("uk.tlx", "#hunspell en_GB\n");
    m_folder.Put("empty.clx", "");
    m_sid = SSCE_OpenSession();
    SSCE_SetMainLexPath(Folder().c_str());
    SSCE_SetUserLexPath(Folder().c_str());
  }
  ~SpellingSession() override { SSCE_CloseSession(m_sid); }

  std::string Folder() const { return m_folder.path().string(); }
  SSCE_S16 Check(const char* word) { return SSCE_CheckWord(m_sid, word, m_replacement, sizeof m_replacement); }

  // The misspelt words of a text as a block check finds them: (offset, result, word).
  struct Finding {
    int32_t offset;
    SSCE_S16 result;
    std::string word;
    bool operator==(const Finding&) const = default;
    friend void PrintTo(const Finding& f, std::ostream* out) {
      *out << "{" << f.offset << ", " << f.result << ", \"" << f.word << "\"}";
    }
  };
  std::vector<Finding> CheckText(std::string text) {
    std::vector<Finding> found;
    // The text is taken by value because the engine wants a writable buffer; the size passed after
    // the length counts the closing NUL too.
    const SSCE_S16 block = SSCE_OpenBlock(m_sid, text.data(), static_cast<SSCE_S32>(text.size()),
                                          static_cast<SSCE_S32>(text.size() + 1), 0);
    EXPECT_GE(block, 0);
    char word[81], other[81];
    for (;;) {
      const SSCE_S16 result = SSCE_CheckBlock(m_sid, block, word, sizeof word, other, sizeof other);
      // An error is negative, while the end of the block is a bit in a positive result, so both
      // need testing.
      if (result < 0 || (result & SSCE_END_OF_BLOCK_RSLT)) break;
      // The cursor is read before stepping on, while it still marks the word just checked.
      SSCE_S32 cursor = -1;
      SSCE_GetBlockInfo(m_sid, block, nullptr, nullptr, &cursor, nullptr);
      found.push_back({cursor, result, word});
      if (SSCE_NextBlockWord(m_sid, block) < 0) break;
    }
    SSCE_CloseBlock(m_sid, block);
    return found;
  }

  testing_support::ScratchFolder m_folder;
  SSCE_S16 m_sid = -1;
  char m_replacement[81] = {};
};

}  // namespace spelling_testing
