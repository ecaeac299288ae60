// Menu items turned into submenus and back in place, checked by command or position, an update pass whose
// handler removes items of the menu it updates, a frame's menu bar seen as a menu of its popups, and
// choices made through the toolkit that leave the marks as the program set them, a tracked submenu's
// among them.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/menu.h>

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_ids.h"
#include "tests/platform/mfc/toolkit.h"

// The drawing kit's own activation of a menu item, as a click or Enter on it makes it.
extern "C" void gtk_menu_item_activate(void* item);

namespace {

constexpr UINT kFirst = 100, kSecond = 101, kThird = 102, kPopupId = 32767;

std::wstring LabelOf(CMenu& menu, int position) {
  return menu.GetWx()->FindItemByPosition(static_cast<size_t>(position))->GetItemLabel().ToStdWstring();
}

class MenuItems : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_menu.CreatePopupMenu();
    m_menu.AppendMenu(MF_STRING, kFirst, L"&First");
    m_menu.AppendMenu(MF_STRING, kSecond, L"&Second");
    m_menu.AppendMenu(MF_STRING, kThird, L"&Third");
  }
  CMenu m_menu;
};

TEST_F(MenuItems, AnItemBecomesASubmenuAndAPlainCommandAgainInItsPlaceWithItsTextAndState) {
  m_menu.EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED);
  for (int round = 0; round < 2; ++round) {
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 200 + static_cast<UINT>(round), L"Inside");
    ASSERT_TRUE(m_menu.SetItemPopup(1, kPopupId, &popup));
    EXPECT_EQ(popup.GetWx(), nullptr) << "the menu took the popup over";
    CMenu* sub = m_menu.GetSubMenu(1);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetMenuItemID(0), 200u + static_cast<UINT>(round)) << "a submenu it held was replaced";
    EXPECT_EQ(LabelOf(m_menu, 1), L"&Second");
    EXPECT_TRUE(m_menu.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED);
  }
  ASSERT_TRUE(m_menu.SetItemPopup(1, kSecond, nullptr));
  EXPECT_EQ(m_menu.GetSubMenu(1), nullptr);
  EXPECT_EQ(m_menu.GetMenuItemID(1), kSecond);
  EXPECT_EQ(LabelOf(m_menu, 1), L"&Second");
  EXPECT_TRUE(m_menu.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_EQ(m_menu.GetMenuItemCount(), 3);
  EXPECT_FALSE(m_menu.SetItemPopup(3, kPopupId, nullptr)) << "past the end";
}

// A target whose update handler of the first item removes the two after it, as a menu that prunes
// itself while it is updated does.
class PruningTarget : public CWnd {
 public:
  explicit PruningTarget(CMenu& menu) : m_menu(menu) {}
  BOOL OnCmdMsg(UINT id, int code, void* extra, bool probe) override {
    if (code != CN_UPDATE_COMMAND_UI) return FALSE;
    ++m_updates;
    if (id == kFirst) {
      m_menu.DeleteMenu(kSecond, MF_BYCOMMAND);
      m_menu.DeleteMenu(kThird, MF_BYCOMMAND);
    }
    static_cast<CCmdUI*>(extra)->Enable(TRUE);
    return probe ? FALSE : TRUE;
  }
  CMenu& m_menu;
  int m_updates = 0;
};

TEST_F(MenuItems, ItemsAreCheckedByCommandOrByPosition) {
  struct Check {
    UINT idOrPosition, flags, previous;
    bool first, second, third;  // checked afterwards
  };
  const Check checks[] = {
      {1, MF_BYPOSITION | MF_CHECKED, MF_UNCHECKED, false, true, false},
      {kThird, MF_BYCOMMAND | MF_CHECKED, MF_UNCHECKED, false, true, true},
      {kSecond, MF_BYCOMMAND | MF_UNCHECKED, MF_CHECKED, false, false, true},
      {2, MF_BYPOSITION | MF_UNCHECKED, MF_CHECKED, false, false, false},
      {3, MF_BYPOSITION | MF_CHECKED, static_cast<UINT>(-1), false, false, false},  // no such position
  };
  for (const Check& check : checks) {
    EXPECT_EQ(m_menu.CheckMenuItem(check.idOrPosition, check.flags), check.previous) << check.idOrPosition;
    const bool checked[] = {check.first, check.second, check.third};
    for (UINT i = 0; i < 3; ++i)
      EXPECT_EQ(m_menu.GetMenuState(i, MF_BYPOSITION) == MF_CHECKED, checked[i]) << check.idOrPosition << " " << i;
  }
}

