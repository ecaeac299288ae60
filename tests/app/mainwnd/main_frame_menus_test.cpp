// The main window's menu bar following the pages and the document: the Format and View items that turn
// into submenus and back, the whole submenus greyed by page, the row-heights item on the event entry
// page only, the Chart menu without a document and without stepping, "Select All" off the entry page,
// the Edit menu's categories and the Window menu's nine instance entries.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include <string>
#include <vector>

#include "app/mainwnd/chronology_view.h"
#include "app/resources/resource_ids.h"
#include "core/engine/chart_slide.h"
#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/view.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/app/mainwnd/stand_in_instances.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

// Tests read the frame's live menu bar by position and by command, after starting the program on
// the sample file. Some states must be right as soon as the page switch returns, so those tests
// only switch and look. Others are read after the frame has been told that a popup is about to
// open, and those tests send that message first. Popup references are taken once and kept across
// switches, while submenus inside them are fetched anew because a switch can turn an item into a
// submenu or back. The positions used are therefore part of what is tested, and moving an item in
// the menu resource means changing them here.
constexpr int kEditPopup = 1, kViewPopup = 2, kFormatPopup = 4, kChartPopup = 6, kWindowPopup = 8;
// Looked up by command because its place at the end of the View menu exists on one page only.
constexpr UINT kRowHeights = 12912;

// The position must be one the menu has, since the item found is used unchecked. The label keeps
// its access key mark, so expected texts are written like "&Chronology".
std::wstring LabelAt(CMenu& menu, int position) {
  return menu.GetWx()->FindItemByPosition(static_cast<size_t>(position))->GetItemLabel().ToStdWstring();
}
// Asks by position, which also works for an item that opens a submenu and so has no command of its
// own to ask by.
bool GreyedAt(const CMenu& menu, int position) {
  return (menu.GetMenuState(static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) != 0;
}
// Counts the menu's direct items without going into submenus. A count shows an item added twice,
// which a plain lookup by command would miss.
int CountOf(CMenu& menu, UINT command) {
  int count = 0;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) count += menu.GetMenuItemID(i) == command ? 1 : 0;
  return count;
}

class MainFrameMenus : public MainFrameTest {
 protected:
  CMenu& Popup(int index) { return *Frame().GetMenu()->GetSubMenu(index); }
  // The popup about to open, as the toolkit reports it to the frame.
  void Open(CMenu& popup, int index) {
    // SendMessage returns after the frame has handled the message, so the items can be read at
    // once. The first parameter carries the CMenu object itself, and the index is the popup's
    // position in its parent, such as 9 for the categories inside Edit. The zero high word says it
    // is not the system menu.
    Frame().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&popup), MAKELPARAM(index, 0));
  }
};

// How each page leaves the items it shapes: whether Auto-Arrange and Chronology open submenus, and
// which items are greyed.
struct PageMenus {
  int page;
  bool arrangePopup, chronologyPopup;
  // True means greyed. The rows below fill these fields by order alone, so a new field needs a
  // value at the same place in each row.
  bool publish, graphicDocument, selectByCategory, zoom, picture, autoArrange, textPositioning;
};

