// The spelling field against the real en_US dictionary: which keys start a check, the marks a check
// leaves, the context menu's items and states, what its commands do, the engine's messages and the
// field's own border.
#include "app/controls/rich_edit_with_popup.h"

#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/app_options_dlg.h"
#include "app/shell/yarnlog_app.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_ids.h"
#include "platform/text/encoding.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"
#include "platform/win/system_metrics.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"
#include "tests/support/spelling_program.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// Copied out of the CMenu while it is being tracked, so a test can still inspect the items after
// the click has been handled.
struct MenuItem {
  UINT id;  // 0 for a separator
  std::wstring text;
  bool enabled;
};

// Counts its checks (and the text each one saw) and answers its context menu from the test.
class CTestField : public CRichEditWithPopup {
 public:
  // The text is recorded before the base class runs, so m_seen holds what the field contained at
  // the moment the check started.
  void CheckSpelling() override {
    m_seen.push_back(GetWindowTextString().GetString());
    CRichEditWithPopup::CheckSpelling();
  }
  // Stands in for the modal popup: the menu is copied into m_menu, replacing the copy from the
  // previous click, and m_answer decides which command id the field gets back. An answer need not
  // be one of the listed items.
  UINT TrackContextMenu(CMenu& menu, CPoint) override {
    m_menu.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const UINT id = menu.GetMenuItemID(i);
      // A separator has id 0, so neither its text nor its state is looked up by command.
      m_menu.push_back({id, id ? menu.GetMenuString(id).GetString() : L"",
                        id && !(menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED)});
    }
    // Called after m_menu is filled, so an answer can find a command id by its text.
    return m_answer(m_menu);
  }
  std::vector<std::wstring> m_seen;
  std::vector<MenuItem> m_menu;
  // Returning 0 means that nothing was chosen, so a test that merely looks at the menu changes no
  // text.
  std::function<UINT(const std::vector<MenuItem>&)> m_answer = [](const std::vector<MenuItem>&) { return 0u; };
};

