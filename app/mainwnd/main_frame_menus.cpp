// The main window's menu bar kept in step with the page and the document: whole submenus by page, the
// items that turn into submenus and back, and the Window, category and Chart menus refilled as they open.
#include <algorithm>
#include <array>

#include "app/mainwnd/chronology_view.h"
#include "app/mainwnd/flag_chart_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/main_frame_ids.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/resources/resource_ids.h"
#include "app/shell/path_names.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_slide.h"
#include "platform/mfc/resources.h"
#include "platform/text/case_fold.h"

namespace {

using main_frame_ids::kBarChartPage;
using main_frame_ids::kChronologyPage;
using main_frame_ids::kEntryPage;
using main_frame_ids::kFlagChartPage;

// The menu bar's popups, and the items the upkeep finds by position inside them.
constexpr int kFileMenu = 0, kEditMenu = 1, kViewMenu = 2, kInsertMenu = 3, kFormatMenu = 4;
constexpr UINT kAutoArrangeItem = 0, kTextPositioningItem = 16, kChronologyItem = 1, kSelectAllItem = 3;
// The Chart menu's chart commands, its "Presentation Options" popup, that popup's "Step Through Events"
// and the three popups in it that only mean something while the slide steps.
constexpr UINT kFirstChartCommandItem = 2, kLastChartCommandItem = 4, kPresentationOptionsItem = 10;
constexpr int kStepThroughItem = 1;
constexpr std::array<UINT, 3> kSteppingPopupItems{2, 3, 4};
// Items that open a submenu carry an id no command uses.
constexpr UINT kPopupItemId = 32767;
constexpr int kMaxWindowEntries = 9;

// How a page leaves one of the whole submenus below.
enum class Shown { kGreyed, kEnabled, kUnchanged };

// A submenu by its place: the popup of the bar and the item's position in it, and for an item inside a
// popup item its position there (-1: the item itself).
struct PageItem {
  int menu;
  UINT position;
  int inner;
};
// Publish, its Graphic Document, Select by Category, Zoom, Picture, Auto-Arrange Events.
constexpr std::array<PageItem, 6> kPageItems{{
    {kFileMenu, 8, -1},
    {kFileMenu, 8, 2},
    {kEditMenu, 9, -1},
    {kViewMenu, 10, -1},
    {kInsertMenu, 1, -1},
    {kFormatMenu, kAutoArrangeItem, -1},
}};
constexpr Shown G = Shown::kGreyed, E = Shown::kEnabled, U = Shown::kUnchanged;
// By page 0 to 3, in the order of kPageItems.
constexpr std::array<std::array<Shown, 6>, 4> kPageStates{{
    {G, U, E, G, G, G},
    {E, E, E, E, E, E},
    {E, G, G, G, G, G},
    {E, E, E, E, E, E},
}};

UINT GreyedUnless(bool enabled) { return MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED); }

void ApplyShown(CMenu& bar, const PageItem& item, Shown shown) {
  CMenu* menu = bar.GetSubMenu(item.menu);
  if (shown == Shown::kUnchanged || !menu) return;
  if (item.inner >= 0) menu = menu->GetSubMenu(static_cast<int>(item.position));
  const UINT position = item.inner >= 0 ? static_cast<UINT>(item.inner) : item.position;
  if (menu) menu->EnableMenuItem(position, GreyedUnless(shown == Shown::kEnabled));
}

bool IsDocumentPage(int page) { return page >= kEntryPage && page <= kFlagChartPage; }

// The instance's entry is checked when it shows the active document, or the untitled one while the
// active document is untitled.
bool IsActiveInstance(const wchar_t* path, const CString& activePath, const CString& untitled) {
  if (text::CompareNoCase(path, activePath.GetString()) == 0) return true;
  return text::CompareNoCase(path, untitled.GetString()) == 0 && activePath.Find(untitled) >= 0;
}

}  // namespace

void CMainFrame::UpdateMenusForPage(int page) {
  CMenu* bar = GetMenu();
  if (!bar) return;
  UpdateChronologyMenu(page);
  if (CMenu* format = bar->GetSubMenu(kFormatMenu)) {
    if (page == kBarChartPage) {
      CMenu arrange;
      if (arrange.LoadMenu(IDR_ARRANGE_CHOICES)) format->SetItemPopup(kAutoArrangeItem, kPopupItemId, &arrange);
    } else if (IsDocumentPage(page)) {
      format->SetItemPopup(kAutoArrangeItem, ID_AUTO_ARRANGE_EVENTS, nullptr);
    }
    format->EnableMenuItem(kTextPositioningItem, GreyedUnless(page == kBarChartPage));
  }
  if (IsDocumentPage(page)) {
    for (size_t i = 0; i < kPageItems.size(); ++i) ApplyShown(*bar, kPageItems[i], kPageStates[static_cast<size_t>(page)][i]);
  }
  CMenu* view = bar->GetSubMenu(kViewMenu);
  if (!view) return;
  const bool hasRowHeights = view->GetMenuItemPosition(main_frame_ids::kAutoAdjustRowHeightsCommand) >= 0;
  if (page == kEntryPage && !hasRowHeights) {
    view->AppendMenu(MF_SEPARATOR);
    view->AppendMenu(MF_STRING, main_frame_ids::kAutoAdjustRowHeightsCommand, L"Auto-adjust all row heights");
  } else if (page != kEntryPage && hasRowHeights) {
    view->DeleteMenu(main_frame_ids::kAutoAdjustRowHeightsCommand, MF_BYCOMMAND);
    view->DeleteMenu(static_cast<UINT>(view->GetMenuItemCount() - 1), MF_BYPOSITION);
  }
}

