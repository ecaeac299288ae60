// The in-cell editors' keys typed into a real grid: what each hands the grid, refusals, the sources'
// say over typed characters, Backspace, and the cell's mask.
#include <gtest/gtest.h>

#include "tests/app/grid/cell_editors_fixture.h"

namespace {

using editors_test::Finished;
using editors_test::Kind;
using editors_test::NameOf;

class CellEditorKeys : public editors_test::EditorsTest {};

struct KeyCase {
  const char* name;
  int key;
  int modifiers;
};

const KeyCase kKeys[] = {
    {"Tab", WXK_TAB, wxMOD_NONE},          {"Shift+Tab", WXK_TAB, wxMOD_SHIFT},
    {"Return", WXK_RETURN, wxMOD_NONE},    {"Shift+Return", WXK_RETURN, wxMOD_SHIFT},
    {"Ctrl+Return", WXK_RETURN, wxMOD_CONTROL}, {"Alt+Return", WXK_RETURN, wxMOD_ALT},
    {"Escape", WXK_ESCAPE, wxMOD_NONE},    {"Up", WXK_UP, wxMOD_NONE},
    {"Down", WXK_DOWN, wxMOD_NONE},        {"Shift+Insert", WXK_INSERT, wxMOD_SHIFT},
};

// The edit of cell (1, 2) holding "ab", after each key and the focus given to the grid: the text,
// cancel and the continue cell (none: the editor did not ask to continue).
struct Outcome {
  const wchar_t* text;
  BOOL cancel;
  int col;
  long row;  // -1 with col -1: no continue
};

constexpr Outcome kStays{L"ab", FALSE, -1, -1};
constexpr Outcome kBreak{L"ab\r\n", FALSE, -1, -1};
constexpr Outcome kNext{L"ab", FALSE, 2, 2}, kPrevious{L"ab", FALSE, 0, 2}, kBelow{L"ab", FALSE, 1, 3},
    kAbove{L"ab", FALSE, 1, 1}, kCancelled{L"ab", TRUE, -1, -1};

struct EditorRow {
  Kind kind;
  Outcome outcomes[10];  // in the order of kKeys
};

// Shift+Insert pastes in the editors without the Insert rule; the clipboard is no part of these tests.
const EditorRow kEditorRows[] = {
    {Kind::kMultiLine, {kNext, kPrevious, kBelow, kBreak, kBreak, kBreak, kCancelled, kStays, kStays, kStays}},
    {Kind::kSingleLine, {kNext, kPrevious, kBelow, kStays, kStays, kStays, kCancelled, kAbove, kBelow, kStays}},
    {Kind::kSimple, {kNext, kPrevious, kBelow, kStays, kStays, kStays, kCancelled, kAbove, kBelow, kStays}},
    {Kind::kDate, {kNext, kPrevious, kBelow, kStays, kStays, kStays, kCancelled, kAbove, kBelow, kStays}},
    {Kind::kDropList, {kNext, kPrevious, kBelow, kStays, kStays, kStays, kCancelled, kAbove, kBelow, kStays}},
};

bool HasInsertRule(Kind kind) { return kind != Kind::kDate && kind != Kind::kDropList; }

TEST_F(CellEditorKeys, EachEditorHandsTheGridTheTextCancelAndContinueCellEachKeyAsksFor) {
  for (const EditorRow& editor : kEditorRows) {
    for (size_t k = 0; k < std::size(kKeys); ++k) {
      const KeyCase& key = kKeys[k];
      if (key.key == WXK_INSERT && !HasInsertRule(editor.kind)) continue;
      const Outcome& want = editor.outcomes[k];
      SCOPED_TRACE(std::string(NameOf(editor.kind)) + " " + key.name);
      Begin(editor.kind, 1, 2, L"ab");
      Type(key.key, key.modifiers);
      FinishByFocus();
      ASSERT_EQ(m_grid.m_finished.size(), 1u);
      const Finished& got = m_grid.m_finished.front();
      EXPECT_EQ(got.text, want.text);
      EXPECT_EQ(got.cancel, want.cancel);
      if (want.col < 0) EXPECT_FALSE(got.next.has_value());
      else EXPECT_EQ(got.next, std::make_optional(std::make_pair(want.col, want.row)));
    }
  }
}

TEST_F(CellEditorKeys, AGridRefusingTheTextKeepsTheEditorOnItsCellWithTheFocus) {
  for (Kind kind : {Kind::kMultiLine, Kind::kSingleLine, Kind::kDate, Kind::kDropList}) {
    SCOPED_TRACE(NameOf(kind));
    CWnd& editor = Begin(kind, 1, 2, L"no");
    Type(WXK_TAB);
    mfctest::Pump(100);
    ASSERT_FALSE(m_grid.m_finished.empty());
    EXPECT_TRUE(m_grid.IsEditing());
    EXPECT_EQ(CWnd::GetFocus(), &editor);
    EXPECT_EQ(std::make_pair(m_grid.GetCurrentCol(), m_grid.GetCurrentRow()), std::make_pair(1, 2L));
    // Accepted at last, the edit ends.
    editor.SetWindowText(L"yes");
    FinishByFocus();
    EXPECT_FALSE(m_grid.IsEditing());
  }
}

TEST_F(CellEditorKeys, TheSourcesChangeOrRefuseTypedCharactersButBackspaceAlwaysDeletes) {
  m_grid.m_changeAToB = true;
  for (Kind kind : {Kind::kSingleLine, Kind::kDate}) {
    SCOPED_TRACE(NameOf(kind));
    Begin(kind, 1, 2, L"x");
    TypeText("ac");
    EXPECT_EQ(TextOf(kind), L"xbc");
    FinishByFocus();
    // Column 3 takes digits only, Backspace too is refused there, yet it deletes.
    Begin(kind, 3, 2, L"12");
    TypeText("x3");
    EXPECT_EQ(TextOf(kind), L"123");
    Type(WXK_BACK);
    Type(WXK_BACK);
    EXPECT_EQ(TextOf(kind), L"1");
    FinishByFocus();
  }
}

TEST_F(CellEditorKeys, TheCellsMaskShapesWhatIsTypedAndTheTextAlreadyThere) {
  CUGCell cell;
  m_grid.GetCell(1, 1, &cell);
  cell.SetMask(L"(999) 000-0000");
  m_grid.SetCell(1, 1, &cell);
  for (Kind kind : {Kind::kSingleLine, Kind::kDate}) {
    SCOPED_TRACE(NameOf(kind));
    Begin(kind, 1, 1, L"");
    TypeText("5x12");
    EXPECT_EQ(TextOf(kind), L"(512");
    // One literal per typed character: the 3 brings the bracket and takes the space's place.
    TypeText("3456789");
    EXPECT_EQ(TextOf(kind), L"(512)3456-789");
    FinishByFocus();
    // The text the cell holds goes through the mask when the edit starts.
    Begin(kind, 1, 1, L"5551234567");
    EXPECT_EQ(TextOf(kind), L"(555) 123-4567");
    FinishByFocus();
  }
}

}  // namespace
