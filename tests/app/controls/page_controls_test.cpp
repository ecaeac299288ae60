// The page control utilities: controls made from a table in dialog units on a page, and groups of a
// dialog's controls shown, moved and resized by id.
#include "app/controls/page_controls.h"

#include <gtest/gtest.h>
#include <wx/window.h>

#include "platform/mfc/button.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/message_map.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Checks the table-driven page utilities against two dialogs that are equal in dialog units but
// have fonts of 8 and 12 points. The fixture registers both templates and creates both dialogs on
// its frame before each test, and MakeTable then fills a page with the same six rows wherever a
// test needs them. Results are read back by handle, by control id, or as a rectangle from PlaceIn,
// which the size and move tests compare. The control objects are locals of the tests, so they go
// before TearDown destroys the dialogs.
inline constexpr UINT IDD_SMALL_FONT_PAGE = 4320, IDD_LARGE_FONT_PAGE = 4321;
inline constexpr int IDC_TABLE_LIST = 1701, IDC_TABLE_LABEL = 1702, IDC_TABLE_UNKNOWN = 1703,
                     IDC_TABLE_REFUSED = 1704, IDC_TABLE_EDIT = 1705, IDC_TABLE_PLAIN_LIST = 1706;

// The two templates differ in the font alone, so a difference in pixels between the pages can come
// from nothing else. They must be registered before Create looks up their ids.
void RegisterTablePageTemplates() {
  for (const auto& [id, points] : {std::pair{IDD_SMALL_FONT_PAGE, 8}, std::pair{IDD_LARGE_FONT_PAGE, 12}}) {
    DialogTemplate page;
    page.style = WS_CHILD | WS_VISIBLE;
    page.cx = 200;
    page.cy = 120;
    page.fontPoints = points;
    RegisterDialogResource(id, page);
  }
}

// A window object whose window refuses to be made.
class CRefusingWnd : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 private:
  // An answer of -1 to the creation message makes the creation fail, so the table row that names
  // such an object ends with a null handle.
  int OnCreate(LPCREATESTRUCT) { return -1; }
};

const CMessageMap* CRefusingWnd::GetThisMessageMap() {
  // Built once, at the first call, and chained to the map of CWnd, so that messages other than the
  // creation go the way of a plain window.
  static const CMessageMap map{CWnd::GetThisMessageMap(), {msgmap::Create(&CRefusingWnd::OnCreate)}};
  return &map;
}

CRect PlaceIn(const CWnd& parent, const CWnd& control) {
  CRect place;
  control.GetWindowRect(&place);
  CPoint topLeft = place.TopLeft();
  // Screen and client pixels differ by an offset only, so the corner alone is converted and the
  // size is put back unchanged.
  parent.ScreenToClient(&topLeft);
  return CRect(topLeft, place.Size());
}

class PageControls : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    // A skip in the base SetUp returns from that function only, so this one has to stop by itself
    // before it creates dialogs on the frame.
    if (IsSkipped()) return;
    RegisterTablePageTemplates();
    ASSERT_TRUE(m_small.Create(IDD_SMALL_FONT_PAGE, m_frame));
    ASSERT_TRUE(m_large.Create(IDD_LARGE_FONT_PAGE, m_frame));
  }
  void TearDown() override {
    // The pages are children of the fixture's frame and go before the base class cleans up. This
    // also runs after a skipped SetUp, when neither dialog was ever created.
    m_small.DestroyWindow();
    m_large.DestroyWindow();
    ControlFrame::TearDown();
  }
  // The table the tests make: a list view with an object, a plain static, a class nobody registered, an
  // object whose window is refused, a plain edit and a plain list view.
  ARRAY<HWND> MakeTable(CWnd* page, CListCtrl& list, CRefusingWnd& refusing) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // The four numbers before the last column are x, y, width and height in dialog units, and the
    // last is the object to attach, or null. The tests rely on the row order, because the handles
    // come back in it.
    const ControlDescription table[] = {
        {IDC_TABLE_LIST, L"SysListView32", L"", kChild | LVS_REPORT, 0, 7, 7, 100, 40, &list},
        {IDC_TABLE_LABEL, L"Static", L"Name:", kChild, 0, 7, 50, 40, 8, nullptr},
        {IDC_TABLE_UNKNOWN, L"NoSuchClass", L"Lost", kChild, 0, 7, 60, 40, 8, nullptr},
        {IDC_TABLE_REFUSED, L"Static", L"Refused", kChild, 0, 7, 70, 40, 8, &refusing},
        {IDC_TABLE_EDIT, L"Edit", L"Last", kChild | WS_BORDER, 0, 50, 50, 60, 12, nullptr},
        {IDC_TABLE_PLAIN_LIST, L"SysListView32", L"", kChild, 0, 120, 7, 60, 40, nullptr},
    };
    return CreateControlsFromTable(page, table, static_cast<int>(std::size(table)));
  }

  CDialog m_small, m_large;
};

