// PickColor over the colour picker library, with the lent theme colour tables.
#include "app/shell/pick_color.h"

#include <utility>

#include "libs/huechooser/helper/color_pick_helper.h"
#include "platform/mfc/win_app.h"

namespace {

// Runs the colour picker on a caller's colour and stores a confirmed change. Both tables are
// borrowed and shared by the whole process: a setter swaps the pointer and returns the old one, so
// a caller can put it back. A lent table must stay alive until it is withdrawn.
COLORREF* g_pThemeColors = nullptr;
const COLORREF* g_pDefaultThemeColors = nullptr;

}  // namespace

COLORREF* SetThemeColorTable(COLORREF* table) { return std::exchange(g_pThemeColors, table); }

const COLORREF* SetDefaultThemeColorTable(const COLORREF* table) { return std::exchange(g_pDefaultThemeColors, table); }

bool PickColor(COLORREF& colour) {
  CWinApp* app = AfxGetApp();
  if (!app) return false;
  CColorPickHelper picker;
  picker.Load();
  picker.ShowCustomColors(true);
  picker.SetCurrentlySelectedColor(colour, true);
  if (g_pThemeColors) picker.SetThemeColors(g_pThemeColors, kThemeColorCount);
  if (g_pDefaultThemeColors) picker.SetDefaultThemeColors(g_pDefaultThemeColors, kThemeColorCount);
  // The custom colours live in the program's INI file.
  if (picker.DoModal(app->m_pszProfileName) != 1) return false;
  const COLORREF chosen = picker.GetCurrentlySelectedColor();
  // The edited theme colours are copied back before the comparison below, whose early return would
  // otherwise lose them.
  if (g_pThemeColors) {
    int count = kThemeColorCount;
    picker.GetThemeColors(g_pThemeColors, &count);
  }
  if (chosen == colour) return false;
  colour = chosen;
  return true;
}
