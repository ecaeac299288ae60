// A grid that takes the place of a dialog's placeholder control, shown with a hint.
#include <gtest/gtest.h>

#include <wx/window.h>

#include "platform/mfc/cursor.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "tests/platform/gridkit/grid_fixtures.h"

namespace {

// Shows a dialog in which a grid takes over a placeholder control, then checks the grid's place,
// control id and tab order. Creating the dialog runs OnInitDialog, which attaches the grid, and
// the grid fills itself in OnSetup. The results are kept in members of the dialog and the grid,
// where the test reads them once the window has been shown.
constexpr UINT kListDialog = 4190;
constexpr int kPlaceholder = 1549, kAddButton = 1550;

class CountedSetupGrid : public CUGCtrl {
 public:
  void OnSetup() override {
    ++m_setups;
    SetDefFont(AddFont(-12, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0, L"Arial"));
    SetNumberCols(2);
    SetNumberRows(4);
    SetColWidth(-1, 0);
    for (int r = 0; r < 4; ++r) {
      CUGCell cell;
      cell.SetText((L"Item " + std::to_wstring(r + 1)).c_str());
      SetCell(0, r, &cell);
    }
    UseHints(TRUE);
  }
  // Returns 1 with the text filled in. The text comes from column 0 whichever column is pointed
  // at, since OnSetup fills no other.
  int OnHint(int col, long row, int, CString* text) override {
    *text = QuickGetText(0, row) + L" (the hint)";
    return 1;
  }
  int m_setups = 0;
};

class CListDialog : public CDialog {
 public:
  CListDialog() : CDialog(kListDialog) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Has to be read before AttachGrid, while the id still belongs to the placeholder.
    m_placeholder = GetDlgItem(kPlaceholder)->GetWx()->GetRect();
    m_attached = m_grid.AttachGrid(this, kPlaceholder);
    return TRUE;
  }
  CountedSetupGrid m_grid;
  wxRect m_placeholder;
  BOOL m_attached = FALSE;
};

TEST(GridAttach, TheGridStandsWhereThePlaceholderStoodAndSetsUpOnce) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  DialogTemplate list;
  list.caption = L"Sources Links";
  list.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  list.cx = 200;
  list.cy = 100;
  list.items = {{kStaticClass, kPlaceholder, L"", WS_CHILD | WS_VISIBLE, 7, 7, 130, 86},
                {kButtonClass, kAddButton, L"&Add...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 143, 7, 50, 14}};
  RegisterDialogResource(kListDialog, list);
  CListDialog dialog;
  ASSERT_TRUE(dialog.Create(kListDialog));
  dialog.ShowWindow(SW_SHOW);
  mfctest::Pump(150);
  ASSERT_TRUE(dialog.m_attached);
  EXPECT_EQ(dialog.m_grid.m_setups, 1);
  EXPECT_EQ(dialog.m_grid.GetWx()->GetRect(), dialog.m_placeholder);
  EXPECT_GT(dialog.m_placeholder.width, 100);
  // The id now leads to the grid, so lookups by the placeholder's id keep working.
  EXPECT_EQ(dialog.GetDlgItem(kPlaceholder), &dialog.m_grid);
  EXPECT_EQ(dialog.GetNextDlgTabItem(&dialog.m_grid), dialog.GetDlgItem(kAddButton));

  // The pointer resting on a cell shows its hint, for a person to look at.
  CRect cell;
  dialog.m_grid.GetCellRect(0, 2, &cell);
  CPoint rest = cell.CenterPoint();
  dialog.m_grid.GetGridWnd()->ClientToScreen(&rest);
  // Approaching from 3 pixels to the left makes the second call a real movement within the cell.
  // If the pointer cannot be moved, the picture is left out and the test still passes.
  if (SetCursorPos(rest.x - 3, rest.y)) {
    mfctest::Pump(100);
    SetCursorPos(rest.x, rest.y);
    mfctest::Pump(1500);
    mfctest::Screenshot("gridkit-attached-hint.png");
  }
  dialog.DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace
