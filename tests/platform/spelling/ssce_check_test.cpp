// Checking words and blocks against the system's dictionaries, with the options that skip words.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/spelling/spelling_session.h"

namespace {

using spelling_testing::SpellingSession;
using CheckWords = SpellingSession;

// Checks which words the engine accepts, one at a time and in running text, and how its options
// change that. Each test first names its lexicons, since the session starts without them, then
// sets options on the shared session and compares results. Block tests compare offsets into the
// text, so a changed sentence needs its numbers counted again. The suggestion and block-walk tests
// also pin down the buffer layout and the answers at the end of a walk.
TEST_F(CheckWords, TheDictionariesInUseDecideWhatIsAccepted) {
  struct Case {
    const char* lexicons;
    const char* word;
    bool accepted;
  };
  // One dictionary knowing a word is enough: colour fails with us.tlx alone and passes once uk.tlx
  // is beside it. An empty lexicon in the list does no harm.
  const Case cases[] = {
      {"us.tlx", "color", true},         {"us.tlx", "colour", false},     {"us.tlx,uk.tlx", "colour", true},
      {"us.tlx,uk.tlx", "color", true},  {"uk.tlx", "colour", true},      {"", "color", false},
      {"us.tlx,empty.clx", "the", true}, {"us.tlx", "Tuesday's", true},   {"us.tlx", "qwzxv", false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SSCE_SetMainLexFiles(c.lexicons), 0) << c.lexicons;
    EXPECT_EQ(Check(c.word), c.accepted ? 0 : SSCE_MISSPELLED_WORD_RSLT) << c.lexicons << " " << c.word;
  }
}

TEST_F(CheckWords, OptionsLeaveClassesOfWordsUnchecked) {
  struct Case {
    const char* word;
    SSCE_U32 option;
  };
  const Case cases[] = {
      {"QWZXV", SSCE_IGNORE_ALL_CAPS_WORD_OPT},
      {"Win95", SSCE_IGNORE_MIXED_DIGITS_OPT},
      {"SuperBasic", SSCE_IGNORE_MIXED_CASE_OPT},
      {"Qwzxv", SSCE_IGNORE_CAPPED_WORD_OPT},
  };
  ASSERT_EQ(SSCE_SetMainLexFiles("us.tlx"), 0);
  for (const Case& c : cases) {
    // Checking with the option off first proves that the word is unknown, so the later 0 can only
    // come from the option.
    SSCE_SetOption(m_sid, c.option, 0);
    EXPECT_EQ(Check(c.word), SSCE_MISSPELLED_WORD_RSLT) << c.word << " checked";
    SSCE_SetOption(m_sid, c.option, 1);
    EXPECT_EQ(Check(c.word), 0) << c.word << " skipped";
    // The cases share one session, so an option left on could hide the next word's misspelling.
    SSCE_SetOption(m_sid, c.option, 0);
  }
}

TEST_F(CheckWords, SuggestionsComeNulSeparatedWithinTheBufferAndCount) {
  ASSERT_EQ(SSCE_SetMainLexFiles("us.tlx"), 0);
  char buffer[2431];
  SSCE_S16 scores[30];
  const SSCE_S16 count = SSCE_Suggest(m_sid, "teh", 20, buffer, sizeof buffer, scores, 30);
  ASSERT_GT(count, 0);
  std::vector<std::string> entries;
  // Entries lie one after another, each ended by a NUL, and an empty entry closes the list. The
  // loop relies on that last NUL to stop.
  for (const char* p = buffer; *p; p += std::strlen(p) + 1) entries.emplace_back(p);
  EXPECT_EQ(static_cast<SSCE_S16>(entries.size()), count);
  EXPECT_NE(std::find(entries.begin(), entries.end(), "the"), entries.end());

  EXPECT_EQ(SSCE_Suggest(m_sid, "teh", 1, buffer, sizeof buffer, scores, 30), 1);
  // Three bytes cannot hold "the" with its NUL. The call then counts 0 and still closes the list,
  // so the loop above would stop at once.
  char tiny[3];
  EXPECT_EQ(SSCE_Suggest(m_sid, "teh", 20, tiny, sizeof tiny, scores, 30), 0);
  EXPECT_EQ(tiny[0], '\0');
}

TEST_F(CheckWords, ABlockReportsDoubledAndMisspeltWordsInOrder) {
  ASSERT_EQ(SSCE_SetMainLexFiles("us.tlx"), 0);
  SSCE_SetOption(m_sid, SSCE_REPORT_DOUBLED_WORD_OPT, 1);
  using Finding = SpellingSession::Finding;
  // The second word of the pair is the one reported: "the" starts at 0 and again at 4, and "teh"
  // starts at 19.
  EXPECT_EQ(CheckText("the the cat sat on teh mat"),
            (std::vector<Finding>{{4, SSCE_DOUBLED_WORD_RSLT, "the"}, {19, SSCE_MISSPELLED_WORD_RSLT, "teh"}}));
  SSCE_SetOption(m_sid, SSCE_REPORT_DOUBLED_WORD_OPT, 0);
  EXPECT_EQ(CheckText("the the cat sat on teh mat"), (std::vector<Finding>{{19, SSCE_MISSPELLED_WORD_RSLT, "teh"}}));
  EXPECT_TRUE(CheckText("").empty());
  EXPECT_TRUE(CheckText("  ,.  ").empty());
}

TEST_F(CheckWords, AddressesAreOneAcceptedWordWhileIgnored) {
  ASSERT_EQ(SSCE_SetMainLexFiles("us.tlx"), 0);
  using Finding = SpellingSession::Finding;
  SSCE_SetOption(m_sid, SSCE_IGNORE_NON_ALPHA_WORD_OPT, 1);
  EXPECT_TRUE(CheckText("see qwzxv.example/zzq, now").empty());
  SSCE_SetOption(m_sid, SSCE_IGNORE_NON_ALPHA_WORD_OPT, 0);
  // With the option off the address falls apart at the dot and the slash: qwzxv starts at 4,
  // example at 10 and zzq at 18. Only example is a known word.
  EXPECT_EQ(CheckText("see qwzxv.example/zzq, now"),
            (std::vector<Finding>{{4, SSCE_MISSPELLED_WORD_RSLT, "qwzxv"}, {18, SSCE_MISSPELLED_WORD_RSLT, "zzq"}}));
}

TEST_F(CheckWords, TheBlockWalkVisitsEveryWordStartThenAnswersNoMoreWords) {
  std::string text = " don't  stop-now ";
  const SSCE_S16 block = SSCE_OpenBlock(m_sid, text.data(), static_cast<SSCE_S32>(text.size()),
                                        static_cast<SSCE_S32>(text.size() + 1), 0);
  SSCE_S32 count = 0, cursor = -1;
  SSCE_GetBlockInfo(m_sid, block, nullptr, nullptr, &cursor, &count);
  EXPECT_EQ(count, 3);
  // A newly opened block already stands on its first word, so that start is taken before the first
  // step.
  std::vector<SSCE_S32> starts{cursor};
  while (SSCE_NextBlockWord(m_sid, block) == 0) {
    SSCE_GetBlockInfo(m_sid, block, nullptr, nullptr, &cursor, nullptr);
    starts.push_back(cursor);
  }
  // The apostrophe stays inside don't, while the hyphen parts stop from now, which gives three
  // words.
  EXPECT_EQ(starts, (std::vector<SSCE_S32>{1, 8, 13}));
  EXPECT_EQ(SSCE_NextBlockWord(m_sid, block), SSCE_WORD_NOT_FOUND_ERR);
  // Offset 0 is a blank, so the cursor moves on to the word start at 1.
  EXPECT_EQ(SSCE_SetBlockCursor(m_sid, block, 0), 0);
  SSCE_GetBlockInfo(m_sid, block, nullptr, nullptr, &cursor, nullptr);
  EXPECT_EQ(cursor, 1);
  EXPECT_EQ(SSCE_CloseBlock(m_sid, block), 0);
  // The id is dead after the first close, and a second close reports that instead of succeeding.
  EXPECT_EQ(SSCE_CloseBlock(m_sid, block), SSCE_BAD_BLOCK_ID_ERR);
}

}  // namespace
