// The in-cell edit: who is asked in which order, the editor placed and given the key, and finishing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/message_map.h"
#include "tests/platform/gridkit/grid_fixtures.h"

namespace {

using Log = std::vector<std::string>;

// An editor that keeps the characters it is sent.
class TestEditor : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  std::wstring m_typed;

 private:
  // Keeps the character and does not pass it on to the base class, so the window text stays what
  // the grid set. That lets the key and the text be checked apart.
  LRESULT OnChar(WPARAM wParam, LPARAM) {
    m_typed += static_cast<wchar_t>(wParam);
    return 0;
  }
};

const CMessageMap* TestEditor::GetThisMessageMap() {
  // Built on the first call and chained to the map of CWnd, so messages other than WM_CHAR are
  // still looked up there.
  static const CMessageMap map{CWnd::GetThisMessageMap(), {msgmap::Message(WM_CHAR, &TestEditor::OnChar)}};
  return &map;
}

class EditSource : public CUGDataSource {
 public:
  explicit EditSource(Log& log) : m_log(log) {}
  int OnEditStart(int col, long row, CWnd** edit) override {
    m_log.push_back("source start");
    // The text goes into the grid's edit cell and not into a window; the grid carries it over to
    // the editor that EditGrid names afterwards.
    m_ctrl->GetEditCell()->SetText(L"from source");
    return m_allowStart;
  }
  int OnEditFinish(int, long, CWnd*, const wchar_t* text, BOOL) override {
    m_log.push_back("source finish");
    return 1;
  }
  Log& m_log;
  int m_allowStart = 1;
};

class EditGrid : public CUGCtrl {
 public:
  EditGrid() : m_source(m_log) {}
  void OnSetup() override {
    SetNumberCols(4);
    SetNumberRows(10);
    SetDefDataSource(AddDataSource(&m_source));
    // Created without WS_VISIBLE, so the editor is hidden until an edit shows it and
    // IsWindowVisible tells whether one did.
    m_editor.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), this, 2024);
  }
  int OnEditStart(int col, long row, CWnd** edit) override {
    m_log.push_back("grid start");
    *edit = &m_editor;
    return m_allowStart;
  }
  int OnEditFinish(int, long, CWnd*, const wchar_t* text, BOOL) override {
    // A text beginning with x is refused and any other accepted, so a test picks the answer by the
    // text it hands in. An empty text begins with its terminator and is accepted.
    m_log.push_back("grid finish " + std::string(text[0] == L'x' ? "refused" : "accepted"));
    return text[0] != L'x';
  }
  // Replaces the row asked for by one two below the old row and leaves the column as it came.
  // After an edit in row 1 the next starts in row 3, although the caller asked for row 2.
  int OnEditContinue(int oldcol, long oldrow, int* newcol, long* newrow) override {
    m_log.push_back("continue");
    *newrow = oldrow + 2;
    return 1;
  }
  // Declared before m_source, which takes a reference to it in the constructor. Sharing one log
  // puts the notices of source and grid in a single order.
  Log m_log;
  EditSource m_source;
  TestEditor m_editor;
  int m_allowStart = 1;
};

class GridEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_window = std::make_unique<gridtest::GridWindow>(m_grid);
    m_grid.GotoCell(1, 1);
    // GotoCell may leave entries behind, so the log is emptied once the grid stands on its
    // starting cell.
    m_grid.m_log.clear();
  }
  EditGrid m_grid;
  std::unique_ptr<gridtest::GridWindow> m_window;
};

TEST_F(GridEditing, TheSourceIsAskedBeforeTheGridAndEitherRefusalShowsNothing) {
  m_grid.m_source.m_allowStart = 0;
  EXPECT_NE(m_grid.StartEdit(1, 1, 'a'), 0);
  EXPECT_EQ(m_grid.m_log, (Log{"source start"}));
  m_grid.m_source.m_allowStart = 1;
  m_grid.m_allowStart = 0;
  EXPECT_NE(m_grid.StartEdit(1, 1, 'a'), 0);
  // The log was not cleared in between: the first entry is from the attempt the source refused,
  // the other two from the one the grid refused.
  EXPECT_EQ(m_grid.m_log, (Log{"source start", "source start", "grid start"}));
  EXPECT_FALSE(m_grid.IsEditing());
  EXPECT_FALSE(m_grid.m_editor.IsWindowVisible());
  EXPECT_TRUE(m_grid.m_editor.m_typed.empty());
}

TEST_F(GridEditing, TheEditorStandsOverTheCellWithTheEditCellsTextAndGetsTheKey) {
  ASSERT_EQ(m_grid.StartEdit(1, 1, 'q'), 0);
  EXPECT_TRUE(m_grid.IsEditing());
  EXPECT_EQ(m_grid.GetEditCol(), 1);
  EXPECT_EQ(m_grid.GetEditRow(), 1);
  EXPECT_TRUE(m_grid.m_editor.IsWindowVisible());
  EXPECT_EQ(m_grid.m_editor.GetWindowTextString(), L"from source");
  EXPECT_EQ(m_grid.m_editor.m_typed, L"q");
  CRect cell, editor;
  m_grid.GetCellRect(1, 1, &cell);
  CPoint corner = cell.TopLeft();
  m_grid.GetGridWnd()->ClientToScreen(&corner);
  // The cell is known in the cell area's pixels and the editor in screen pixels. Moving the
  // rectangle by the distance its corner travelled brings both to the screen and keeps the size.
  cell.OffsetRect(corner.x - cell.left, corner.y - cell.top);
  m_grid.m_editor.GetWindowRect(&editor);
  EXPECT_TRUE(cell == editor) << editor.left << " " << editor.top << " / " << cell.left << " " << cell.top;
}

TEST_F(GridEditing, ARefusedFinishKeepsTheEditorAndAnAcceptedOneContinues) {
  ASSERT_EQ(m_grid.StartEdit(1, 1, 0), 0);
  m_grid.m_log.clear();
  EXPECT_EQ(m_grid.EditCtrlFinished(L"x bad", FALSE, TRUE, 1, 2), 0);
  EXPECT_TRUE(m_grid.IsEditing());
  EXPECT_TRUE(m_grid.m_editor.IsWindowVisible());
  // After a refusal the focus must be back in the editor, so that the user can correct the text.
  EXPECT_EQ(CWnd::GetFocus(), &m_grid.m_editor);
  EXPECT_EQ(m_grid.m_log, (Log{"source finish", "grid finish refused"}));
  m_grid.m_log.clear();
  EXPECT_NE(m_grid.EditCtrlFinished(L"good", FALSE, TRUE, 1, 2), 0);
  // The grid moved the target two rows on; the edit starts there.
  EXPECT_EQ(m_grid.m_log, (Log{"source finish", "grid finish accepted", "continue", "source start", "grid start"}));
  EXPECT_EQ(m_grid.GetCurrentRow(), 3);
  EXPECT_EQ(m_grid.GetEditRow(), 3);
  EXPECT_TRUE(m_grid.IsEditing());
}

TEST_F(GridEditing, AnEditEndedWithoutNotificationAsksNoOne) {
  ASSERT_EQ(m_grid.StartEdit(1, 1, 0), 0);
  m_grid.m_log.clear();
  // The empty log below shows that neither OnEditFinish nor OnEditContinue is called on this way
  // out.
  m_grid.EndEditNoNotify();
  EXPECT_FALSE(m_grid.IsEditing());
  EXPECT_FALSE(m_grid.m_editor.IsWindowVisible());
  EXPECT_TRUE(m_grid.m_log.empty());
}

}  // namespace