// Runs two fields, one multiline and one single-line, on a live spelling session. The settings are
// the application's own shared object, which is why they are reset both before and after each
// test.
class SpellingField : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    // A skip in the base class only returns from the base SetUp, so it has to be tested here.
    // m_program then stays empty, which TearDown uses to tell that no session was opened.
    if (IsSkipped()) return;
    Settings() = SpellingSettings{};
    // Held in an optional so that it is built only after the settings are back at their defaults,
    // and not at all in a skipped test.
    m_program.emplace(Settings());
    // Makes a repeated word count as an error. The second "the" in "the the" is marked because of
    // this.
    Settings().m_reportDoubled = 1;
    ASSERT_TRUE(OpenSpellingSession(Settings()));
    ASSERT_TRUE(m_multi.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(10, 10, 330, 90), m_frame, 1025));
    ASSERT_TRUE(m_single.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 110, 330, 134), m_frame, 1028));
    mfctest::Pump(100);
  }
  void TearDown() override {
    if (m_program) CloseSpellingSession(Settings());
    Settings() = SpellingSettings{};
    // An answer may capture a test's local variables by reference, so it must not outlive the
    // test.
    SetStandInAnswer(nullptr);
    ControlFrame::TearDown();
  }
  static SpellingSettings& Settings() { return GetAppSpellingSettings(); }

  // Whether each character is marked: red and underlined ('x'), plain ('.'), or anything else ('?').
  static std::string Marks(CTestField& field) {
    // A character's format can only be read here through the selection, so the caller's selection
    // is saved and put back at the end.
    long s = 0, e = 0;
    field.GetSel(s, e);
    std::string marks;
    for (long i = 0; i < field.GetTextLength(); ++i) {
      field.SetSel(i, i + 1);
      CHARFORMAT2 f;
      field.GetSelectionCharFormat(f);
      const bool underlined = f.dwEffects & CFE_UNDERLINE;
      // A mark needs the underline and the explicit red together, and plain text needs neither. A
      // half-applied or half-removed mark, such as an underline with the automatic colour, becomes
      // '?' and matches no expected string.
      if (underlined && !(f.dwEffects & CFE_AUTOCOLOR) && f.crTextColor == kRed) marks += 'x';
      else if (!underlined && (f.dwEffects & CFE_AUTOCOLOR)) marks += '.';
      else marks += '?';
    }
    field.SetSel(s, e);
    return marks;
  }

  // A client point over the character at the position, on the first line.
  static CPoint PointAt(CTestField& field, long position) {
    CRect client;
    field.GetClientRect(&client);
    for (int x = 0; x < client.right; ++x) {
      // The height has to fall on the first line in both fields: a client area 20 pixels high
      // gives 10, while one 76 pixels high gives 8, since its middle would lie below the first
      // line.
      const CPoint p(x, client.Height() / 2 < 12 ? client.Height() / 2 : 8);
      // The scan stops at the first x that answers the position, then goes 2 pixels further in so
      // that the click is not on the boundary with the previous character.
      if (field.CharFromPos(p) == position) return CPoint(x + 2, p.y);
    }
    ADD_FAILURE() << "no point over position " << position;
    return CPoint(0, 0);
  }
  static void RightClick(CTestField& field, CPoint at) {
    // SendMessage returns after the click is handled, so m_menu and the effects of the chosen
    // command can be checked straight away.
    field.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
  }
  static std::vector<std::wstring> Texts(const std::vector<MenuItem>& menu) {
    std::vector<std::wstring> texts;
    for (const MenuItem& item : menu) texts.push_back(item.id ? item.text : L"-");
    return texts;
  }
  static UINT IdOf(const std::vector<MenuItem>& menu, const std::wstring& text) {
    for (const MenuItem& item : menu)
      if (item.text == text) return item.id;
    // Used as a menu answer, 0 chooses nothing, so a missing item shows up as unchanged text in
    // the test.
    return 0;
  }

  std::optional<testing_support::SpellingProgram> m_program;
  ui::ScriptedMessageBoxes m_boxes;
  ui::ScriptedClipboard m_clipboard;
  CTestField m_multi, m_single;
};

// The whole menu when no spelling items are offered, and also the block that sits between the
// spelling items otherwise.
const std::vector<std::wstring> kEditItems = {L"Undo", L"Cut", L"Copy", L"Paste", L"Delete", L"-", L"Select &All"};

