// The spelling settings' INI section, and the engine's session opened from them over a program folder
// of the test's own.
#include "app/shell/spelling_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/private_profile.h"
#include "platform/spelling/ssce.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/spelling_program.h"

namespace {

namespace fs = std::filesystem;

// A record as the program sets it before any INI file is read.
SpellingSettings Defaults() {
  SpellingSettings settings;
  SetDefaultSpellingOptions(settings);
  return settings;
}

class SpellingIni : public testing::Test {
 protected:
  std::wstring Ini() const { return m_folder.Wide("Vuruzudo.INI"); }
  // Adds the section heading, so a test gives only its key lines.
  void Put(const std::string& lines) const { m_folder.Put("Vuruzudo.INI", "[SPELL_CHECK]\n" + lines); }
  testing_support::ScratchFolder m_folder;
};

// DISABLE_SPELL_CHECK stands in the file without a value, which counts as missing. It decides for
// the whole section: the read returns false, and the two keys above it change nothing, so
// capitalised words stay at 0 and US English at 1.
TEST_F(SpellingIni, WithoutTheDisableKeyNothingIsRead) {
  Put("IGNORE_FIRST_CAP=1\nUS_ENGLISH_DICT_USE=0\nDISABLE_SPELL_CHECK=\n");
  SpellingSettings settings = Defaults();
  EXPECT_FALSE(ReadSpellingOptions(settings, Ini().c_str()));
  EXPECT_EQ(settings.m_ignoreCapitalised, 0);
  EXPECT_EQ(settings.m_useUsEnglish, 1);
}

TEST_F(SpellingIni, PresentKeysSetOnlyTheirFields) {
  Put("DISABLE_SPELL_CHECK=2\nIGNORE_ALL_CAP=0\nUK_ENGLISH_DICT_USE=0\nUS_LEGAL_DICT_USE=5\n"
      "CUSTOM_DICT_NAME=mine.tlx\nIGNORE_URL=\n");
  SpellingSettings settings;  // zeros: every field a key does not set stays 0
  ASSERT_TRUE(ReadSpellingOptions(settings, Ini().c_str()));
  EXPECT_EQ(settings.m_disabled, 1);  // "2" reads as 1
  EXPECT_EQ(settings.m_ignoreAllCaps, 0);
  EXPECT_EQ(settings.m_ignoreAddresses, 0);
  EXPECT_EQ(settings.m_useUkEnglish, 0);
  // "5" is stored as 1, as the "2" of the disable key is: a flag field holds 0 or 1, not the
  // number in the file.
  EXPECT_EQ(settings.m_useUsLegal, 1);
  EXPECT_EQ(settings.m_anyDictionary, 1);  // the legal key present and set
  EXPECT_STREQ(settings.m_userDictionaryFile, L"mine.tlx");
  EXPECT_STREQ(settings.m_usEnglishFiles, L"");
  EXPECT_EQ(settings.m_loaded, 1);

  Put("DISABLE_SPELL_CHECK=0\nUS_ENGLISH_DICT_USE=0\n");
  // Starts with US English in use. The one dictionary key in the file turns it off, so no key that
  // is present asks for a dictionary and m_anyDictionary ends at 0.
  SpellingSettings none = Defaults();
  ASSERT_TRUE(ReadSpellingOptions(none, Ini().c_str()));
  EXPECT_EQ(none.m_anyDictionary, 0);  // only the keys present count
}

TEST_F(SpellingIni, AWrittenRecordReadsBackTheSame) {
  SpellingSettings written = Defaults();
  written.m_disabled = 1;
  written.m_ignoreMixedCase = 1;
  written.m_useUkMedical = 0;
  std::wcsncpy(written.m_ukLegalFiles, L"a.tlx,b.clx", 260);  // the rest of the field emptied, as a read leaves it
  ASSERT_TRUE(WriteSpellingOptions(written, Ini().c_str()));
  // Starts from zeros rather than the defaults, so a nonzero value found in it after the read came
  // from the file.
  SpellingSettings read;
  ASSERT_TRUE(ReadSpellingOptions(read, Ini().c_str()));
  EXPECT_TRUE(read == written);
  wchar_t value[8];
  // Looks at the stored text itself: a flag that is on is written as "1".
  GetPrivateProfileStringW(L"SPELL_CHECK", L"REPORT_DOUBLE_WORDS", L"", value, 8, Ini().c_str());
  EXPECT_STREQ(value, L"1");
}

// A program folder with a "spell" folder of lexicons and the help file beside it.
class SpellingSessionStart : public testing::Test {
 protected:
  // The engine's session is reached through SSCE_GetSid and not held by the fixture, so it is
  // closed here, also when an ASSERT ends a test early. The destructor's body runs before the
  // members go, so the settings and the program folder still exist at that point.
  ~SpellingSessionStart() override { CloseSpellingSession(m_settings); }

  // The texts of the message boxes in the order they were shown.
  std::vector<std::wstring> Texts() const {
    std::vector<std::wstring> texts;
    for (const auto& box : m_boxes.Shown()) texts.push_back(box.text);
    return texts;
  }
  // Clears the seven flags of the main dictionaries; m_useCustom, the user's own dictionary, is
  // left alone.
  void UseNoDictionary() {
    for (BYTE* use : {&m_settings.m_useUsEnglish, &m_settings.m_useUkEnglish, &m_settings.m_useCdnEnglish,
                      &m_settings.m_useUsLegal, &m_settings.m_useUkLegal, &m_settings.m_useUsMedical,
                      &m_settings.m_useUkMedical})
      *use = 0;
  }

