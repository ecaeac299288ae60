// Owner drawing: owner-drawn buttons and list items painted by the program through WM_DRAWITEM, by the
// control's own class unless the parent draws them, and a template button turned owner-drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include "platform/gdi/dc.h"
#include "platform/mfc/button.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Has a program paint its own controls and checks the result on the display. A dialog made from a
// template holds an edit and two buttons, and an owner-drawn list is added after them. WM_DRAWITEM
// comes to the dialog first, which either fills the control in black itself or hands the record to
// the control's object, whose DrawItem paints it. The buttons and the list keep what they were
// told, and the dialog keeps the clicks, so the tests can compare records, pixels and commands.
// Display changes need a pump before they are checked.
inline constexpr UINT IDD_SWATCHES = 4130;
inline constexpr int IDC_EDIT = 1300, IDC_RED = 1301, IDC_PLAIN = 1302, IDC_TILES = 1303;

void RegisterSwatchTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  DialogTemplate t;
  t.caption = L"Swatches";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 200;
  t.cy = 120;
  // The order of the items is the tab order a later test relies on. Only the red button starts
  // owner-drawn.
  t.items = {{kEditClass, IDC_EDIT, L"", kChild | WS_BORDER, 7, 7, 60, 12},
             {kButtonClass, IDC_RED, L"Red", kChild | BS_OWNERDRAW, 7, 25, 50, 20},
             {kButtonClass, IDC_PLAIN, L"Plain", kChild, 67, 25, 50, 20}};
  RegisterDialogResource(IDD_SWATCHES, t);
}

// A button that paints itself in one colour, darker while pressed, and keeps what it was told.
class CSwatchButton : public CButton {
 public:
  explicit CSwatchButton(COLORREF colour) : m_colour(colour) {}
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    // The record is copied, as the tests look at it after the drawing is over.
    m_drawn.push_back(*item);
    CDC dc;
    dc.Attach(item->hDC);
    // While pressed, each channel is halved: RGB(220, 0, 0) is drawn as RGB(110, 0, 0).
    const COLORREF c = item->itemState & ODS_SELECTED ? RGB(GetRValue(m_colour) / 2, GetGValue(m_colour) / 2, GetBValue(m_colour) / 2) : m_colour;
    dc.FillSolidRect(&item->rcItem, c);
    // The DC was only lent with the message. Without Detach the CDC's destructor would delete it.
    dc.Detach();
  }
  COLORREF m_colour;
  std::vector<DRAWITEMSTRUCT> m_drawn;
};

// Tiles in a colour of their item data.
class COwnerDrawTiles : public CListCtrl {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    m_items.push_back(item->itemID);
    CDC dc;
    dc.Attach(item->hDC);
    // The item data is the colour itself, so a tile of the right colour also shows that the data
    // reached the draw record.
    dc.FillSolidRect(&item->rcItem, static_cast<COLORREF>(item->itemData));
    dc.Detach();
  }
  std::vector<UINT> m_items;
};

// The dialog: may draw the plain button itself, and hears the clicks.
class CSwatchDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CSwatchDlg() : CDialog(IDD_SWATCHES) {}
  bool m_bDrawsItself = false;
  int m_nDrawnHere = 0;
  std::vector<UINT> m_clicks;

 private:
  LRESULT OnDrawItemMessage(WPARAM, LPARAM lParam) {
    auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
    // Chooses who paints: with the flag off the record goes on to the control, with it on the
    // control's DrawItem is never reached from here.
    if (!m_bDrawsItself) return Default(item);
    ++m_nDrawnHere;
    CDC dc;
    dc.Attach(item->hDC);
    dc.FillSolidRect(&item->rcItem, RGB(0, 0, 0));
    dc.Detach();
    return TRUE;
  }
  // Without its own drawing the dialog leaves the control to its class.
  LRESULT Default(LPDRAWITEMSTRUCT item) {
    LRESULT result = 0;
    // Looks up only an object already attached to the window and makes no temporary one. A control
    // without an object is left undrawn and the result stays 0.
    CWnd* control = CWnd::FromHandlePermanent(item->hwndItem);
    if (control) control->OnChildNotify(WM_DRAWITEM, item->CtlID, reinterpret_cast<LPARAM>(item), &result);
    return result;
  }
  // Clicks are kept as a list of ids, so a click told twice or from the wrong button shows in the
  // comparison.
  void OnRed() { m_clicks.push_back(IDC_RED); }
  void OnPlain() { m_clicks.push_back(IDC_PLAIN); }
};

const CMessageMap* CSwatchDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Message(WM_DRAWITEM, &CSwatchDlg::OnDrawItemMessage),
                                msgmap::Command(IDC_RED, &CSwatchDlg::OnRed),
                                msgmap::Command(IDC_PLAIN, &CSwatchDlg::OnPlain)}};
  return &map;
}

class OwnerDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    RegisterSwatchTemplate();
    ASSERT_TRUE(m_dlg.Create(IDD_SWATCHES));
    ASSERT_TRUE(m_red.SubclassDlgItem(IDC_RED, &m_dlg));
    ASSERT_TRUE(m_plain.SubclassDlgItem(IDC_PLAIN, &m_dlg));
    // The rectangle is in dialog units, like the template's, and is turned into pixels before the
    // list is created with it.
    CRect tiles(7, 50, 127, 110);
    m_dlg.MapDialogRect(&tiles);
    // Created after the template's controls, which puts the list last in the tab order.
    ASSERT_TRUE(m_tiles.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER,
                               tiles, &m_dlg, IDC_TILES));
    m_dlg.GetWx()->Raise();
    mfctest::Pump(150);
  }
  void TearDown() override {
    m_dlg.DestroyWindow();
    mfctest::Pump(20);
  }
  CPoint Centre(CWnd& control) {
    CRect r;
    control.GetClientRect(&r);
    return r.CenterPoint();
  }
  // The point is in the control's client pixels; it is passed by value, so converting it to screen
  // pixels leaves the caller's copy alone.
  void MouseTo(CWnd& control, CPoint p) {
    control.ClientToScreen(&p);
    m_input.MouseMove(p.x, p.y);
    mfctest::Pump(60);
  }

  CSwatchDlg m_dlg;
  CSwatchButton m_red{RGB(220, 0, 0)};
  CSwatchButton m_plain{RGB(0, 160, 0)};
  COwnerDrawTiles m_tiles;
  wxUIActionSimulator m_input;
};

TEST_F(OwnerDraw, TheButtonsClassPaintsItThroughItsParentsDrawItem) {
  ASSERT_FALSE(m_red.m_drawn.empty());
  // A reference into the vector, good only until the button is drawn again or the records are
  // cleared, so its fields are read before either.
  const DRAWITEMSTRUCT& item = m_red.m_drawn.back();
  CRect client;
  m_red.GetClientRect(&client);
  EXPECT_EQ(item.CtlType, ODT_BUTTON);
  EXPECT_EQ(item.CtlID, static_cast<UINT>(IDC_RED));
  EXPECT_EQ(item.itemAction, ODA_DRAWENTIRE);
  EXPECT_EQ(item.hwndItem, m_red.m_hWnd);
  EXPECT_EQ(CRect(item.rcItem), client);
  EXPECT_EQ(mfctest::ScreenPixel(m_red, Centre(m_red)), RGB(220, 0, 0));
  EXPECT_EQ(mfctest::ScreenPixel(m_red, CPoint(0, 0)), RGB(220, 0, 0)) << "the owner has every pixel";
  EXPECT_TRUE(m_plain.m_drawn.empty()) << "a native button draws itself";

  // A parent that draws its controls itself is asked first, and the control's class is left out.
  m_dlg.m_bDrawsItself = true;
  // Cleared before the repaint is asked for, so an empty list afterwards proves that the button's
  // class was left out.
  m_red.m_drawn.clear();
  m_red.Invalidate();
  mfctest::Pump(100);
  EXPECT_GT(m_dlg.m_nDrawnHere, 0);
  EXPECT_TRUE(m_red.m_drawn.empty());
  EXPECT_EQ(mfctest::ScreenPixel(m_red, Centre(m_red)), RGB(0, 0, 0));
}

// Press and release are sent apart, so the state between them can be checked. Leaving the button
// before the release must draw it up again and give no click.
TEST_F(OwnerDraw, PressingDrawsItSelectedAndReleasingOverItClicks) {
  struct Case {
    const char* name;
    bool leaveBeforeRelease;
    std::vector<UINT> clicks;
  } cases[] = {{"released over it", false, {IDC_RED}}, {"dragged off first", true, {}}};
  for (const Case& c : cases) {
    m_dlg.m_clicks.clear();
    MouseTo(m_red, Centre(m_red));
    // Cleared once the mouse is in place, so the records that follow come from the press and not
    // from the pointer's arrival.
    m_red.m_drawn.clear();
    m_input.MouseDown();
    mfctest::Pump(100);
    ASSERT_FALSE(m_red.m_drawn.empty()) << c.name;
    EXPECT_EQ(m_red.m_drawn.back().itemState & ODS_SELECTED, ODS_SELECTED) << c.name;
    EXPECT_EQ(m_red.m_drawn.back().itemState & ODS_FOCUS, ODS_FOCUS) << c.name;
    EXPECT_EQ(mfctest::ScreenPixel(m_red, Centre(m_red)), RGB(110, 0, 0)) << c.name;
    if (c.leaveBeforeRelease) {
      // 30 pixels left of the button's client area with the mouse still held down.
      MouseTo(m_red, CPoint(-30, Centre(m_red).y));
      EXPECT_EQ(m_red.m_drawn.back().itemState & ODS_SELECTED, 0u) << c.name << ": drawn up again outside";
    }
    m_input.MouseUp();
    mfctest::Pump(100);
    EXPECT_EQ(m_red.m_drawn.back().itemState & ODS_SELECTED, 0u) << c.name;
    EXPECT_EQ(m_dlg.m_clicks, c.clicks) << c.name;
  }
  // The keyboard's press: Space on the focused button.
  m_dlg.m_clicks.clear();
  // A key goes to the window with the focus, so the button is given it first. Space must give a
  // single click, like the mouse.
  m_red.SetFocus();
  mfctest::Pump(30);
  m_input.Char(' ');
  mfctest::Pump(50);
  EXPECT_EQ(m_dlg.m_clicks, (std::vector<UINT>{IDC_RED}));
  // A disabled button is drawn so and never clicks.
  m_red.EnableWindow(FALSE);
  // No Invalidate is called: disabling alone must have the button drawn anew.
  mfctest::Pump(80);
  EXPECT_EQ(m_red.m_drawn.back().itemState & ODS_DISABLED, ODS_DISABLED);
}