TEST_F(SpellingField, KeysThatFinishOrLeaveAWordStartACheck) {
  struct Case {
    const char* name;
    const wchar_t* text;
    long selStart, selEnd;
    int key;  // a typed character, or a key code above 0xFF
    bool checks;
  };
  // Moves key codes clear of typed characters so that one int can carry both; the loop subtracts
  // it again before typing.
  constexpr int kKey = 0x10000;
  // The caret decides as much as the key. In "ab cd", an 'x' typed at 2 still extends "ab" and
  // starts nothing, but at 1 it lands before the 'b' and does. Left from 4 arrives at 3, just
  // after the space, and checks, while Left from 2 arrives inside "ab" and does not. Right from 1
  // arrives at the space and checks.
  const Case cases[] = {
      {"a space after a word", L"ab", 2, 2, ' ', true},
      {"a letter at the end", L"ab", 2, 2, 'c', false},
      {"a letter before a space", L"ab cd", 2, 2, 'x', false},
      {"a letter inside a word", L"ab cd", 1, 1, 'x', true},
      {"Home", L"ab cd", 4, 4, kKey + WXK_HOME, true},
      {"End", L"ab cd", 1, 1, kKey + WXK_END, true},
      {"Left onto the start", L"ab cd", 1, 1, kKey + WXK_LEFT, true},
      {"Left past a separator", L"ab cd", 4, 4, kKey + WXK_LEFT, true},
      {"Left inside a word", L"ab cd", 2, 2, kKey + WXK_LEFT, false},
      {"Right before a separator", L"ab cd", 1, 1, kKey + WXK_RIGHT, true},
      {"Right inside a word", L"ab cd", 0, 0, kKey + WXK_RIGHT, false},
      {"F2 with the whole text selected", L"ab cd", 0, 5, kKey + WXK_F2, true},
      {"Down without a selection", L"ab cd", 2, 2, kKey + WXK_DOWN, false},
  };
  wxUIActionSimulator input;
  CRect box;
  m_multi.GetWindowRect(&box);
  input.MouseMove(box.CenterPoint().x, box.CenterPoint().y);
  m_multi.SetFocus();
  mfctest::Pump(100);
  for (const Case& c : cases) {
    m_multi.SetWindowText(c.text);
    m_multi.SetSel(c.selStart, c.selEnd);
    // Lets anything caused by setting the text and selection happen before m_seen is cleared, so
    // that only the key's own checks are counted.
    mfctest::Pump(30);
    m_multi.m_seen.clear();
    if (c.key >= kKey) input.Char(c.key - kKey);
    else input.Char(c.key);
    // The simulated key arrives through the event queue, so it has no effect until the queue is
    // pumped.
    mfctest::Pump(80);
    EXPECT_EQ(!m_multi.m_seen.empty(), c.checks) << c.name;
    // A separator's check sees the text before the separator goes in.
    if (c.key == ' ' && !m_multi.m_seen.empty()) EXPECT_EQ(m_multi.m_seen.front(), c.text) << c.name;
  }
}

TEST_F(SpellingField, ACheckMarksTheWordsNotAcceptedAndNothingElse) {
  const wchar_t* text = L"the the cat sat on teh mat";
  // The second "the" covers positions 4 to 6 and is marked as a repeat; "teh" covers 19 to 21. The
  // first "the" stays plain.
  const std::string expected = "....xxx............xxx....";
  for (CTestField* field : {&m_multi, &m_single}) {
    field->SetWindowText(text);
    // Marking works on the field's formats, so the caret is put somewhere specific to show that a
    // check leaves it where it was.
    field->SetSel(3, 3);
    field->CheckSpelling();
    EXPECT_EQ(Marks(*field), expected);
    long s = 0, e = 0;
    field->GetSel(s, e);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(e, 3);
  }
  // Put right, the word loses its mark at the next check.
  m_multi.SetSel(19, 22);
  // The corrected word has the same length, so the later positions still line up. The repeated
  // "the" at 4 to 6 is untouched and keeps its mark.
  m_multi.ReplaceSel(L"the");
  m_multi.CheckSpelling();
  EXPECT_EQ(Marks(m_multi), "....xxx...................");
}

TEST_F(SpellingField, NothingIsMarkedWithSpellingOffOrWithoutADictionaryAndAnEmptyFieldLosesItsFormats) {
  Settings().m_disabled = 1;
  m_multi.SetWindowText(L"teh cat");
  m_multi.CheckSpelling();
  EXPECT_EQ(Marks(m_multi), ".......");
  Settings().m_disabled = 0;
  Settings().m_anyDictionary = 0;
  m_multi.CheckSpelling();
  EXPECT_EQ(Marks(m_multi), ".......");
  // The same text now gets its mark, which shows that the two plain results came from the settings
  // and not from a field that cannot mark.
  Settings().m_anyDictionary = 1;
  m_multi.CheckSpelling();
  ASSERT_EQ(Marks(m_multi), "xxx....");
  // The deleted "teh" stood at the start, so its red underline could carry over to new text. The
  // check on the empty field has to clear it, because "typed" is inserted without another check.
  m_multi.SetWindowText(L"");
  m_multi.CheckSpelling();
  m_multi.ReplaceSel(L"typed");
  EXPECT_EQ(Marks(m_multi), ".....");
}

