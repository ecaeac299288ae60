// The tab strip's disabled tabs: their state in the item data, and the press they swallow.
#include "app/controls/custom_tab_ctrl.h"

#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

class CustomTabCtrl : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 100), m_frame, 1253));
    for (const wchar_t* text : {L"Event Entry", L"Chart", L"Chronology"}) m_tabs.InsertItem(m_tabs.GetItemCount(), text);
    m_tabs.SetCurSel(0);
  }
  void Press(int tab) {
    CRect r;
    ASSERT_TRUE(m_tabs.GetItemRect(tab, &r));
    m_tabs.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(r.left + 3, r.top + 3));
  }
  LPARAM Data(int tab) const {
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    m_tabs.GetItem(tab, &item);
    return item.lParam;
  }
  CCustomTabCtrl m_tabs;
};

TEST_F(CustomTabCtrl, TabsStartEnabledAndKeepTheirStateInTheItemData) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_tabs.IsTabEnabled(i)) << i;
  m_tabs.EnableTab(1, FALSE);
  m_tabs.EnableTab(2, FALSE);
  m_tabs.EnableTab(2, FALSE);  // already disabled: stays so
  EXPECT_FALSE(m_tabs.IsTabEnabled(1));
  EXPECT_FALSE(m_tabs.IsTabEnabled(2));
  EXPECT_EQ(Data(1), 1);
  m_tabs.EnableTab(2, TRUE);
  EXPECT_TRUE(m_tabs.IsTabEnabled(2));
  EXPECT_EQ(Data(2), 0);
  // A tab that cannot be read counts as enabled, and enabling it changes nothing.
  m_tabs.EnableTab(7, FALSE);
  EXPECT_TRUE(m_tabs.IsTabEnabled(7));
  EXPECT_EQ(m_tabs.GetItemCount(), 3);
}

TEST_F(CustomTabCtrl, APressOnADisabledTabIsSwallowedAndOnAnEnabledOneSelects) {
  m_tabs.EnableTab(1, FALSE);
  Press(1);
  EXPECT_EQ(m_tabs.GetCurSel(), 0);
  Press(2);
  EXPECT_EQ(m_tabs.GetCurSel(), 2);
  m_tabs.EnableTab(1, TRUE);
  Press(1);
  EXPECT_EQ(m_tabs.GetCurSel(), 1);
}

}  // namespace