  ui::ScriptedMessageBoxes m_boxes;
  SpellingSettings m_settings;
  // Takes m_settings by reference, and m_program below refers into this object, so the three must
  // stay declared in this order.
  testing_support::SpellingProgram m_spelling{m_settings};
  const testing_support::ScratchFolder& m_program = m_spelling.folder();
};

TEST_F(SpellingSessionStart, EveryFileInPlaceOpensWithoutAWord) {
  ASSERT_TRUE(OpenSpellingSession(m_settings));
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(m_settings.m_mainLexiconsReady, 1);
  EXPECT_GE(m_settings.m_userLexicon, 0);
  char replacement[81];
  // Looks a word up through the engine itself, so the test does not rest on the ready flag alone.
  EXPECT_EQ(SSCE_CheckWord(SSCE_GetSid(), "color", replacement, 81), 0);
  // A second run reuses the session and opens the lexicons anew.
  const SSCE_S16 sid = SSCE_GetSid();
  ASSERT_TRUE(OpenSpellingSession(m_settings));
  EXPECT_EQ(SSCE_GetSid(), sid);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(SpellingSessionStart, NoDictionaryMeansNoFileCheckAndReadyLexicons) {
  // With the seven flags cleared there is no main lexicon to open, and that counts as ready rather
  // than as a failure.
  UseNoDictionary();
  fs::remove(m_program.Native("spell/accent.tlx"));  // not asked for without a dictionary
  ASSERT_TRUE(OpenSpellingSession(m_settings));
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(m_settings.m_mainLexiconsReady, 1);
}

TEST_F(SpellingSessionStart, AMissingLexiconFileIsReportedOnceAndLeavesTheLexiconsUnready) {
  fs::remove(m_program.Native("spell/sscebr2.clx"));
  // A missing main lexicon does not stop the session: the call returns true, and only
  // m_mainLexiconsReady tells that the lexicons are not usable.
  EXPECT_TRUE(OpenSpellingSession(m_settings));
  // The message gives the full list of files asked for, not just the one that is gone.
  const std::wstring list =
      L"ssceam.tlx,ssceam2.clx,sscebr.tlx,sscebr2.clx,ssceca.tlx,ssceca2.clx,SSCELA.TLX,sscela2.clx,sscelb.tlx,"
      L"sscelb2.clx,SSCEma.TLX,sscema2.clx,sscemb.tlx,sscemb2.clx,accent.tlx,tech.tlx,correct.tlx";
  const std::wstring folder = m_program.Wide("") + L"spell";
  ASSERT_GE(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], L"Files " + folder + list + L" not found");
  EXPECT_EQ(m_settings.m_mainLexiconsReady, 0);
}

TEST_F(SpellingSessionStart, AMissingHelpFileOrUserDictionaryIsNamed) {
  fs::remove(m_program.Native("ssce.chm"));
  fs::remove(m_program.Native("spell/userdic.tlx"));
  // Unlike a missing main lexicon, this makes the call return false. The box for the help file
  // comes before the one for the user dictionary.
  EXPECT_FALSE(OpenSpellingSession(m_settings));
  const std::wstring folder = m_program.Wide("");
  ASSERT_GE(Texts().size(), 2u);
  EXPECT_EQ(Texts()[0], L"File " + folder + L"ssce.chm not found");
  EXPECT_EQ(Texts()[1], L"Files " + folder + L"\\userdic.tlx not found");
  // -1 stands for no open user lexicon; an open one has an id of 0 or more.
  EXPECT_EQ(m_settings.m_userLexicon, -1);
}

TEST_F(SpellingSessionStart, WithoutTheCustomDictionaryTheScopeOpensAndClosesItsFile) {
  // Without the custom dictionary the session opens but leaves userdic.tlx closed, so the negative
  // id below is the state the scope starts from and must return to.
  m_settings.m_useCustom = 0;
  ASSERT_TRUE(OpenSpellingSession(m_settings));
  EXPECT_EQ(m_settings.m_userLexicon, -1);
  EXPECT_LT(SSCE_GetLexId("userdic.tlx"), 0);
  {
    // Opens the user dictionary for the length of this block. The inner braces matter: the checks
    // after them need the scope's destructor to have run.
    UserLexiconScope scope(m_settings);
    ASSERT_GE(scope.lexicon(), 0);
    EXPECT_EQ(SSCE_AddToLex(SSCE_GetSid(), scope.lexicon(), "Kestrowan", SSCE_AUTO_IGNORE_ACTION, nullptr), 0);
  }
  EXPECT_LT(SSCE_GetLexId("userdic.tlx"), 0);
  // By the time the scope has closed, the word is in the file on disk. The "i" after the tab is
  // how the file marks the ignore action given above.
  EXPECT_EQ(m_program.Get("spell/userdic.tlx"), "Kestrowan\ti\n");
  EXPECT_TRUE(Texts().empty());
}

// The folder may come with or without its trailing separator. An empty name between two commas is
// passed over, one missing file makes the answer false, and an empty list is false too, although
// no file in it is missing.
TEST(LexiconFilesExist, JoinsTheFolderAndEachName) {
  testing_support::ScratchFolder folder;
  folder.Put("a.tlx", "");
  folder.Put("b.clx", "");
  const std::wstring path = folder.Wide("");
  const std::wstring bare = path.substr(0, path.size() - 1);  // no trailing separator
  EXPECT_TRUE(LexiconFilesExist(L"", bare.c_str(), L"a.tlx,b.clx"));
  EXPECT_TRUE(LexiconFilesExist(L"", path.c_str(), L"a.tlx,,b.clx"));
  EXPECT_FALSE(LexiconFilesExist(L"", bare.c_str(), L"a.tlx,c.tlx"));
  EXPECT_FALSE(LexiconFilesExist(L"", bare.c_str(), L""));
}

}  // namespace