TEST_F(SpellingField, TheMenuOffersSpellingItemsOnlyForAWordNotAccepted) {
  m_multi.SetWindowText(L"on teh mat qzxqzxqzxkjv");
  // The text is 23 characters long, so this is one beyond the last index, 22. The loop clicks at a
  // fixed point right of the text for it, as PointAt finds characters.
  const long past = m_multi.GetTextLength();
  struct Case {
    const char* name;
    long position;
    long selStart, selEnd;
    bool spelling;
  };
  // "teh" covers 3 to 5. The selection 0 to 6 reaches back over "on" and blocks the spelling
  // items, while 3 to 7 adds just the following space and keeps them. The last word is not
  // accepted either, but having no suggestions it gets the plain menu.
  const Case cases[] = {
      {"a separator", 2, 0, 0, false},
      {"past the text", past, 0, 0, false},
      {"a correct word", 8, 0, 0, false},
      {"a word without suggestions", 14, 0, 0, false},
      {"a selection beyond the word", 4, 0, 6, false},
      {"the word not accepted", 4, 0, 0, true},
      {"the word selected with a space", 4, 3, 7, true},
  };
  for (const Case& c : cases) {
    m_multi.SetSel(c.selStart, c.selEnd);
    RightClick(m_multi, c.position == past ? CPoint(310, 8) : PointAt(m_multi, c.position));
    const std::vector<std::wstring> texts = Texts(m_multi.m_menu);
    if (!c.spelling) {
      EXPECT_EQ(texts, kEditItems) << c.name;
      continue;
    }
    // The number of suggestions depends on the dictionary, so the menu is compared from its end,
    // where the items are fixed.
    const std::vector<std::wstring> spellingTail = {L"-",    L"Ignore All", L"Add to Dictionary", L"-",      L"Undo",
                                                    L"Cut",  L"Copy",       L"Paste",             L"Delete", L"-",
                                                    L"Select &All", L"-",   L"Spelling..."};
    // Strictly greater, because at least one suggestion must come before the tail. It also keeps
    // the iterator subtraction below within the vector.
    ASSERT_GT(texts.size(), spellingTail.size()) << c.name;
    EXPECT_EQ(std::vector<std::wstring>(texts.end() - static_cast<long>(spellingTail.size()), texts.end()), spellingTail)
        << c.name;
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"the"), texts.end()) << c.name;
    EXPECT_EQ(m_multi.m_menu.front().id, ID_SPELL_FIRST_SUGGESTION) << c.name;
  }
}

TEST_F(SpellingField, CutCopyDeleteNeedASelectionAndPasteNeedsTextOnTheClipboard) {
  m_multi.SetWindowText(L"on the mat");
  // A missing item is reported as a failure of its own; otherwise the false returned for it would
  // satisfy the checks for a disabled item.
  auto enabled = [&](const std::wstring& text) {
    for (const MenuItem& item : m_multi.m_menu)
      if (item.text == text) return item.enabled;
    ADD_FAILURE() << "no item";
    return false;
  };
  m_multi.SetSel(1, 1);
  RightClick(m_multi, PointAt(m_multi, 1));
  for (const wchar_t* item : {L"Cut", L"Copy", L"Delete", L"Paste"}) EXPECT_FALSE(enabled(item));
  EXPECT_TRUE(enabled(L"Undo"));
  EXPECT_TRUE(enabled(L"Select &All"));
  // The bytes are 'x' as one little-endian UTF-16 unit followed by a null unit.
  m_clipboard.Put(ui::kClipboardUnicodeText, {'x', 0, 0, 0});
  m_multi.SetSel(0, 6);
  RightClick(m_multi, PointAt(m_multi, 1));
  for (const wchar_t* item : {L"Cut", L"Copy", L"Delete", L"Paste"}) EXPECT_TRUE(enabled(item));
}