void CMainFrame::UpdateChronologyMenu(int page) {
  CMenu* bar = GetMenu();
  CMenu* view = bar ? bar->GetSubMenu(kViewMenu) : nullptr;
  if (!view) return;
  if (page == kChronologyPage) {
    CMenu columns;
    if (m_pChronologyView) m_pChronologyView->BuildColumnMenu(columns, true);
    if (!columns.GetWx()) columns.CreatePopupMenu();
    view->SetItemPopup(kChronologyItem, kPopupItemId, &columns);
    view->EnableMenuItem(kChronologyItem, GreyedUnless(true));
  } else if (IsDocumentPage(page)) {
    view->SetItemPopup(kChronologyItem, ID_VIEW_CHRONOLOGY, nullptr);
  } else if (view->GetSubMenu(static_cast<int>(kChronologyItem))) {
    view->SetItemPopup(kChronologyItem, kPopupItemId, nullptr);
  }
}

void CMainFrame::HideEventPopups() {
  for (CBaseChartView* chartView : {static_cast<CBaseChartView*>(m_pVuvaZovaView), static_cast<CBaseChartView*>(m_pFlagChartView)}) {
    if (chartView) chartView->HideEventPopup();
  }
}

void CMainFrame::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
  HideEventPopups();
  CFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
  if (sysMenu || !popup || popup->GetMenuItemCount() <= 0) return;
  const UINT first = popup->GetMenuItemID(0);
  if (first == ID_NEXT_INSTANCE) {
    BuildWindowMenu();
  } else if (first >= CBaseChartView::kFirstCategoryCommand && first <= CBaseChartView::kLastCategoryCommand) {
    FillCategoryMenu(popup);
  } else if (first == 13270) {
    UpdateChartMenu(popup);
  }
  if (popup->GetMenuItemID(static_cast<int>(kSelectAllItem)) == ID_SELECT_ALL) {
    popup->EnableMenuItem(kSelectAllItem, GreyedUnless(m_nCurrentPage == kEntryPage));
  }
}

void CMainFrame::BuildWindowMenu() {
  CMenu* bar = GetMenu();
  CMenu* window = bar ? bar->GetSubMenu(bar->GetMenuItemCount() - 2) : nullptr;
  CYarnlogApp* app = GetYarnlogApp();
  if (!window || !app) return;
  int listItem = window->GetMenuItemCount() - 1;
  while (listItem >= 0 && window->GetMenuItemID(listItem) != ID_WINDOW_LIST) --listItem;
  if (listItem < 0) return;
  // The old entries stand between the separator and "&Windows...".
  int separator = listItem - 1;
  while (separator >= 0 && window->GetMenuItemID(separator) != 0) window->DeleteMenu(static_cast<UINT>(separator--), MF_BYPOSITION);

  ARRAY<InstanceWindowInfo> instances;
  app->CollectInstanceWindowsSorted(instances);
  CDocument* doc = GetActiveDocument();
  const CString activePath = doc ? doc->GetPathName() : CString();
  const CString untitled = LoadStringResource(IDS_UNTITLED_DOCUMENT);
  const int count = std::min(kMaxWindowEntries, static_cast<int>(instances.Length()));
  for (int i = 0; i < count; ++i) {
    const wchar_t* path = instances[i].m_szPath;
    CString label;
    label.Format(L"&%ld %s", static_cast<long>(i + 1), GetPathFileName(path).GetString());
    const UINT command = ID_INSTANCE_FIRST + static_cast<UINT>(i);
    window->InsertMenu(static_cast<UINT>(separator + 1 + i), MF_BYPOSITION | MF_STRING, command, label);
    window->CheckMenuItem(command, IsActiveInstance(path, activePath, untitled) ? MF_CHECKED : MF_UNCHECKED);
    window->EnableMenuItem(command, MF_ENABLED);
  }
}

void CMainFrame::FillCategoryMenu(CMenu* popup) { CBaseChartView::FillCategoryMenu(*popup, GetYarnlogDoc()); }

void CMainFrame::UpdateChartMenu(CMenu* popup) {
  if (!GetYarnlogDoc()) {
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) popup->EnableMenuItem(static_cast<UINT>(i), GreyedUnless(false));
    return;
  }
  const CChartSlide* slide = m_chartListWnd.GetSelectedSlide();
  if (!slide) return;
  for (UINT i = kFirstChartCommandItem; i <= kLastChartCommandItem; ++i) popup->EnableMenuItem(i, GreyedUnless(true));
  popup->EnableMenuItem(kPresentationOptionsItem, GreyedUnless(true));
  CMenu* options = popup->GetSubMenu(static_cast<int>(kPresentationOptionsItem));
  CMenu* stepping = options ? options->GetSubMenu(kStepThroughItem) : nullptr;
  if (!stepping) return;
  const bool steps = slide->m_nJustify != CChartSlide::kNoJustify;
  for (UINT item : kSteppingPopupItems) stepping->EnableMenuItem(item, GreyedUnless(steps));
}
