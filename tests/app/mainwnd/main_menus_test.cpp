// The main window's menu bar as the program registers it: the Chart popup's items in their places, with
// their texts and command ids, down to the nested presentation options.
#include "app/resources/main_menus.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <cwctype>
#include <map>
#include <set>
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

// The letter after a single "&" of a label, lower-cased; 0 without one.
wchar_t Mnemonic(const std::wstring& label) {
  for (size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != L'&') continue;
    if (label[i + 1] == L'&') {
      ++i;
      continue;
    }
    return static_cast<wchar_t>(std::towlower(label[i + 1]));
  }
  return 0;
}

// Every popup's labels by popup name, the bar's own under "".
void CollectLabels(wxMenu& menu, const std::wstring& name, std::map<std::wstring, std::vector<std::wstring>>& popups) {
  std::vector<std::wstring>& labels = popups[name];
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSeparator()) continue;
    const std::wstring label = item->GetItemLabel().ToStdWstring();
    labels.push_back(label);
    if (wxMenu* sub = item->GetSubMenu()) CollectLabels(*sub, name + L"/" + label, popups);
  }
}

// Alt and a letter reach one item of a popup: no popup holds a letter twice, and the items whose texts
// carry no letter of their own show none.
TEST(MainMenus, NoPopupUnderlinesALetterTwiceAndTextsWithoutOneShowNone) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  yarnlog::RegisterMainMenus();
  CMenu bar;
  ASSERT_TRUE(bar.LoadMenu(IDR_MAINFRAME));
  std::map<std::wstring, std::vector<std::wstring>> popups;
  auto* wxBar = bar.GetWx();
  for (int position = 0; position < bar.GetMenuItemCount(); ++position) {
    wxMenuItem* top = wxBar->FindItemByPosition(static_cast<size_t>(position));
    popups[L""].push_back(top->GetItemLabel().ToStdWstring());
    if (wxMenu* sub = top->GetSubMenu()) CollectLabels(*sub, top->GetItemLabel().ToStdWstring(), popups);
  }
  ASSERT_EQ(Mnemonic(popups[L""].front()), L'f') << "the labels keep their letters";
  std::set<std::wstring> plain;
  for (const auto& [name, labels] : popups) {
    std::map<wchar_t, std::wstring> taken;
    for (const std::wstring& label : labels) {
      const wchar_t letter = Mnemonic(label);
      if (!letter) {
        plain.insert(label);
        continue;
      }
      const auto [at, added] = taken.emplace(letter, label);
      EXPECT_TRUE(added) << "popup \"" << std::string(name.begin(), name.end()) << "\": \""
                         << std::string(label.begin(), label.end()) << "\" and \""
                         << std::string(at->second.begin(), at->second.end()) << "\"";
    }
  }
  // A label is the text, then its key's text when it has one.
  auto shown = [&plain](const std::wstring& text) {
    for (const std::wstring& label : plain) {
      if (label.compare(0, text.size(), text) == 0 &&
          (label.size() == text.size() || label[text.size()] == L'\t' || label[text.size()] == L' '))
        return true;
    }
    return false;
  };
  for (const wchar_t* text : {L"Select All", L"Chart List", L"Style Selector", L"Theme List", L"Fit to window", L"Zoom In",
                              L"Zoom Out", L"Title...", L"Footer...", L"Time Scale...", L"Background...", L"Legend...",
                              L"Connectors...", L"Gridlines", L"Border"}) {
    EXPECT_TRUE(shown(text)) << std::string(text, text + std::wcslen(text));
  }
}

}  // namespace
