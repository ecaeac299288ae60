// The standard toolbar's entries, in their order, and its creation.
#include "app/controls/std_tool_bar.h"

#include <iterator>

#include "app/resources/resource_ids.h"
#include "platform/gdi/objects.h"

// Builds the toolbar from one table of command and picture pairs. CreateEx passes its arguments on
// to CreateWithButtons, and SetupButtons turns the table into TBBUTTON records and adds them in a
// single call, so the table's order is the order on screen.
VZ_IMPLEMENT_DYNAMIC(CStdToolBar, CCustomToolBar)

namespace {

struct Entry {
  int command;  // 0 for a separator
  int image;
};

constexpr Entry kEntries[] = {
    {57600, 0},  {57601, 1},  {57603, 2},  {0, 0},      {61449, 23}, {0, 0},      {57607, 4},
    {57609, 3},  {0, 0},      {1088, 5},   {12915, 6},  {0, 0},      {12772, 7},  {13204, 8},
    {0, 0},      {13205, 9},  {0, 0},      {12870, 10}, {12871, 11}, {0, 0},      {12943, 12},
    {12944, 13}, {0, 0},      {13270, 18}, {13271, 19}, {0, 0},      {13291, 20}, {13095, 21},
};
// The strips count 23 pictures, which sets the picture width; the publish picture is a 24th.
constexpr int kImageCount = 23;

}  // namespace

BOOL CStdToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id) {
  return CreateWithButtons(parent, ctrlStyle, style, borders, id);
}

void CStdToolBar::SetupButtons() {
  const CSize size = LoadButtonImages(IDB_STD_TOOLBAR, IDB_STD_TOOLBAR_DISABLED, IDB_STD_TOOLBAR_HOT,
                                      kImageCount);
  TBBUTTON buttons[std::size(kEntries)]{};
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& e = kEntries[i];
    buttons[i].idCommand = e.command;
    // For a separator the toolbar reads iBitmap as a width in pixels, not as a picture index, so
    // the 0 in the table's image column is not used there.
    buttons[i].iBitmap = e.command ? e.image : kToolBarSeparatorWidth;
    buttons[i].fsState = e.command ? TBSTATE_ENABLED : 0;
    buttons[i].fsStyle = e.command ? TBSTYLE_BUTTON : TBSTYLE_SEP;
  }
  GetToolBarCtrl().AddButtons(static_cast<int>(std::size(kEntries)), buttons);
  // With a theme loaded, a button is 9 pixels larger than its picture each way: a 16 x 16 picture
  // gets a 25 x 25 button.
  if (m_theme.IsLoaded()) GetToolBarCtrl().SetButtonSize(CSize(size.cx + 9, size.cy + 9));
}