TEST_F(SpellingField, ASuggestionReplacesTheWordAndClearsItsMark) {
  m_multi.SetWindowText(L"on teh mat");
  m_multi.CheckSpelling();
  ASSERT_EQ(Marks(m_multi), "...xxx....");
  // The id is looked up by text because the place of "the" among the suggestions is up to the
  // engine.
  m_multi.m_answer = [](const std::vector<MenuItem>& menu) { return IdOf(menu, L"the"); };
  RightClick(m_multi, PointAt(m_multi, 4));
  EXPECT_EQ(std::wstring(m_multi.GetWindowTextString().GetString()), L"on the mat");
  // The test runs no check after the click, so the command itself must have cleared the mark.
  EXPECT_EQ(Marks(m_multi), "..........");
}

TEST_F(SpellingField, IgnoreAllAcceptsTheWordFromTheNextCheckInOneTemporaryLexicon) {
  m_multi.SetWindowText(L"teh blorf");
  m_multi.m_answer = [](const std::vector<MenuItem>&) { return ID_SPELL_IGNORE_ALL; };
  RightClick(m_multi, PointAt(m_multi, 1));
  // Kept for comparison with the id after the second word: both words must go into one lexicon,
  // not one each.
  const int16_t lexicon = Settings().m_ignoreAllLexicon;
  EXPECT_GE(lexicon, 0);
  EXPECT_EQ(m_multi.m_nLastCommand, static_cast<int>(ID_SPELL_IGNORE_ALL));
  m_multi.CheckSpelling();
  // "teh" is accepted now, while "blorf" at 4 to 8 is still marked, so ignoring covers just the
  // clicked word.
  EXPECT_EQ(Marks(m_multi), "....xxxxx");
  m_multi.SetSel(0, 0);  // the click left "teh" selected, which would keep the menu off "blorf"
  RightClick(m_multi, PointAt(m_multi, 6));
  EXPECT_EQ(std::string(m_multi.m_szWord), "blorf");
  EXPECT_EQ(Settings().m_ignoreAllLexicon, lexicon);
  m_multi.CheckSpelling();
  EXPECT_EQ(Marks(m_multi), ".........");
  EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(SpellingField, AddToDictionaryWritesTheUserDictionaryOrSaysWhyNot) {
  m_multi.SetWindowText(L"teh");
  m_multi.m_answer = [](const std::vector<MenuItem>&) { return ID_SPELL_ADD_TO_DICTIONARY; };
  RightClick(m_multi, PointAt(m_multi, 1));
  // The file is read while the session is still open, so the word has to be written at once and
  // not when the session closes.
  EXPECT_EQ(m_program->folder().Get("spell/userdic.tlx"), "teh\ti\n");
  EXPECT_TRUE(m_boxes.Shown().empty());

  // A dictionary file that cannot be written back refuses the word.
  std::filesystem::remove(m_program->folder().Native("spell/userdic.tlx"));
  // A directory of the same name makes writing the file fail, which leads to the message below.
  std::filesystem::create_directory(m_program->folder().Native("spell/userdic.tlx"));
  m_multi.SetWindowText(L"blorf");
  m_multi.SetSel(0, 0);
  RightClick(m_multi, PointAt(m_multi, 1));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Unable to add word to custom dictionary!");
}

TEST_F(SpellingField, AWordLongerThanEightyCharactersCannotBeIgnoredOrAdded) {
  // One character over the limit of 80.
  const std::wstring longWord(81, L'q');
  m_multi.SetWindowText(longWord.c_str());
  for (UINT command : {ID_SPELL_IGNORE_ALL, ID_SPELL_ADD_TO_DICTIONARY}) {
    // The command is returned without looking in the menu, so the length check is reached whether
    // or not the item is listed for this word.
    m_multi.m_answer = [command](const std::vector<MenuItem>&) { return command; };
    RightClick(m_multi, PointAt(m_multi, 1));
  }
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  for (const auto& box : m_boxes.Shown()) EXPECT_EQ(box.text, L"The length of the word should not exceed 80 characters.");
  // The length is kept in full while the stored word is cut to 80 characters, which is how the
  // excess can still be detected.
  EXPECT_EQ(m_multi.m_nWordLength, 81);
  EXPECT_EQ(std::string(m_multi.m_szWord).size(), 80u);
}

TEST_F(SpellingField, SpellingOpensTheOptionsDialogOnItsSpellingPage) {
  m_multi.SetWindowText(L"teh");
  std::vector<std::pair<UINT, uint32_t>> opened;
  // Runs in place of the dialog. The downcast relies on the options dialog being the one opened
  // here; the recorded id is compared afterwards to confirm it.
  SetStandInAnswer([&](UINT id, CStandInDialog& dialog) -> INT_PTR {
    opened.emplace_back(id, static_cast<CAppOptionsDlg&>(dialog).m_nPageFlags);
    return IDCANCEL;
  });
  m_multi.m_answer = [](const std::vector<MenuItem>&) { return ID_SPELL_OPTIONS; };
  RightClick(m_multi, PointAt(m_multi, 1));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, CAppOptionsDlg::IDD);
  EXPECT_EQ(opened[0].second, 8u);
}

