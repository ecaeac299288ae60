// Opening, listing, adding to and clearing the engine's lexicons, and the failures each call reports.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/spelling/spelling_session.h"

namespace {

using spelling_testing::SpellingSession;
using Lexicons = SpellingSession;

// Follows lexicons through their life: opened from files or made for the session, given words,
// listed, cleared and closed, with the error code of each misuse. Listings are compared byte by
// byte through a helper that asks for the size first, then fetches into a buffer of just that size
// prefilled with a letter, so a byte left unwritten shows up. Main lexicons are read-only; user
// and temporary ones take words, and user words also go to their file.
std::string ListingOf(SSCE_S16 sid, SSCE_S16 lex) {
  SSCE_S32 size = 0;
  SSCE_S16 format = -1;
  EXPECT_EQ(SSCE_GetLexInfo(sid, lex, &size, &format, nullptr), 0);
  std::string buffer(static_cast<size_t>(size), 'x');
  EXPECT_EQ(SSCE_GetLex(sid, lex, buffer.data(), size), size);
  return buffer;
}

TEST_F(Lexicons, AWordAddedToTheUserLexiconIsAcceptedInALaterSessionAndListed) {
  m_folder.Put("userdic.tlx", "");
  ASSERT_EQ(SSCE_SetMainLexFiles("us.tlx"), 0);
  ASSERT_EQ(SSCE_SetUserLexFiles("userdic.tlx"), 0);
  // The file was opened in small letters, so finding it by this name shows that the lookup ignores
  // case.
  const SSCE_S16 user = SSCE_GetLexId("USERDIC.TLX");
  ASSERT_GE(user, 0);
  EXPECT_EQ(ListingOf(m_sid, user), std::string(1, '\0'));  // empty: only the closing entry
  EXPECT_EQ(Check("Kestrowan"), SSCE_MISSPELLED_WORD_RSLT);
  EXPECT_EQ(SSCE_AddToLex(m_sid, user, "Kestrowan", SSCE_AUTO_IGNORE_ACTION, nullptr), 0);
  EXPECT_EQ(Check("Kestrowan"), 0);

  SSCE_CloseSession(m_sid);
  // The new id must go back into the fixture's field, because its destructor closes whatever
  // session is stored there.
  m_sid = SSCE_OpenSession();
  SSCE_SetUserLexPath(Folder().c_str());
  ASSERT_EQ(SSCE_SetUserLexFiles("userdic.tlx"), 0);
  EXPECT_EQ(Check("Kestrowan"), 0);
  // Nine letters, a tab, the action letter, the entry's NUL and the closing NUL make 13. The
  // length is passed because the literal holds NULs.
  EXPECT_EQ(ListingOf(m_sid, SSCE_GetLexId("userdic.tlx")), std::string("Kestrowan\ti\0\0", 13));

  EXPECT_EQ(SSCE_ClearLex(m_sid, SSCE_GetLexId("userdic.tlx")), 0);
  EXPECT_EQ(Check("Kestrowan"), SSCE_MISSPELLED_WORD_RSLT);
  // Clearing empties the file as well, so the word cannot return with the next session.
  EXPECT_EQ(m_folder.Get("userdic.tlx"), "");
}

TEST_F(Lexicons, AWordListAcceptsItsWordsAsWrittenOrCapitalised) {
  // The list mixes line endings, leaves one word without an action and ends with a blank line.
  m_folder.Put("legal.tlx", "voir dire\r\nestoppel\tz\nlaches\ti\n\n");
  ASSERT_EQ(SSCE_SetMainLexFiles("legal.tlx"), 0);
  EXPECT_EQ(Check("laches"), 0);
  EXPECT_EQ(Check("Laches"), 0);
  EXPECT_EQ(Check("estoppel"), SSCE_MISSPELLED_WORD_RSLT);  // an entry of another action accepts nothing
  // The order of the file is kept, the word without an action is listed with i, and the carriage
  // return and blank line are gone: 12 + 11 + 9 bytes and the closing NUL make 33.
  EXPECT_EQ(ListingOf(m_sid, SSCE_GetLexId("legal.tlx")), std::string("voir dire\ti\0estoppel\tz\0laches\ti\0\0", 33));
}

TEST_F(Lexicons, TemporaryLexiconsTakeWordsForTheSessionOnly) {
  const SSCE_S16 ignored = SSCE_CreateLex(m_sid, nullptr, 24941);
  ASSERT_GE(ignored, 0);
  EXPECT_EQ(SSCE_AddToLex(m_sid, ignored, "zqxj", SSCE_AUTO_IGNORE_ACTION, nullptr), 0);
  EXPECT_EQ(Check("zqxj"), 0);
  EXPECT_EQ(SSCE_CloseLex(m_sid, ignored), 0);
  // Closing the lexicon takes its words out of use at once.
  EXPECT_EQ(Check("zqxj"), SSCE_MISSPELLED_WORD_RSLT);
}

TEST_F(Lexicons, EachFailureAnswersItsCode) {
  m_folder.Put("escape.tlx", "#hunspell ../../etc/passwd\n");
  m_folder.Put("absent.tlx", "#hunspell no_such_dictionary\n");
  m_folder.Put("extra.tlx", "#hunspell en_US en_US en_GB\n");
  m_folder.Put("userdic.tlx", "");
  struct Case {
    const char* files;
    SSCE_S16 result;
  };
  // A dictionary name that climbs out of its folder, or a line with three names, is a format
  // error. A well-formed name with no dictionary behind it counts as a file not found.
  const Case cases[] = {
      {"missing.tlx", SSCE_FILE_NOT_FOUND_ERR},
      {"escape.tlx", SSCE_UNKNOWN_LEX_FORMAT_ERR},
      {"extra.tlx", SSCE_UNKNOWN_LEX_FORMAT_ERR},
      {"absent.tlx", SSCE_FILE_NOT_FOUND_ERR},
      {"us.tlx, missing.tlx ,uk.tlx", SSCE_FILE_NOT_FOUND_ERR},
  };
  for (const Case& c : cases) EXPECT_EQ(SSCE_SetMainLexFiles(c.files), c.result) << c.files;
  // The files of a list that open are kept beside the one that failed.
  EXPECT_EQ(Check("colour"), 0);
  // uk.tlx stands after the missing file in the last list, so opening must go on past a failure.
  EXPECT_GE(SSCE_GetLexId("uk.tlx"), 0);

  const SSCE_S16 main = SSCE_GetLexId("us.tlx");
  EXPECT_EQ(SSCE_AddToLex(m_sid, main, "zqxj", SSCE_AUTO_IGNORE_ACTION, nullptr), SSCE_READ_ONLY_LEXICON_ERR);
  EXPECT_EQ(SSCE_ClearLex(m_sid, main), SSCE_READ_ONLY_LEXICON_ERR);
  EXPECT_EQ(SSCE_GetLexId("nothing.tlx"), SSCE_BAD_LEXICON_ID_ERR);
  EXPECT_EQ(SSCE_CloseLex(m_sid, 999), SSCE_BAD_LEXICON_ID_ERR);
  EXPECT_EQ(SSCE_CheckWord(m_sid + 1, "the", nullptr, 0), SSCE_BAD_SESSION_ID_ERR);
  EXPECT_EQ(SSCE_SetMainLexPath((Folder() + "/none").c_str()), SSCE_FILE_NOT_FOUND_ERR);

  ASSERT_EQ(SSCE_SetUserLexFiles("userdic.tlx"), 0);
  const SSCE_S16 user = SSCE_GetLexId("userdic.tlx");
  char buffer[1];
  EXPECT_EQ(SSCE_AddToLex(m_sid, user, std::string(81, 'a').c_str(), SSCE_AUTO_IGNORE_ACTION, nullptr),
            SSCE_INVALID_WORD_ERR);
  EXPECT_EQ(SSCE_AddToLex(m_sid, user, "abc", SSCE_AUTO_IGNORE_ACTION, nullptr), 0);
  // The listing of abc needs seven bytes: three letters, a tab, the action letter and two NULs.
  EXPECT_EQ(SSCE_GetLex(m_sid, user, buffer, sizeof buffer), SSCE_BUFFER_TOO_SMALL_ERR);
}

TEST_F(Lexicons, AUserLexiconThatCannotBeWrittenKeepsTheWordForTheSession) {
  const std::filesystem::path sub = m_folder.Native("gone");
  std::filesystem::create_directory(sub);
  std::ofstream(sub / "userdic.tlx") << "";
  ASSERT_EQ(SSCE_SetUserLexPath(sub.string().c_str()), 0);
  ASSERT_EQ(SSCE_SetUserLexFiles("userdic.tlx"), 0);
  // The folder goes only after the lexicon is open, so the later write has nowhere to go.
  std::filesystem::remove_all(sub);
  // The error concerns the file alone: the word is already in use, as the check below shows, so
  // callers must not read this code as a refused word.
  EXPECT_EQ(SSCE_AddToLex(m_sid, SSCE_GetLexId("userdic.tlx"), "zqxj", SSCE_AUTO_IGNORE_ACTION, nullptr),
            SSCE_FILE_WRITE_ERR);
  EXPECT_EQ(Check("zqxj"), 0);
}

}  // namespace
