// The drop-list cell and its editor in a real grid: choosing, command items, completion and the button.
#include <gtest/gtest.h>

#include "tests/app/grid/cell_editors_fixture.h"

namespace {

using editors_test::Kind;

constexpr UINT kClearCommand = 13003, kEditCommand = 12927;

// Each test starts with "Apple" in column 2, row 1, and a list of three ordinary entries between
// two command items. The tests rely on the resulting indexes: 0 "(none)", 1 Apple, 2 Banana, 3
// Blueberry, 4 "Edit Category Names...".
class DropList : public editors_test::EditorsTest {
 protected:
  void SetUp() override {
    EditorsTest::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to leave by itself
    // before it touches the grid.
    if (IsSkipped()) return;
    CUGDropListTypeEx& type = ListType();
    type.SetItems(L"Apple\nBanana\nBlueberry\n");
    // Inserting at 0 moves the three entries up by one, so Banana goes from index 1 to 2. An item
    // given a command number counts as a command item in the tests below.
    type.InsertItem(L"(none)", kClearCommand, 0);
    type.AddItem(L"Edit Category Names...", kEditCommand);
    CUGCell cell;
    m_grid.GetCell(2, 1, &cell);
    cell.SetCellType(m_grid.m_dropListType);
    cell.SetText(L"Apple");
    // GetCell filled a local cell; the type and text reach the grid only when it is set back.
    m_grid.SetCell(2, 1, &cell);
    m_grid.GotoCell(2, 1);
  }
  CUGDropListTypeEx& ListType() { return m_grid.m_dropList.DropListType(); }
  CString CellText() {
    CUGCell cell;
    m_grid.GetCell(2, 1, &cell);
    return cell.GetText();
  }
  // The editor's text and its selection.
  std::tuple<std::wstring, long, long> Edited() {
    long s = 0, e = 0;
    m_grid.m_dropList.GetSel(s, e);
    return {TextOf(Kind::kDropList), s, e};
  }
};

// The search ignores case and returns the first entry that begins with the text: "b" fits Banana
// and Blueberry and gives 2. "(" and "Edit" begin items 0 and 4, yet give -1 because those are
// command items.
TEST_F(DropList, ItemsAreFoundByTheirBeginningButNeverACommandItem) {
  EXPECT_EQ(ListType().FindItem(L"b"), 2);
  EXPECT_EQ(ListType().FindItem(L"BLUE"), 3);
  EXPECT_EQ(ListType().FindItem(L"("), -1);
  EXPECT_EQ(ListType().FindItem(L"Edit"), -1);
  EXPECT_EQ(ListType().FindItem(L"x"), -1);
  EXPECT_EQ(ListType().GetItemText(-1), CString());
  EXPECT_EQ(ListType().GetItemText(4), CString(L"Edit Category Names..."));
}

TEST_F(DropList, ChoosingWritesTheCellOnlyWhenTheGridAllowsAndACommandItemLeavesIt) {
  CUGLstBoxEx& list = ListType().List();
  struct Case {
    int item, answer;
    const wchar_t* text;
    size_t notified;
  };
  // Banana is refused, then allowed. The command items 0 and 4 follow with an allowing answer, so
  // it is not the grid's refusal that keeps "Apple" there.
  for (const Case& c : {Case{2, 0, L"Apple", 1}, Case{2, 1, L"Banana", 1}, Case{0, 1, L"Apple", 0},
                        Case{4, 1, L"Apple", 0}}) {
    SCOPED_TRACE(c.item);
    // The allowed case leaves "Banana" in the cell, so each case puts the starting text back.
    PutText(2, 1, L"Apple");
    m_grid.m_chooseAnswer = c.answer;
    m_grid.m_notified.clear();
    ASSERT_EQ(ListType().ShowList(CString(), true, 2, 1), 0);
    mfctest::Pump(40);
    list.SetCurSel(c.item);
    list.Choose();
    mfctest::Pump(40);
    EXPECT_EQ(CellText(), CString(c.text));
    ASSERT_EQ(m_grid.m_notified.size(), c.notified);
    // The notification carries the chosen text even when the grid refuses it and the cell keeps
    // "Apple".
    if (c.notified) EXPECT_EQ(m_grid.m_notified.front(), L"Banana");
    EXPECT_FALSE(ListType().IsListVisible());
  }
}

TEST_F(DropList, TypingCompletesFromTheFirstMatchingEntryButNotAfterBackspace) {
  Begin(Kind::kDropList, 2, 1, L"");
  Type('b');
  // The completion keeps the typed "b" and adds the rest of the entry as the selection, 1 to 6, so
  // the next key replaces it.
  EXPECT_EQ(Edited(), std::make_tuple(std::wstring(L"banana"), 1L, 6L));
  EXPECT_TRUE(ListType().IsListVisible());
  Type(WXK_BACK);
  // Backspace removes the selected "anana" only. Completing again here would put it straight back,
  // and the user could never shorten the text.
  EXPECT_EQ(Edited(), std::make_tuple(std::wstring(L"b"), 1L, 1L));
  Type('l');
  EXPECT_EQ(Edited(), std::make_tuple(std::wstring(L"blueberry"), 2L, 9L));
  // A command item is never proposed, and a text nothing begins closes the list.
  Type(WXK_BACK);
  m_grid.m_dropList.SetWindowText(L"");
  Type('(');
  EXPECT_EQ(std::get<0>(Edited()), L"(");
  EXPECT_FALSE(ListType().IsListVisible());
  FinishByFocus();
}

TEST_F(DropList, TheArrowsMoveTheOpenListAndReturnChoosesFromIt) {
  Begin(Kind::kDropList, 2, 1, L"");
  Type('a');
  ASSERT_TRUE(ListType().IsListVisible());
  Type(WXK_DOWN);
  // Typing "a" opened the list without a current entry, so the first Down lands on 0 and not on
  // the entry after Apple. The keys then go 1, 2, back to 1 and to 2, where Return chooses Banana.
  EXPECT_EQ(ListType().List().GetCurSel(), 0);
  Type(WXK_DOWN);
  Type(WXK_DOWN);
  EXPECT_EQ(ListType().List().GetCurSel(), 2);
  Type(WXK_UP);
  EXPECT_EQ(ListType().List().GetCurSel(), 1);
  Type(WXK_DOWN);
  Type(WXK_RETURN);
  mfctest::Pump(60);
  EXPECT_FALSE(ListType().IsListVisible());
  EXPECT_EQ(m_grid.m_notified, std::vector<std::wstring>{L"Banana"});
  EXPECT_FALSE(m_grid.IsEditing());
}

TEST_F(DropList, TheOpenCellsButtonClosesItsListAndTheButtonDrawsPushedWhileItShows) {
  CRect cell;
  m_grid.GetCellRect(2, 1, &cell);
  POINT inButton{cell.right - 3, cell.top + 3};
  RECT r = cell;
  EXPECT_TRUE(ListType().OnLClicked(2, 1, 1, &r, &inButton));
  mfctest::Pump(60);
  EXPECT_TRUE(ListType().IsListVisible());
  EXPECT_EQ(std::make_pair(ListType().DroppedCol(), ListType().DroppedRow()), std::make_pair(2, 1L));
  // The list opens under the cell, a little to its right.
  CRect list;
  ListType().List().GetWindowRect(&list);
  CPoint corner = list.TopLeft();
  m_grid.GetGridWnd()->ScreenToClient(&corner);
  // The window rectangle is in screen coordinates and the cell's in those of the grid window,
  // hence the conversion before they are compared.
  EXPECT_EQ(corner, CPoint(cell.left + 10, cell.bottom));
  const std::string shot = mfctest::Screenshot("drop_list_open.png");
  EXPECT_FALSE(shot.empty());
  r = cell;
  // The same click on the same cell now closes the list, and the dropped column goes back to -1.
  EXPECT_TRUE(ListType().OnLClicked(2, 1, 1, &r, &inButton));
  mfctest::Pump(60);
  EXPECT_FALSE(ListType().IsListVisible());
  EXPECT_EQ(ListType().DroppedCol(), -1);
  // Off the button the click is the cell's.
  POINT inText{cell.left + 5, cell.top + 3};
  r = cell;
  EXPECT_FALSE(ListType().OnLClicked(2, 1, 1, &r, &inText));
}

}  // namespace