TEST_F(MainFrameMenus, EachPageShapesTheFormatViewAndWholeSubmenus) {
  Start({SamplePath()});
  CMenu& file = Popup(0);
  CMenu& edit = Popup(kEditPopup);
  CMenu& view = Popup(kViewPopup);
  CMenu& insert = Popup(3);
  CMenu& format = Popup(kFormatPopup);
  // Page 0 leaves Graphic Document as the page before left it: greyed after page 2, enabled after 1 or 3.
  const std::vector<PageMenus> pages{
      {1, true, false, false, false, false, false, false, false, false},
      {2, false, true, false, true, true, true, true, true, true},
      {0, false, false, true, true, false, true, true, true, true},
      {3, false, false, false, false, false, false, false, false, true},
      {0, false, false, true, false, false, true, true, true, true},
      {1, true, false, false, false, false, false, false, false, false},
  };
  // The rows run in sequence on one frame and build on each other, so reordering them changes what
  // page 0 should show for Graphic Document.
  for (const PageMenus& c : pages) {
    SCOPED_TRACE(c.page);
    Frame().SwitchPage(c.page, false);
    ASSERT_EQ(Frame().GetCurrentPage(), c.page);
    CMenu* arrange = format.GetSubMenu(0);
    EXPECT_EQ(arrange != nullptr, c.arrangePopup);
    EXPECT_EQ(LabelAt(format, 0), L"Auto-Arrange Events");
    if (arrange) {
      ASSERT_EQ(arrange->GetMenuItemCount(), 2);
      EXPECT_EQ(LabelAt(*arrange, 0), L"Staircase");
      // The first command of the first submenu and the second command of the second one are
      // sampled, which catches swapped submenus as well as swapped entries.
      EXPECT_EQ(arrange->GetSubMenu(0)->GetMenuItemID(0), ID_ARRANGE_STAIRCASE_ALL);
      EXPECT_EQ(arrange->GetSubMenu(1)->GetMenuItemID(1), ID_ARRANGE_COMPACT_BY_CATEGORY);
    } else {
      EXPECT_EQ(format.GetMenuItemID(0), ID_AUTO_ARRANGE_EVENTS);
    }
    EXPECT_EQ(view.GetSubMenu(1) != nullptr, c.chronologyPopup);
    EXPECT_EQ(LabelAt(view, 1), L"&Chronology");
    if (!c.chronologyPopup) EXPECT_EQ(view.GetMenuItemID(1), ID_VIEW_CHRONOLOGY);
    EXPECT_EQ(GreyedAt(file, 8), c.publish);
    // File's item 8 is itself a submenu, and Graphic Document is its third item, with a state
    // apart from its parent's.
    EXPECT_EQ(GreyedAt(*file.GetSubMenu(8), 2), c.graphicDocument);
    EXPECT_EQ(GreyedAt(edit, 9), c.selectByCategory);
    EXPECT_EQ(GreyedAt(view, 10), c.zoom);
    EXPECT_EQ(GreyedAt(insert, 1), c.picture);
    EXPECT_EQ(GreyedAt(format, 0), c.autoArrange);
    EXPECT_EQ(GreyedAt(format, 16), c.textPositioning);
  }
}

// The chronology page's View item lists the page's columns as its own context menu offers them, the
// shown ones checked, and follows a column hidden there.
TEST_F(MainFrameMenus, OnTheChronologyPageTheViewItemListsTheColumnsWithTheShownChecked) {
  Start({SamplePath()});
  Frame().SwitchPage(1, false);
  Frame().ShowChronologyPage();
  ASSERT_EQ(Frame().GetCurrentPage(), 2);
  HTMLView& page = *Frame().GetChronologyView();
  std::vector<bool> firstShown;
  // The first pass compares the menus as opened and then toggles a column; the second compares
  // them again after the toggle.
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    // Fetched in each pass, as the toggle may have replaced the submenu.
    CMenu* columns = Popup(kViewPopup).GetSubMenu(1);
    ASSERT_NE(columns, nullptr);
    EXPECT_FALSE(GreyedAt(Popup(kViewPopup), 1));
    page.PrepareContextMenu();
    CMenu& offered = *page.GetContextMenu().GetSubMenu(0);
    ASSERT_GT(offered.GetMenuItemCount(), 1);
    ASSERT_EQ(columns->GetMenuItemCount(), offered.GetMenuItemCount());
    for (int i = 0; i < offered.GetMenuItemCount(); ++i) {
      const UINT command = offered.GetMenuItemID(i);
      EXPECT_EQ(columns->GetMenuItemID(i), command);
      EXPECT_EQ(LabelAt(*columns, i), LabelAt(offered, i));
      const bool shown = (offered.GetMenuState(command, MF_BYCOMMAND) & MF_CHECKED) != 0;
      EXPECT_EQ((columns->GetMenuState(command, MF_BYCOMMAND) & MF_CHECKED) != 0, shown) << i;
      // Comparing the two menus with each other would also pass if the toggle changed neither, so
      // the first column's mark is kept from both passes and must differ.
      if (i == 0) firstShown.push_back(shown);
    }
    page.ToggleColumn(HTMLView::kFirstColumnCommand);
  }
  ASSERT_EQ(firstShown.size(), 2u);
  EXPECT_NE(firstShown[0], firstShown[1]) << "the toggle reached the marks";
}

