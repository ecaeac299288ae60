// The list grids' line editor: Return and the arrows at the list's ends, and the leave callback.
#include <gtest/gtest.h>

#include "tests/app/grid/cell_editors_fixture.h"

namespace {

using editors_test::Kind;

// Adds nothing to the shared fixture; the name only groups the line editor's tests.
class SimpleEdit : public editors_test::EditorsTest {};

struct SimpleCase {
  long row;
  const wchar_t* text;
  int key;
  long nextRow;  // -1: the edit goes on
  // Six only where Return with a text appends a row; five everywhere else.
  long rowsAfter;
};

// A blank text keeps Return and Down on their own row, while Up still moves: from row 4 a blank
// goes to row 3. On row 4, Return with "x" grows the grid from 5 to 6 rows and moves to the new
// row 5; with a blank it appends nothing and the edit goes on.
TEST_F(SimpleEdit, ReturnAndTheArrowsStopAtTheListsEndsAndABlankLineStaysPut) {
  // The grid has rows 0 to 4; Return on the last row appends one first for a text.
  const SimpleCase cases[] = {
      {0, L"x", WXK_RETURN, 1, 5},  {2, L"x", WXK_RETURN, 3, 5},   {4, L"x", WXK_RETURN, 5, 6},
      {0, L" ", WXK_RETURN, 0, 5},  {2, L"\t", WXK_RETURN, 2, 5},  {4, L" ", WXK_RETURN, -1, 5},
      {0, L"x", WXK_UP, -1, 5},     {2, L"x", WXK_UP, 1, 5},       {4, L" ", WXK_UP, 3, 5},
      {0, L"x", WXK_DOWN, 1, 5},    {2, L" ", WXK_DOWN, 2, 5},     {4, L"x", WXK_DOWN, -1, 5},
  };
  for (const SimpleCase& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " key " + std::to_string(c.key) + " blank " +
                 std::to_string(c.text[0] != L'x'));
    // The Return that appends leaves six rows, so each case sets the count back to five.
    m_grid.SetNumberRows(5);
    Begin(Kind::kSimple, 1, c.row, c.text);
    Type(c.key);
    if (c.nextRow < 0) {
      EXPECT_TRUE(m_grid.IsEditing());
      EXPECT_TRUE(m_grid.m_finished.empty());
    } else {
      ASSERT_EQ(m_grid.m_finished.size(), 1u);
      EXPECT_EQ(m_grid.m_finished.front().next, std::make_optional(std::make_pair(1, c.nextRow)));
    }
    EXPECT_EQ(m_grid.GetNumberRows(), c.rowsAfter);
    // Cases with nextRow -1 still have the edit open here; it has to end before the next Begin.
    FinishByFocus();
  }
}

TEST_F(SimpleEdit, TheLeaveCallbackHearsOnlyOfABlankLineLeftForAWindowOutsideTheGrid) {
  CWnd outside;
  outside.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), m_grid.GetParent(), 91);
  std::vector<CWnd*> told;
  m_grid.m_simple.m_leaveCallback = [&told](CWnd* gaining) { told.push_back(gaining); };
  struct LeaveCase {
    const wchar_t* text;
    bool toOutside;
    bool told;
  };
  for (const LeaveCase& c : {LeaveCase{L" \t", true, true}, LeaveCase{L"x", true, false},
                             LeaveCase{L" ", false, false}}) {
    told.clear();
    Begin(Kind::kSimple, 1, 1, c.text);
    // Either focus change ends the edit, so one finish is expected in every case; only the
    // callback tells the two targets apart.
    if (c.toOutside) outside.SetFocus();
    else m_grid.GetGridWnd()->SetFocus();
    mfctest::Pump(60);
    EXPECT_EQ(told.size(), c.told ? 1u : 0u) << "blank " << (c.text[0] != L'x') << " outside " << c.toOutside;
    if (c.told && !told.empty()) EXPECT_EQ(told.front(), &outside);
    EXPECT_EQ(m_grid.m_finished.size(), 1u);
  }
  outside.DestroyWindow();
}

}  // namespace
