// The list view's clicks and focus notifications, driven by real pointer input on the display.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "platform/mfc/control_notify.h"
#include "platform/mfc/list_ctrl.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// The list's parent: keeps the codes it hears and every click record.
class CListHost : public CWnd {
 public:
  // Codes in the order they arrive, so a test can compare a whole sequence and not only ask
  // whether a code came.
  std::vector<UINT> m_codes;
  // Copies of the click records, because the tests read them after the notification has returned.
  std::vector<NMITEMACTIVATE> m_clicks;
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // 1120 is the id SetUp gives the list. A notification from another id gets FALSE and leaves
    // *result untouched.
    if (header->idFrom != 1120) return FALSE;
    m_codes.push_back(header->code);
    // Only NM_CLICK is read as the longer NMITEMACTIVATE; for other codes just the NMHDR at the
    // front is relied on.
    if (header->code == NM_CLICK) m_clicks.push_back(*reinterpret_cast<const NMITEMACTIVATE*>(lParam));
    *result = 0;
    return TRUE;
  }
};

class ListClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_frame = new wxFrame(nullptr, wxID_ANY, "clicks", wxPoint(40, 40), wxSize(360, 260));
    m_frame->Show();
    m_frame->Raise();
    ASSERT_TRUE(m_host.Create(nullptr, L"host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 360, 260),
                              CWnd::FromHandle(HandleOf(m_frame)), 100));
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 330, 170), &m_host, 1120));
    m_list.InsertColumn(0, L"Name", LVCFMT_LEFT, 120);
    m_list.InsertColumn(1, L"Path", LVCFMT_LEFT, 160);
    for (const wchar_t* name : {L"a.doc", L"b.doc", L"c.doc"}) m_list.InsertItem(m_list.GetItemCount(), name);
    // Item 1 alone gets data, so a click record's lParam tells it from the other rows, which
    // report 0.
    m_list.SetItemData(1, 42);
    // Lies below the list, which ends at y 170 in the host, and gives the focus somewhere else to
    // go.
    m_other = new wxTextCtrl(m_host.GetWx(), wxID_ANY, "", wxPoint(10, 190), wxSize(200, 28));
    mfctest::Pump(150);
  }
  void TearDown() override {
    // The frame is still null when SetUp skipped the test, since TearDown runs even then.
    if (m_frame) m_frame->Destroy();
    mfctest::Pump(10);
  }
  // Clicks the list at a point of its client area, with the keys held.
  void ClickAt(wxPoint p, int keys = 0) {
    wxUIActionSimulator input;
    input.MouseMove(m_list.GetWx()->ClientToScreen(p));
    mfctest::Pump(50);
    // The key goes down before the click and comes up only after the click has been pumped
    // through, so it is held while the list handles the button.
    if (keys) input.KeyDown(keys);
    mfctest::Pump(30);
    input.MouseClick();
    mfctest::Pump(100);
    if (keys) input.KeyUp(keys);
    mfctest::Pump(50);
  }
  // The middle of an item's cell in a column, in the list's client pixels.
  wxPoint CellCentre(int item, int column) {
    wxRect r;
    static_cast<wxListCtrl*>(m_list.GetWx())->GetItemRect(item, r);
    // Column 0 is 120 wide, so its middle is 60. Column 1 starts at 120 and is 160 wide, which
    // puts its middle at 200.
    const int x = column == 0 ? 60 : 120 + 80;
    return {r.x + x, r.y + r.height / 2};
  }

  wxFrame* m_frame = nullptr;
  CListHost m_host;
  CListCtrl m_list;
  wxTextCtrl* m_other = nullptr;
};

TEST_F(ListClicks, AClickTellsTheItemColumnPointAndKeys) {
  struct Case {
    int item, column, keys;
    int heardItem, heardColumn;
    UINT keyFlags;
  } cases[] = {
      {1, 0, 0, 1, 0, 0},
      {2, 1, 0, 2, 1, 0},
      {1, 1, WXK_CONTROL, 1, 1, LVKF_CONTROL},
      {-1, 0, 0, -1, 0, 0},  // below the last item: no item
  };
  for (const Case& c : cases) {
    // Emptied for each case, so a size of one proves that this click was told exactly once.
    m_host.m_clicks.clear();
    const wxPoint at = c.item >= 0 ? CellCentre(c.item, c.column) : wxPoint(60, 150);
    ClickAt(at, c.keys);
    ASSERT_EQ(m_host.m_clicks.size(), 1u) << c.item << "," << c.column;
    const NMITEMACTIVATE& click = m_host.m_clicks[0];
    EXPECT_EQ(click.iItem, c.heardItem) << c.item << "," << c.column;
    EXPECT_EQ(click.iSubItem, c.heardColumn) << c.item << "," << c.column;
    EXPECT_EQ(click.uKeyFlags, c.keyFlags) << c.item << "," << c.column;
    EXPECT_NEAR(click.ptAction.x, at.x, 1);
    EXPECT_NEAR(click.ptAction.y, at.y, 1);
    EXPECT_EQ(click.lParam, c.item == 1 ? 42 : 0);
  }
  // The click reached the list itself too: the item clicked last is the one selected.
  ClickAt(CellCentre(2, 0));
  EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 2);
}

TEST_F(ListClicks, FocusComingAndGoingIsTold) {
  // The focus starts outside the list and the codes heard so far are dropped, so the click itself
  // has to bring NM_SETFOCUS.
  m_other->SetFocus();
  mfctest::Pump(50);
  m_host.m_codes.clear();
  ClickAt(CellCentre(0, 0));
  m_other->SetFocus();
  mfctest::Pump(100);
  std::vector<UINT> focus;
  for (UINT code : m_host.m_codes) {
    if (code == NM_SETFOCUS || code == NM_KILLFOCUS) focus.push_back(code);
  }
  // Comparing the whole sequence also rules out a repeated or reversed focus notification.
  EXPECT_EQ(focus, (std::vector<UINT>{NM_SETFOCUS, NM_KILLFOCUS}));
  EXPECT_NE(std::find(m_host.m_codes.begin(), m_host.m_codes.end(), NM_CLICK), m_host.m_codes.end());
}

}  // namespace
