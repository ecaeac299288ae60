// The Custom Dictionary dialog: its list from the lexicon's entries, the length limit on Add, Remove of
// every selected word, and the words OK hands back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/custom_dictionary_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Runs the dialog over a lexicon held in memory, a run of entries each ended by a NUL, with the
// word before a TAB. Give points the dialog at that text before it opens, Listed and Add work on
// its controls while it is up, and the words are read from its members after it closes. Message
// boxes are scripted, so a refused word does not stop the test.
class CustomDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
  }
  void Give(const std::wstring& lexicon) {
    m_lexicon = lexicon;
    // The dialog gets a start and a past-the-end pointer into the fixture's own copy, which must
    // stay unchanged while the dialog uses it.
    m_dialog.m_pLexiconStart = m_lexicon.data();
    m_dialog.m_pLexiconEnd = m_lexicon.data() + m_lexicon.size();
  }
  std::vector<std::wstring> Listed() {
    std::vector<std::wstring> words;
    for (int i = 0; i < m_dialog.m_WordList.GetCount(); ++i) {
      CString word;
      m_dialog.m_WordList.GetText(i, word);
      words.push_back(word.GetString());
    }
    return words;
  }
  void Add(const std::wstring& word) {
    m_dialog.SetDlgItemText(IDC_DICTIONARY_WORD, word.c_str());
    mfctest::Click(m_dialog, IDC_DICTIONARY_ADD);
  }

  std::wstring m_lexicon;
  CCustomDictionaryDlg m_dialog;
  ui::ScriptedMessageBoxes m_boxes;
};

TEST_F(CustomDictionary, TheWalkTakesEachEntrysWordAndStopsAtAnEmptyEntryOrTheEnd) {
  struct Case {
    std::wstring lexicon;
    std::vector<std::wstring> words;
  };
  // The lengths are spelled out because a string built from the literal alone would end at its
  // first NUL. In the first row the empty entry after estoppel ends the walk, so laches is not
  // listed; the other two come back sorted.
  const Case cases[] = {
      {std::wstring(L"voir dire\ti\0estoppel\ti\0\0laches\ti\0", 32), {L"estoppel", L"voir dire"}},
      {std::wstring(L"plain\0words\0", 12), {L"plain", L"words"}},  // entries without TAB are words whole
      {std::wstring(L"cut\0tail", 8), {L"cut", L"tail"}},            // the last entry ends at the end
      {std::wstring(L"\0after", 6), {}},
  };
  for (const Case& c : cases) {
    Give(c.lexicon);
    mfctest::RunModal(m_dialog, [&] {
      EXPECT_EQ(Listed(), c.words);
      mfctest::Click(m_dialog, IDCANCEL);
    });
    EXPECT_EQ(m_dialog.m_nWordCount, -1) << "nothing comes back without OK";
  }
}

TEST_F(CustomDictionary, AddTakesWordsUpToEightyCharactersRemoveAndOkHandTheListBack) {
  Give(std::wstring(L"beta\ti\0alpha\ti\0gamma\ti\0\0", 25));
  mfctest::RunModal(m_dialog, [&] {
    Add(std::wstring(80, L'w'));
    EXPECT_TRUE(m_boxes.Shown().empty());
    Add(std::wstring(81, L'x'));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, L"The length of the word should not exceed 80 characters.");
    Add(L"");  // an empty word is listed as well
    // Three words from the lexicon, the one of 80 characters and the empty one make five; the one
    // of 81 was refused.
    EXPECT_EQ(m_dialog.m_WordList.GetCount(), 5);
    // An index of -1 clears the whole selection, so only the two words picked next are removed.
    m_dialog.m_WordList.SetSel(-1, FALSE);
    m_dialog.m_WordList.SetSel(m_dialog.m_WordList.FindStringExact(-1, L"alpha"));
    m_dialog.m_WordList.SetSel(m_dialog.m_WordList.FindStringExact(-1, L"gamma"));
    mfctest::Pump(30);
    mfctest::Screenshot("custom_dictionary.png");
    mfctest::Click(m_dialog, IDC_DICTIONARY_REMOVE);
    mfctest::Click(m_dialog, IDOK);
  });
  EXPECT_EQ(m_dialog.m_nWordCount, 3);
  // The words come back in the list's sorted order, with the empty one first.
  EXPECT_EQ(m_dialog.m_Words, (std::vector<CString>{L"", L"beta", std::wstring(80, L'w').c_str()}));
}

}  // namespace