TEST_F(MainFrameMenus, TheRowHeightsItemIsThereOnceOnTheEntryPageAndLeavesWithItsSeparator) {
  Start({SamplePath()});
  CMenu& view = Popup(kViewPopup);
  Frame().SwitchPage(1, false);
  // Page 1 gives the length without the item, the baseline for the counts below.
  const int without = view.GetMenuItemCount();
  EXPECT_EQ(CountOf(view, kRowHeights), 0);
  Frame().SwitchPage(0, false);
  // Updating twice more on the same page must not add a second item or separator.
  Frame().UpdateMenusForPage(0);
  Frame().UpdateMenusForPage(0);
  EXPECT_EQ(CountOf(view, kRowHeights), 1);
  ASSERT_EQ(view.GetMenuItemCount(), without + 2);
  // The pair is appended: with 11 items before, the separator stands at position 11 and the
  // row-heights item at 12, making 13.
  EXPECT_EQ(view.GetMenuItemID(without), 0u) << "its separator";
  EXPECT_EQ(view.GetMenuString(kRowHeights), L"Auto-adjust all row heights");
  Frame().UpdateMenus();
  EXPECT_FALSE(Frame().GetMenuItemState(kRowHeights) & MF_GRAYED) << "enabled on the entry page";
  EXPECT_TRUE(Frame().GetMenuItemState(kRowHeights) & MF_CHECKED) << "no row has a height of its own";
  // Leaves the entry page, returns and leaves again, so both removing and adding back are covered.
  for (int page : {2, 0, 3}) {
    Frame().SwitchPage(page, false);
    EXPECT_EQ(view.GetMenuItemCount(), page == 0 ? without + 2 : without) << page;
  }
  EXPECT_NE(view.GetSubMenu(without - 1), nullptr) << "the Zoom popup is last again";
}

TEST_F(MainFrameMenus, SelectAllIsGreyedOffTheEventEntryPage) {
  Start({SamplePath()});
  CMenu& edit = Popup(kEditPopup);
  ASSERT_EQ(edit.GetMenuItemID(3), ID_SELECT_ALL);
  // Page 0 comes up after a greyed page twice, so the item must also be enabled again.
  for (int page : {1, 0, 2, 3, 0}) {
    Frame().SwitchPage(page, false);
    Open(edit, kEditPopup);
    EXPECT_EQ(GreyedAt(edit, 3), page != 0) << page;
  }
}

