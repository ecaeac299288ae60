// The main window's menu bar as the program registers it: the Chart popup's items in their places, with
// their texts and command ids, down to the nested presentation options.
#include "app/resources/main_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/menu.h>

#include "app/resources/resource_ids.h"
#include "platform/mfc/menu.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// One line per item, "text id" (a separator "-"), a submenu's items indented under its own line.
void ListItems(CMenu& menu, const std::wstring& indent, std::vector<std::wstring>& lines) {
  for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
    const UINT id = menu.GetMenuItemID(position);
    if (id == 0) {
      lines.push_back(indent + L"-");
      continue;
    }
    if (CMenu* sub = menu.GetSubMenu(position)) {
      lines.push_back(indent + menu.GetWx()->FindItemByPosition(static_cast<size_t>(position))->GetItemLabel().ToStdWstring());
      ListItems(*sub, indent + L"  ", lines);
    } else {
      lines.push_back(indent + menu.GetMenuString(id).str() + L" " + std::to_wstring(id));
    }
  }
}

TEST(MainMenus, TheChartPopupHoldsTheChartAndSlideCommands) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  yarnlog::RegisterMainMenus();
  CMenu bar;
  ASSERT_TRUE(bar.LoadMenu(IDR_MAINFRAME));
  ASSERT_GE(bar.GetMenuItemCount(), 7);
  ASSERT_EQ(bar.GetWx()->FindItemByPosition(6)->GetItemLabel().ToStdWstring(), L"&Chart");
  std::vector<std::wstring> lines;
  ListItems(*bar.GetSubMenu(6), L"", lines);
  const std::vector<std::wstring> expected = {
      L"New Flag Chart 13270",
      L"New Bar Chart 13271",
      L"Duplicate 13265",
      L"Rename 13278",
      L"Delete 13266",
      L"-",
      L"Show Event Info 13382",
      L"Customize... 13395",
      L"-",
      L"Show in Presentation 13267",
      L"Presentation Options",
      L"  Fit Height 13281",
      L"  Step Through Events",
      L"    On 13273",
      L"    -",
      L"    Order",
      L"      by Time 13385",
      L"      by Category 13386",
      L"    Justify",
      L"      Right 13274",
      L"      Center 13275",
      L"    Highlight",
      L"      None 13280",
      L"      Glow 13276",
      L"      Fade 13277",
      L"-",
      L"Presentation F5 13095",  // the menu shows the key's text after a blank
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
