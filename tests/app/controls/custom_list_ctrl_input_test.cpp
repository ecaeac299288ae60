// The tile list's input: clicks that meet no tile, the tips that follow the pointer and the key-release
// notice, on a list with real pointer and key input on the display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/uiaction.h>
#include <wx/window.h>

#include "app/controls/custom_list_ctrl.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/tool_tips.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace controltest {
namespace {

// Every item draws, and each has the tip "tip <n>" but the one told to overflow the buffer.
class CTippedTileList : public CCustomListCtrl {
 public:
  // Must return true: the list removes an item whose content hook fails, and the tests would lose
  // their tiles.
  bool DrawItemContent(CDC*, const CRect&, const CRect&, int) override { return true; }
  bool GetItemToolTip(int item, const wchar_t* format, wchar_t* buffer, int size) override {
    if (item == m_nOverflowing) {
      // Fills the buffer to its last character with no terminator, so the length of the tip
      // depends on the list's own bound.
      std::fill(buffer, buffer + size, L'x');
      return true;
    }
    swprintf(buffer, static_cast<size_t>(size), format, (L"tip " + std::to_wstring(item)).c_str());
    return true;
  }
  int m_nOverflowing = -1;
};

// The list's parent: keeps every key release the list tells.
class CKeyReleaseHost : public CWnd {
 public:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only a notice with code 1 is read as the larger NMKEY. It is copied, so a test can look at
    // it after the call has returned.
    if (header->code != 1) return FALSE;
    m_releases.push_back(*reinterpret_cast<const NMKEY*>(lParam));
    *result = 0;
    return TRUE;
  }
  std::vector<NMKEY> m_releases;
};

class TileListInput : public ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    // A skip in the base class returns from that function alone. Without this check the code below
    // would go on with a null m_frame.
    if (IsSkipped()) return;
    m_frame->MoveWindow(40, 40, 460, 380);
    // The list's parent is this host and not the frame, so its notices arrive where the test can
    // keep them.
    ASSERT_TRUE(m_host.Create(nullptr, L"host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), m_frame, 90));
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, 400, 300), &m_host, 100));
    m_list.SetTileSize(1, 1);
    mfctest::Pump(100);
  }
  void AddItems(int count) {
    for (int i = 0; i < count; ++i) ASSERT_EQ(m_list.InsertItem(i, L"", 0), i);
    mfctest::Pump(50);
  }
  CPoint ToScreen(CPoint p) {
    m_list.ClientToScreen(&p);
    return p;
  }
  void ClickAt(CPoint client) {
    const CPoint screen = ToScreen(client);
    wxUIActionSimulator input;
    // The pointer is moved and the move handled before the button goes down, so the list already
    // knows where the pointer is.
    input.MouseMove(screen.x, screen.y);
    mfctest::Pump(50);
    input.MouseClick();
    mfctest::Pump(100);
  }
  // A point of the list that no tile holds: below the tile, in the item's own rectangle.
  CPoint BelowTile(int item) {
    CRect bounds;
    m_list.GetItemRect(item, &bounds, LVIR_BOUNDS);
    const CRect tile = m_list.GetItemTileRect(item);
    // PtInRect leaves out the bottom edge, so tile.bottom is already the first row below the tile.
    // The maximum keeps the point outside the tile even if the item's rectangle ends no lower than
    // the tile does.
    return CPoint(tile.CenterPoint().x, std::max(tile.bottom, bounds.bottom - 1));
  }

  CKeyReleaseHost m_host;
  CTippedTileList m_list;
};