TEST_F(MenuItems, AnUpdateHandlerMayRemoveItemsOfTheMenuItUpdates) {
  PruningTarget target(m_menu);
  UpdateMenuItems(m_menu, target);
  EXPECT_EQ(m_menu.GetMenuItemCount(), 1);
  EXPECT_EQ(m_menu.GetMenuItemID(0), kFirst);
  EXPECT_EQ(target.m_updates, 3) << "the removed items' updates find nothing to change";
}

TEST(FrameMenuBar, TheMenuBarIsAMenuOfItsPopups) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  mfctest::DemoRun run;
  ASSERT_TRUE(run.Start());
  CMenu* bar = run.Frame()->GetMenu();
  ASSERT_NE(bar, nullptr);
  wxMenuBar* wxBar = run.Frame()->GetMenuBar();
  ASSERT_EQ(bar->GetMenuItemCount(), static_cast<int>(wxBar->GetMenuCount()));
  for (int i = 0; i < bar->GetMenuItemCount(); ++i) EXPECT_EQ(bar->GetSubMenu(i)->GetWx(), wxBar->GetMenu(static_cast<size_t>(i)));
  EXPECT_EQ(bar->GetSubMenu(bar->GetMenuItemCount()), nullptr);
}

// A submenu tracked on its own is shown as a top-level menu (the toolkit shows no other) while the
// tracking waits, and ends with no choice when the menu is ended.
TEST_F(MenuItems, ASubmenuIsTrackedOnItsOwn) {
  mfctest::DemoRun run;
  ASSERT_TRUE(run.Start());
  CMenu popup;
  popup.CreatePopupMenu();
  popup.AppendMenu(MF_STRING | MF_CHECKED, 200, L"Checked");
  popup.AppendMenu(MF_STRING, 201, L"Plain");
  ASSERT_TRUE(m_menu.SetItemPopup(0, kPopupId, &popup));
  CMenu* sub = m_menu.GetSubMenu(0);
  ASSERT_NE(sub, nullptr);
  bool shown = false;
  wxTheApp->CallAfter([&] {
    mfctest::Pump(100);
    CRect first;
    shown = sub->GetMenuItemRect(0, first) && !first.IsRectEmpty();
    CMenu::EndMenu();
  });
  EXPECT_EQ(sub->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, run.Frame()), 0);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(sub->GetMenuState(200, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(sub->GetMenuState(201, MF_BYCOMMAND) & MF_CHECKED);
}

TEST(FrameMenuBar, AChoiceOnTheMenuBarLeavesTheMarksAsTheProgramSetThem) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  mfctest::DemoRun run;
  ASSERT_TRUE(run.Start());
  CMenu* first = run.Frame()->GetMenu()->GetSubMenu(0);
  ASSERT_NE(first, nullptr);
  first->AppendMenu(MF_STRING, 300, L"Plain");
  first->AppendMenu(MF_STRING | MF_CHECKED, 301, L"Checked");
  for (const UINT id : {300u, 301u}) {
    gtk_menu_item_activate(first->GetWx()->FindItem(WxId(id))->GetMenuItem());
    mfctest::Pump(50);
  }
  EXPECT_FALSE(first->GetMenuState(300, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_TRUE(first->GetMenuState(301, MF_BYCOMMAND) & MF_CHECKED);
}

}  // namespace