TEST_F(PageControls, ATableMakesEachControlItCanAndAnEmptyHandleForARefusedObject) {
  CListCtrl list;
  CRefusingWnd refusing;
  ARRAY<HWND> made = MakeTable(&m_small, list, refusing);
  // Six rows give five entries. The unregistered class leaves no entry at all, while the refused
  // object keeps its place with a null handle, so the entries after the lost row sit one below
  // their row number: the edit is row 4 but entry 3.
  ASSERT_EQ(made.Length(), 5);
  EXPECT_EQ(made[0], list.m_hWnd);
  EXPECT_EQ(made[1], m_small.GetDlgItem(IDC_TABLE_LABEL)->m_hWnd);
  EXPECT_EQ(made[2], nullptr);
  EXPECT_EQ(made[3], m_small.GetDlgItem(IDC_TABLE_EDIT)->m_hWnd);
  EXPECT_EQ(made[4], m_small.GetDlgItem(IDC_TABLE_PLAIN_LIST)->m_hWnd);
  EXPECT_EQ(m_small.GetDlgItem(IDC_TABLE_UNKNOWN), nullptr);
  EXPECT_EQ(list.GetDlgCtrlID(), IDC_TABLE_LIST);
  // That row passed no object, yet its window must have a permanent one of the list class.
  EXPECT_TRUE(CWnd::FromHandlePermanent(made[4])->IsKindOf(RUNTIME_CLASS(CListCtrl)));
  // Each made control has its own row's text (the rows that made nothing leave it) and the page's font.
  CString text;
  m_small.GetDlgItemText(IDC_TABLE_LABEL, text);
  EXPECT_EQ(text, CString(L"Name:"));
  m_small.GetDlgItemText(IDC_TABLE_EDIT, text);
  EXPECT_EQ(text, CString(L"Last"));
  EXPECT_EQ(CWnd::FromHandle(made[1])->GetWx()->GetFont(), m_small.GetWx()->GetFont());
  // Nothing at all without a page or a table, and for a count of 0.
  EXPECT_EQ(CreateControlsFromTable(nullptr, nullptr, 3).Length(), 0);
  // With a count of 3 and no table, reading the first row would already go through a null pointer,
  // so the table has to be checked before any row is read.
  EXPECT_EQ(CreateControlsFromTable(&m_small, nullptr, 3).Length(), 0);
}

TEST_F(PageControls, ButtonAndComboBoxObjectsGetWorkingControlsOfTheirKind) {
  CButton box;
  CComboBox list;
  const ControlDescription table[] = {
      {IDC_TABLE_LABEL, L"Button", L"Watermark", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 7, 7, 60, 12, &box},
      {IDC_TABLE_EDIT, L"Combobox", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0x200, 7, 25, 60, 48, &list},
  };
  const ARRAY<HWND> made = CreateControlsFromTable(&m_small, table, 2);
  ASSERT_EQ(made.Length(), 2);
  EXPECT_EQ(made[0], box.m_hWnd);
  EXPECT_EQ(made[1], list.m_hWnd);
  EXPECT_EQ(m_small.GetDlgItem(IDC_TABLE_LABEL), &box);
  CString text;
  box.GetWindowText(text);
  EXPECT_EQ(text, CString(L"Watermark"));
  // BM_CLICK acts as a press by the user, and BS_AUTOCHECKBOX makes the button turn its own check,
  // so no handler on the page is needed. A box made without the row's style would stay unchecked.
  box.SendMessage(BM_CLICK);
  EXPECT_EQ(box.GetCheck(), BST_CHECKED) << "a check box that clicks";
  EXPECT_EQ(list.AddString(L"Tile"), 0);
  EXPECT_EQ(list.SetCurSel(0), 0);
  EXPECT_EQ(list.GetCount(), 1) << "a list that holds its entries";
}