TEST(SpellingErrors, EachEngineCodeHasItsMessage) {
  struct Case {
    int code;
    const wchar_t* message;  // null: none
  };
  // A negative code without a name of its own falls back to a text that carries the number, as -99
  // does. Zero and positive codes are not errors and show nothing.
  const Case cases[] = {{-2, L"Spell Check: BAD_SESSION_ID"},
                        {-9, L"Spell Check: READ_ONLY_LEXICON"},
                        {-26, L"Spell Check: UNKNOWN_LEX_FORMAT"},
                        {-99, L"Unknown SSCE error -99"},
                        {0, nullptr},
                        {5, nullptr}};
  for (const Case& c : cases) {
    // Created afresh for each case, so the count starts at zero.
    ui::ScriptedMessageBoxes boxes;
    ReportSpellingError(c.code);
    if (!c.message) {
      EXPECT_TRUE(boxes.Shown().empty()) << c.code;
      continue;
    }
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.code;
    EXPECT_EQ(boxes.Shown()[0].text, c.message);
  }
}

TEST(SpellingWords, TheWordUnderAPointStopsAtSeparatorsAndASelectionMustStayInside) {
  struct Case {
    long p, selStart, selEnd;
    bool found;
    // The end is the index of the last character, unlike selEnd, which is one past it: "teh" is
    // found as 3 to 5 but selected as 3 to 6.
    long start, end;
  };
  const std::string text = "on teh, mat";
  // A selection may include a separator on one side of the word, as 7 to 11 does before "mat", but
  // 2 to 7 has one on both sides of "teh" and is refused. An end past the text, such as 40, is
  // accepted. An empty selection at 0 does not restrict the search.
  const Case cases[] = {{4, 0, 0, true, 3, 5},    {3, 0, 0, true, 3, 5},   {5, 0, 0, true, 3, 5},
                        {6, 0, 0, false, 0, 0},   {2, 0, 0, false, 0, 0},  {11, 0, 0, false, 0, 0},
                        {-1, 0, 0, false, 0, 0},  {4, 2, 7, false, 0, 0},  {4, 3, 6, true, 3, 5},
                        {9, 7, 11, true, 8, 10},  {9, 8, 40, true, 8, 10}, {0, 0, 1, true, 0, 1}};
  for (const Case& c : cases) {
    long start = -1, end = -1;
    EXPECT_EQ(FindSpellingWord(text, c.p, c.selStart, c.selEnd, start, end), c.found) << c.p << " " << c.selStart;
    if (c.found) {
      EXPECT_EQ(start, c.start) << c.p;
      EXPECT_EQ(end, c.end) << c.p;
    }
  }
  // An apostrophe therefore splits a word such as "don't" in two.
  EXPECT_TRUE(IsWordSeparator(L'\''));
  EXPECT_TRUE(IsWordSeparator(L'\u00e9'));  // a letter, but not an ASCII one
  EXPECT_FALSE(IsWordSeparator(L'7'));
  // Code 8 is the ASCII backspace, which is not a separator although it is no letter or digit.
  EXPECT_FALSE(IsWordSeparator(8));
}

