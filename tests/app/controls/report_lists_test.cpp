// The two report lists: the current cell of CXListCtrl moved by clicks and keys and its column shaded,
// and CListCtrlOD leaving its items' drawing to its parent.
#include <gtest/gtest.h>

#include <vector>

#include <wx/uiaction.h>

#include "app/controls/list_ctrl_od.h"
#include "app/controls/x_list_ctrl.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/message_map.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace controltest {
namespace {

// Tests two report lists. For CXListCtrl the fixture builds four rows of three columns and mostly
// drives the list by notifications sent from Click and Key, then once by simulated mouse and
// keyboard input, and reads back the current cell and the shaded pixels. What bounds the movement
// by keys is the pair of counts told to the list, not the items it holds. For CListCtrlOD a frame
// handles the draw message and fills each row with its own colour, which the test then looks for
// on the screen.
constexpr COLORREF kShade = RGB(170, 170, 170), kWhite = RGB(255, 255, 255);

// Four rows of three columns, the counts told.
class XListCtrl : public ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 400, 150), m_frame, 100));
    for (int column = 0; column < 3; ++column) m_list.InsertColumn(column, L"Field", LVCFMT_LEFT, 100);
    for (int row = 0; row < 4; ++row) {
      // InsertItem makes the row and sets the text of column 0, so it comes before SetItemText and
      // the inner loop starts at column 1.
      m_list.InsertItem(row, L"x");
      for (int column = 1; column < 3; ++column) m_list.SetItemText(row, column, L"y");
    }
    m_list.SetRowCount(4);
    m_list.SetColumnCount(3);
    mfctest::Pump(60);
  }
  void Click(int row, int column) {
    NMITEMACTIVATE click{};
    click.iItem = row;
    click.iSubItem = column;
    mfc_detail::SendNotify(m_list, click.hdr, NM_CLICK);
  }
  void Key(UINT key, bool control) {
    // The key notification has no field for modifiers, so Ctrl is held through the key state. The
    // object must stay alive until SendNotify returns, and a temporary would let go of the key too
    // early.
    const mfc_detail::HeldModifiers held(control, false, false);
    NMLVKEYDOWN down{};
    down.wVKey = static_cast<WORD>(key);
    mfc_detail::SendNotify(m_list, down.hdr, LVN_KEYDOWN);
  }
  // A point of the cell away from its text, in the list's client pixels.
  CPoint InCell(int row, int column) {
    CRect cell;
    // For column 0, LVIR_BOUNDS gives the rectangle of the whole row, and its right end would lie
    // in the last column. The label part keeps the point inside the first one.
    EXPECT_TRUE(m_list.GetSubItemRect(row, column, column == 0 ? LVIR_LABEL : LVIR_BOUNDS, cell));
    return CPoint(cell.right - 8, cell.bottom - 3);
  }

  CXListCtrl m_list;
};

TEST_F(XListCtrl, KeysMoveTheCurrentCellWithinTheCounts) {
  const struct Case {
    int row, column;  // clicked first
    UINT key;
    bool control;
    int newRow, newColumn;
  } cases[] = {
      {1, 1, VK_NEXT, false, 3, 1},  {2, 1, VK_PRIOR, false, 0, 1}, {3, 2, VK_HOME, false, 3, 0},
      {2, 1, VK_HOME, true, 0, 0},   {0, 0, VK_END, false, 0, 2},   {0, 0, VK_END, true, 3, 2},
      {1, 0, VK_LEFT, false, 1, 0},  {1, 2, VK_LEFT, false, 1, 1},  {1, 2, VK_RIGHT, false, 1, 2},
      {1, 1, VK_RIGHT, false, 1, 2}, {0, 1, VK_UP, false, 0, 1},    {3, 1, VK_DOWN, false, 3, 1},
      {2, 1, VK_DOWN, false, 3, 1},  {2, 1, VK_UP, false, 1, 1},    {2, 1, VK_DELETE, false, 2, 1},
  };
  // Page Up and Page Down go to the first and last row and keep the column: from 1,1 Page Down
  // ends at 3,1. Home and End stay in the row unless Ctrl is held, so from 2,1 Ctrl+Home ends at
  // 0,0. Arrows stop at the edges, and Delete moves nothing.
  for (const Case& c : cases) {
    // The click sets the start cell, so no case depends on where the one before it ended.
    Click(c.row, c.column);
    Key(c.key, c.control);
    EXPECT_EQ(m_list.GetCurrentRow(), c.newRow) << c.key << (c.control ? " with Ctrl" : "") << " from " << c.row << "," << c.column;
    EXPECT_EQ(m_list.GetCurrentColumn(), c.newColumn) << c.key << (c.control ? " with Ctrl" : "") << " from " << c.row << "," << c.column;
  }
  // Ctrl+End gives the last row the focus.
  Click(0, 0);
  Key(VK_END, true);
  EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), 3);
}