// On both chart pages the zoom presets are offered, the current zoom marked.
TEST_F(MainFrameMenus, TheZoomPresetsAreEnabledOnTheChartPagesWithTheCurrentZoomMarked) {
  Start({SamplePath()});
  CMenu& view = Popup(kViewPopup);
  for (int page : {1, 3}) {
    SCOPED_TRACE(page);
    Frame().SwitchPage(page, false);
    Open(view, kViewPopup);
    CMenu* zoom = view.GetSubMenu(10);
    ASSERT_NE(zoom, nullptr);
    // The presets are a popup of their own and get their own opening message, after the one for
    // View.
    Open(*zoom, 10);
    int marked = 0;
    for (int i = 0; i < zoom->GetMenuItemCount(); ++i) {
      // A command of 0 is a separator, which has no state to check.
      if (zoom->GetMenuItemID(i) == 0) continue;
      EXPECT_FALSE(GreyedAt(*zoom, i)) << LabelAt(*zoom, i);
      marked += (zoom->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0 ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);
  }
}

TEST_F(MainFrameMenus, SelectByCategoryListsTheDocumentsCategoriesThenUnassigned) {
  Start({SamplePath()});
  CMenu& categories = *Popup(kEditPopup).GetSubMenu(9);
  Open(categories, 9);
  const CCategoryList& pool = Doc()->m_events.m_Categories;
  ASSERT_GT(pool.Length(), 1);
  ASSERT_EQ(categories.GetMenuItemCount(), pool.Length() + 1);
  // Entry 0 of the pool is not listed, so menu position i - 1 holds entry i. With a pool of 4,
  // positions 0 to 2 carry commands 13208 to 13210, position 3 is the separator and position 4 is
  // "Unassigned", five items in all.
  for (int32_t i = 1; i < pool.Length(); ++i) {
    EXPECT_EQ(categories.GetMenuItemID(i - 1), 13207u + static_cast<UINT>(i));
    EXPECT_EQ(LabelAt(categories, i - 1), pool[i].m_szDescription);
  }
  EXPECT_EQ(categories.GetMenuItemID(pool.Length() - 1), 0u);
  EXPECT_EQ(LabelAt(categories, pool.Length()), L"Unassigned");
  // Opened again it is filled anew, not added to.
  Open(categories, 9);
  EXPECT_EQ(categories.GetMenuItemCount(), pool.Length() + 1);
}

TEST_F(MainFrameMenus, WithoutADocumentEveryItemOfTheChartMenuIsGreyed) {
  Start({SamplePath()});
  CMenu& chart = Popup(kChartPopup);
  CView* shown = Frame().GetActiveView();
  // The file stays open; a frame finds its document through the active view, so taking the view
  // away is enough. The view is kept to be put back for the second half.
  Frame().SetActiveView(nullptr, FALSE);
  Open(chart, kChartPopup);
  for (int i = 0; i < chart.GetMenuItemCount(); ++i) {
    if (chart.GetMenuItemID(i) != 0) EXPECT_TRUE(GreyedAt(chart, i)) << text::ToUtf8(LabelAt(chart, i));
  }
  Frame().SetActiveView(shown, FALSE);
  Open(chart, kChartPopup);
  EXPECT_FALSE(GreyedAt(chart, 0)) << "New Flag Chart with the document back";
  EXPECT_FALSE(GreyedAt(chart, 10)) << "Presentation Options";
}

TEST_F(MainFrameMenus, TurningSteppingOffGreysOrderJustifyAndHighlight) {
  Start({SamplePath()});
  // Chart 1 is chosen so that the pane has a selected slide whose justify value can be changed.
  Frame().SetCurrentChart(1);
  CChartSlide* slide = Frame().GetChartListWnd().GetSelectedSlide();
  ASSERT_NE(slide, nullptr);
  CMenu& chart = Popup(kChartPopup);
  CMenu& stepping = *chart.GetSubMenu(10)->GetSubMenu(1);
  ASSERT_EQ(LabelAt(stepping, 2), L"Order");
  struct Case {
    uint32_t justify;
    bool greyed;
  };
  // Off and on alternate, so the greying has to be lifted as well as set, and for two different
  // stepping values.
  for (const Case& c : {Case{CChartSlide::kNoJustify, true}, Case{CChartSlide::kRightPageStep, false},
                        Case{CChartSlide::kNoJustify, true}, Case{CChartSlide::kCenterPageStep, false}}) {
    // The value is written straight into the slide, so the menu must read it afresh at the next
    // opening.
    slide->m_nJustify = c.justify;
    Open(chart, kChartPopup);
    for (int item : {2, 3, 4}) EXPECT_EQ(GreyedAt(stepping, item), c.greyed) << c.justify << " " << item;
    EXPECT_FALSE(GreyedAt(chart, 2)) << "Duplicate";
  }
}

class MainFrameWindowMenu : public MainFrameMenus {
 protected:
  // Stand-ins whose paths sort after the sample's, each a file of its own.
  static std::vector<std::wstring> OtherPaths(int count) {
    std::vector<std::wstring> paths;
    // Counting from 101 keeps three digits throughout, so text order equals number order up to
    // case111; plain numbers would put case10 before case2.
    for (int i = 1; i <= count; ++i) paths.push_back(L"/zz/case" + std::to_wstring(100 + i) + L".kcxp");
    return paths;
  }
};

// Twelve instances, this one among them: the first nine in path order, numbered with their access
// keys, this one checked; opened again the entries are replaced, not added to.
TEST_F(MainFrameWindowMenu, WithTwelveInstancesTheWindowMenuListsNine) {
  StandInInstances others(OtherPaths(11));
  ASSERT_TRUE(others.AllStarted());
  Start({SamplePath()});
  ASSERT_EQ(m_app->CountRunningInstances(), 12);
  CMenu& window = Popup(kWindowPopup);
  for (int opening = 0; opening < 2; ++opening) {
    Open(window, kWindowPopup);
    // Two fixed items, a separator at 2, the nine instances at 3 to 11 and the window list command
    // at 12 make 13.
    ASSERT_EQ(window.GetMenuItemCount(), 4 + 9);
    EXPECT_EQ(window.GetMenuItemID(2), 0u);
    EXPECT_EQ(window.GetMenuItemID(12), ID_WINDOW_LIST);
    for (int i = 0; i < 9; ++i) {
      const UINT command = ID_INSTANCE_FIRST + static_cast<UINT>(i);
      EXPECT_EQ(window.GetMenuItemID(3 + i), command);
      // The sample sorts first, so i = 0 is this instance and i = 1 is case101, labelled "&2
      // case101.kcxp"; the last one listed is case108.
      const std::wstring name = i == 0 ? L"Dorrin Vale Employment History Sample.kcxp" : L"case" + std::to_wstring(100 + i) + L".kcxp";
      EXPECT_EQ(LabelAt(window, 3 + i), L"&" + std::to_wstring(i + 1) + L" " + name);
      EXPECT_EQ((window.GetMenuState(command, MF_BYCOMMAND) & MF_CHECKED) != 0, i == 0) << i;
      EXPECT_FALSE(GreyedAt(window, 3 + i));
    }
  }
}

}  // namespace
}  // namespace frametest