TEST_F(OwnerDraw, ATemplateButtonTurnedOwnerDrawnKeepsItsPlaceAndOrder) {
  CRect before;
  m_plain.GetWindowRect(&before);
  CWnd* edit = m_dlg.GetDlgItem(IDC_EDIT);
  // The template gave this button no type bits, so adding BS_OWNERDRAW makes the type exactly that
  // and keeps the other style bits.
  m_plain.SetButtonStyle(m_plain.GetButtonStyle() | BS_OWNERDRAW);
  mfctest::Pump(100);
  EXPECT_EQ(m_plain.GetButtonStyle() & BS_TYPEMASK, BS_OWNERDRAW);
  // The change of style must leave the same object attached under the same id, with its text and
  // place.
  EXPECT_EQ(m_dlg.GetDlgItem(IDC_PLAIN), &m_plain);
  EXPECT_EQ(m_plain.GetWindowTextString(), CString(L"Plain"));
  CRect after;
  m_plain.GetWindowRect(&after);
  EXPECT_EQ(after, before);
  ASSERT_FALSE(m_plain.m_drawn.empty());
  EXPECT_EQ(mfctest::ScreenPixel(m_plain, Centre(m_plain)), RGB(0, 160, 0));
  // Tab order: edit, red, plain, tiles, as before.
  EXPECT_EQ(m_dlg.GetNextDlgTabItem(&m_red), &m_plain);
  EXPECT_EQ(m_dlg.GetNextDlgTabItem(&m_plain), &m_tiles);
  // The list is the last stop, so the search wraps round to the edit.
  EXPECT_EQ(m_dlg.GetNextDlgTabItem(&m_tiles), edit);
  // Turned owner-drawn, the button must still send its command to the dialog, and only once.
  mfctest::Click(m_dlg, IDC_PLAIN);
  EXPECT_EQ(m_dlg.m_clicks, (std::vector<UINT>{IDC_PLAIN}));
  mfctest::Screenshot("owner_draw.png");
}

TEST_F(OwnerDraw, AnOwnerDrawnListHasEachVisibleItemDrawnByItsClass) {
  // A report list lays its rows out in columns, so one is needed for the tiles to have any width,
  // even with the header hidden.
  m_tiles.InsertColumn(0, L"", LVCFMT_LEFT, 150);
  const COLORREF colours[] = {RGB(0, 0, 200), RGB(200, 200, 0), RGB(0, 200, 200)};
  for (int i = 0; i < 3; ++i) {
    m_tiles.InsertItem(i, L"tile");
    m_tiles.SetItemData(i, colours[i]);
  }
  // Drops the draws made while the items were being added, so only the full repaint below counts.
  m_tiles.m_items.clear();
  m_tiles.Invalidate();
  mfctest::Pump(100);
  for (UINT i = 0; i < 3; ++i) {
    // Asks that each item was drawn at least once; the order and any repeats are left open.
    EXPECT_NE(std::find(m_tiles.m_items.begin(), m_tiles.m_items.end(), i), m_tiles.m_items.end()) << i;
    wxRect r;
    ASSERT_TRUE(static_cast<wxListCtrl*>(m_tiles.GetWx())->GetItemRect(static_cast<long>(i), r));
    // Probes 5 pixels in from the row's left edge at half its height, well inside the tile.
    EXPECT_EQ(mfctest::ScreenPixel(m_tiles, CPoint(r.x + 5, r.y + r.height / 2)), colours[i]) << i;
  }
}

}  // namespace