TEST_F(SpellingField, TheBorderIsTheFrameColourThenTheBackground) {
  // FALSE takes the colour given; TRUE, at the end of the test, ignores it and stores -1 instead.
  m_single.SetBackgroundColor(FALSE, RGB(250, 240, 200));
  EXPECT_EQ(m_single.m_clrBackground, RGB(250, 240, 200));
  CRect window, client;
  m_single.GetWindowRect(&window);
  m_single.GetClientRect(&client);
  // Two pixels on each side: the frame colour outside and the background colour inside it.
  EXPECT_EQ(window.Width() - client.Width(), 4);
  CPoint origin = window.TopLeft();
  m_frame->ScreenToClient(&origin);
  // The picture is taken in the frame's client coordinates, so the screen rectangle is moved there
  // with its size kept.
  window = CRect(origin.x, origin.y, origin.x + window.Width(), origin.y + window.Height());
  mfctest::Pump(100);
  const auto picture = mfctest::ClientPicture(*m_frame, window);
  const int middle = window.Height() / 2;
  EXPECT_EQ(picture->Pixel(0, middle), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(picture->Pixel(1, middle), RGB(250, 240, 200));
  // Half the height serves as an x here, which is simply a point along the top edge away from the
  // corner.
  EXPECT_EQ(picture->Pixel(middle, 0), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(picture->Pixel(middle, 1), RGB(250, 240, 200));
  m_single.SetBackgroundColor(TRUE, 0);
  EXPECT_EQ(m_single.m_clrBackground, static_cast<COLORREF>(-1));
}

TEST_F(SpellingField, BothFieldsShowTheirMarks) {
  for (CTestField* field : {&m_multi, &m_single}) {
    field->SetWindowText(L"Thiss is teh text");
    field->CheckSpelling();
  }
  mfctest::Pump(150);
  // Covers both fields, which end at 330 across and 134 down, with a margin of 10.
  const auto picture = mfctest::ClientPicture(*m_frame, CRect(0, 0, 340, 144));
  EXPECT_LT(testing_support::DifferenceFromReference(*picture, "rich_edit_spelling.png", "controls"), 0.02);
}

// The menu shown for real over a word not accepted: a watch ends it once it is up.
TEST_F(SpellingField, ARealRightClickShowsTheMenu) {
  // The base class is used directly, since CTestField would answer the menu without showing it.
  CRichEditWithPopup field;
  ASSERT_TRUE(field.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 150, 330, 174), m_frame, 1030));
  field.SetWindowText(L"teh");
  mfctest::Pump(100);
  struct Watch : wxTimer {
    void Notify() override {
      // The test for equality ends the menu once, at the eighth tick, about 400 ms after the
      // start. The timer has to be running before the click, because the menu holds up the code
      // that follows.
      if (++m_ticks == 8) CMenu::EndMenu();
    }
    int m_ticks = 0;
  } watch;
  watch.Start(50);
  CRect box;
  field.GetWindowRect(&box);
  wxUIActionSimulator input;
  input.MouseMove(box.left + 6, box.CenterPoint().y);
  mfctest::Pump(60);
  input.MouseClick(wxMOUSE_BTN_RIGHT);
  mfctest::Pump(100);
  watch.Stop();
  // The two pumps ask for 160 ms, about three ticks of 50 ms, so eight ticks are reached only if
  // the menu kept the click waiting.
  EXPECT_GE(watch.m_ticks, 8) << "the menu waited for its end";
  EXPECT_EQ(std::wstring(field.GetWindowTextString().GetString()), L"teh");
}

}  // namespace