TEST_F(TileListInput, AnEmptyListSwallowsEveryMouseButton) {
  const UINT buttons[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                          WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
  for (UINT message : buttons) {
    // With no items no tile can be hit. A true result means the message is used up and never
    // dispatched to the control.
    MSG msg{m_list.m_hWnd, message, 0, 0};
    EXPECT_TRUE(m_list.PreTranslateMessage(&msg)) << message;
  }
  // A pointer move is let through even on an empty list.
  MSG move{m_list.m_hWnd, WM_MOUSEMOVE, 0, 0};
  EXPECT_FALSE(m_list.PreTranslateMessage(&move));
}

TEST_F(TileListInput, AClickBetweenTilesLeavesTheSelectionAndAClickOnATileSelectsIt) {
  AddItems(3);
  const CPoint onTile = m_list.GetItemTileRect(1).CenterPoint();
  // The list judges a press by where the cursor is, not by the message, whose position stays zero
  // here. The cursor therefore has to move for real, and a display that refuses cannot run this
  // test.
  if (!SetCursorPos(ToScreen(onTile).x, ToScreen(onTile).y)) GTEST_SKIP() << "the display does not move the pointer";
  mfctest::Pump(30);
  MSG press{m_list.m_hWnd, WM_LBUTTONDOWN, 0, 0};
  EXPECT_FALSE(m_list.PreTranslateMessage(&press));
  const CPoint between = BelowTile(1);
  ASSERT_FALSE(m_list.GetItemTileRect(1).PtInRect(between));
  SetCursorPos(ToScreen(between).x, ToScreen(between).y);
  mfctest::Pump(30);
  // The very same message is now swallowed, since only the cursor has moved off the tile.
  EXPECT_TRUE(m_list.PreTranslateMessage(&press));

  // Item 0 is selected first so that the click below tile 1 has a selection it could wrongly clear
  // or move.
  m_list.SelectItem(0);
  ClickAt(between);
  EXPECT_EQ(m_list.GetLastSelectedItem(), 0);
  ClickAt(onTile);
  EXPECT_EQ(m_list.GetLastSelectedItem(), 1);
}

TEST_F(TileListInput, EveryPointOfAnItemIsANewToolAndEmptySpaceNone) {
  AddItems(2);
  const CRect tile = m_list.GetItemTileRect(1);
  // Both points lie on one tile, yet they must give different hit values, so that the tip counts
  // as a new one and follows the pointer.
  const CPoint first = tile.CenterPoint(), second = first + CSize(3, 1);
  TOOLINFO info;
  const INT_PTR hitFirst = m_list.OnToolHitTest(first, &info);
  EXPECT_EQ(info.cbSize, 72u);
  EXPECT_EQ(info.hwnd, m_list.m_hWnd);
  // The id is the item's index plus one, so item 1 gives 2.
  EXPECT_EQ(info.uId, 2u);
  EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK);
  // The tool covers three by three pixels around the point: for (50, 50) that is 49 up to, but not
  // including, 52 each way.
  EXPECT_EQ(CRect(info.rect), CRect(first.x - 1, first.y - 1, first.x + 2, first.y + 2));
  EXPECT_EQ(info.uFlags & 0xC0000000u, 0xC0000000u);
  TOOLINFO other;
  const INT_PTR hitSecond = m_list.OnToolHitTest(second, &other);
  EXPECT_NE(hitFirst, -1);
  EXPECT_NE(hitSecond, -1);
  EXPECT_NE(hitFirst, hitSecond);
  CRect client;
  m_list.GetClientRect(&client);
  TOOLINFO none;
  // Two one-inch tiles do not reach the bottom right corner of a 400 by 300 list, so this point
  // holds no item.
  EXPECT_EQ(m_list.OnToolHitTest(client.BottomRight() - CSize(2, 2), &none), -1);
}

TEST_F(TileListInput, TheTipTextIsAskedByToolIdAndNeverRunsPastItsBuffer) {
  AddItems(2);
  // The text request names the item by its id less one.
  const struct Case {
    // With two items only ids 1 and 2 name one. Id 0 and the two ids past the end leave the text
    // empty.
    UINT_PTR id;
    const wchar_t* text;
  } cases[] = {{1, L"tip 0"}, {2, L"tip 1"}, {0, L""}, {3, L""}, {0x10000, L""}};
  for (const Case& c : cases) {
    NMTTDISPINFOW request{};
    request.hdr.idFrom = c.id;
    request.hdr.code = TTN_GETDISPINFOW;
    // The text starts out pointing at the request's own zeroed buffer, so it reads as empty unless
    // the list writes to it.
    request.lpszText = request.szText;
    m_list.SendMessage(WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(CString(request.lpszText), CString(c.text)) << c.id;
  }
  m_list.m_nOverflowing = 1;
  // The hook left no terminator, so the list has to end the text itself, at 260 characters.
  EXPECT_EQ(m_list.GetItemTip(1).GetLength(), 260);
}

TEST_F(TileListInput, AReleasedKeyIsToldToTheParentWithTheListsId) {
  // The simulated key reaches the list only while it has the focus.
  m_list.SetFocus();
  mfctest::Pump(50);
  wxUIActionSimulator input;
  input.KeyDown(WXK_CONTROL);
  mfctest::Pump(30);
  input.KeyUp(WXK_CONTROL);
  mfctest::Pump(80);
  ASSERT_FALSE(m_host.m_releases.empty());
  // The last notice is taken, as earlier releases may have been recorded too.
  const NMKEY& release = m_host.m_releases.back();
  EXPECT_EQ(release.nVKey, static_cast<UINT>(VK_CONTROL));
  EXPECT_EQ(release.hdr.idFrom, 100u);
  EXPECT_EQ(release.hdr.hwndFrom, m_list.m_hWnd);
}

}  // namespace
}  // namespace controltest