TEST_F(PageControls, TheSameDialogUnitsGiveLargerPixelsUnderALargerFont) {
  CListCtrl small, large;
  CRefusingWnd refusing;
  MakeTable(&m_small, small, refusing);
  MakeTable(&m_large, large, refusing);
  // The first table row as corners: 7 + 100 = 107 and 7 + 40 = 47. MapDialogRect then turns the
  // same four numbers into pixels with each dialog's own font.
  CRect expectedSmall(7, 7, 107, 47), expectedLarge(7, 7, 107, 47);
  m_small.MapDialogRect(&expectedSmall);
  m_large.MapDialogRect(&expectedLarge);
  EXPECT_EQ(PlaceIn(m_small, small), expectedSmall);
  EXPECT_EQ(PlaceIn(m_large, large), expectedLarge);
  EXPECT_GT(expectedLarge.Width(), expectedSmall.Width());
  EXPECT_GT(expectedLarge.Height(), expectedSmall.Height());
  // A page that is not a dialog takes its parent dialog's units.
  CWnd inner;
  ASSERT_TRUE(inner.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_large, 1710));
  CListCtrl innerList;
  MakeTable(&inner, innerList, refusing);
  EXPECT_EQ(PlaceIn(inner, innerList), expectedLarge);
}

TEST_F(PageControls, GroupsOfControlsAreShownMovedAndResizedByIdSkippingUnknownIds) {
  CListCtrl list;
  CRefusingWnd refusing;
  MakeTable(&m_small, list, refusing);
  // The id 9999 names no control and stands between two that exist, so a helper that stopped at
  // the first unknown id would leave the edit behind.
  const int ids[] = {IDC_TABLE_LABEL, 9999, IDC_TABLE_EDIT};
  CWnd& label = *m_small.GetDlgItem(IDC_TABLE_LABEL);
  CWnd& edit = *m_small.GetDlgItem(IDC_TABLE_EDIT);
  const CRect label0 = PlaceIn(m_small, label), edit0 = PlaceIn(m_small, edit);
  struct Case {
    const char* what;
    std::function<void()> change;
    CSize offset, growth;  // of both controls since the start
  } cases[] = {
      {"moved by nothing", [&] { MoveDlgItems(&m_small, ids, 3, 0, 0); }, {0, 0}, {0, 0}},
      {"resized by nothing", [&] { ResizeDlgItems(&m_small, ids, 3, 0, 0); }, {0, 0}, {0, 0}},
      {"count 0", [&] { MoveDlgItems(&m_small, ids, 0, 40, 40); }, {0, 0}, {0, 0}},
      {"moved", [&] { MoveDlgItems(&m_small, ids, 3, 5, -3); }, {5, -3}, {0, 0}},
      {"resized", [&] { ResizeDlgItems(&m_small, ids, 3, 10, 4); }, {5, -3}, {10, 4}},
      {"inflated", [&] { InflateDlgItems(&m_small, ids, 3, -2, 1); }, {5, -3}, {8, 5}},
  };
  // The cases act on the same two controls in this order, and the expected values are totals since
  // the start, so moving a case changes the ones after it. The width grows by 10 and then by -2,
  // which makes 8, and the height by 4 and then 1, which makes 5. The corner stays at 5, -3
  // through the inflation, unlike with CRect's InflateRect, which moves all four sides.
  for (const Case& c : cases) {
    c.change();
    for (const auto& [control, start] : {std::pair{&label, label0}, std::pair{&edit, edit0}}) {
      const CRect now = PlaceIn(m_small, *control);
      EXPECT_EQ(now.TopLeft(), start.TopLeft() + c.offset) << c.what;
      EXPECT_EQ(now.Size(), start.Size() + c.growth) << c.what;
    }
  }
  ShowDlgItems(&m_small, ids, 3, SW_HIDE);
  EXPECT_FALSE(label.IsWindowVisible());
  EXPECT_FALSE(edit.IsWindowVisible());
  EXPECT_TRUE(list.IsWindowVisible());
  // A count of 1 reaches only the first id, so the label returns while the edit stays hidden.
  ShowDlgItems(&m_small, ids, 1, SW_SHOW);
  EXPECT_TRUE(label.IsWindowVisible());
  EXPECT_FALSE(edit.IsWindowVisible());
}

}  // namespace