TEST_F(XListCtrl, WithoutCountsTheKeysFindNoCellButAClickDoes) {
  // The four items stay in the list; only the counts that bound the keys go to 0.
  m_list.SetRowCount(0);
  m_list.SetColumnCount(0);
  for (UINT key : {VK_NEXT, VK_PRIOR, VK_HOME, VK_END, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) {
    Key(key, true);
    EXPECT_EQ(m_list.GetCurrentRow(), -1) << key;
    EXPECT_EQ(m_list.GetCurrentColumn(), -1) << key;
  }
  Click(2, 1);
  EXPECT_EQ(m_list.GetCurrentRow(), 2);
  EXPECT_EQ(m_list.GetCurrentColumn(), 1);
  // The click set the cell without asking the counts, but a key is held to them. With a row count
  // of 0 no row is valid, so the current row falls back to -1.
  Key(VK_DOWN, false);
  EXPECT_EQ(m_list.GetCurrentRow(), -1);
}

// Real input: a click on a cell, then the list's own key handling.
TEST_F(XListCtrl, TheClickedCellsColumnIsShadedAndTheKeysOfTheKeyboardMoveIt) {
  wxUIActionSimulator input;
  CPoint cell = InCell(1, 2);
  m_list.ClientToScreen(&cell);
  input.MouseMove(cell.x, cell.y);
  // Lets the list take in the pointer's new place before the button goes down.
  mfctest::Pump(60);
  input.MouseClick();
  mfctest::Pump(150);
  EXPECT_EQ(m_list.GetCurrentRow(), 1);
  EXPECT_EQ(m_list.GetCurrentColumn(), 2);
  // Every row is looked at, because the shade covers the whole column and not just the clicked
  // cell.
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(mfctest::ScreenPixel(m_list, InCell(row, 2)), kShade) << row;
    EXPECT_EQ(mfctest::ScreenPixel(m_list, InCell(row, 1)), kWhite) << row;
  }
  // Simulated keys go to the window that has the focus, so this step rests on the click above.
  input.Char(WXK_LEFT);
  mfctest::Pump(150);
  EXPECT_EQ(m_list.GetCurrentColumn(), 1);
  EXPECT_EQ(mfctest::ScreenPixel(m_list, InCell(0, 1)), kShade);
  EXPECT_EQ(mfctest::ScreenPixel(m_list, InCell(0, 2)), kWhite);
  mfctest::Screenshot("x_list_ctrl.png");
}

// A frame that paints each owner-drawn item in a colour of its index.
class CDrawingFrame : public CFrameWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  std::vector<UINT> m_drawn;
  // Starts as neither TRUE nor FALSE, so the later check for FALSE can pass only after an item has
  // been drawn.
  LRESULT m_childAnswer = -1;

 private:
  LRESULT OnDrawItem(WPARAM, LPARAM lParam) {
    auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
    m_drawn.push_back(item->itemID);
    CDC dc;
    dc.Attach(item->hDC);
    dc.FillSolidRect(&item->rcItem, RGB(0, 40 * item->itemID, 200));
    // The handle belongs to the sender of the message, and the destructor of a CDC deletes the
    // handle it still holds, so it is let go here.
    dc.Detach();
    // What the list's class would do with the message: nothing.
    LRESULT result = 0;
    m_childAnswer = CWnd::FromHandlePermanent(item->hwndItem)->OnChildNotify(WM_DRAWITEM, item->CtlID, lParam, &result);
    return TRUE;
  }
};

const CMessageMap* CDrawingFrame::GetThisMessageMap() {
  static const CMessageMap map{CFrameWnd::GetThisMessageMap(), {msgmap::Message(WM_DRAWITEM, &CDrawingFrame::OnDrawItem)}};
  return &map;
}

TEST(ListCtrlOD, TheParentDrawsTheItemsAndTheListLeavesThemToIt) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* frame = new CDrawingFrame;
  ASSERT_TRUE(frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
  frame->MoveWindow(0, 0, 400, 200);
  frame->ShowWindow(SW_SHOW);
  CListCtrlOD list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER,
                          CRect(0, 0, 300, 150), frame, 100));
  list.InsertColumn(0, L"File", LVCFMT_LEFT, 280);
  for (int i = 0; i < 3; ++i) list.InsertItem(i, L"linked.txt");
  list.Invalidate();
  mfctest::Pump(150);
  ASSERT_FALSE(frame->m_drawn.empty());
  // FALSE means that the list did not handle the message itself and left the drawing to its
  // parent.
  EXPECT_EQ(frame->m_childAnswer, FALSE);
  for (int i = 0; i < 3; ++i) {
    CRect row;
    ASSERT_TRUE(list.GetItemRect(i, &row, LVIR_BOUNDS));
    // The green part tells the rows apart: 0, 40 and 80 for items 0, 1 and 2.
    EXPECT_EQ(mfctest::ScreenPixel(list, row.CenterPoint()), RGB(0, 40 * i, 200)) << i;
  }
  list.DestroyWindow();
  // A CFrameWnd deletes itself once its window is gone, which is why it was made with new and has
  // no delete here. The pointer must not be used after this call.
  frame->DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace
}  // namespace controltest
