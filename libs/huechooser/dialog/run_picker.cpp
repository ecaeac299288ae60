// The modal run between the picker's state and its dialog.
#include "libs/huechooser/dialog/run_picker.h"

#include <algorithm>

#include <wx/app.h>

#include "libs/huechooser/dialog/color_pick_dlg.h"
#include "libs/huechooser/dialog/picker_templates.h"
#include "libs/huechooser/picker_state.h"

namespace huechooser {

// Copies the state into a fresh dialog, runs it modally and copies the colours back only on result
// 1, so any other ending leaves the state's colours as they were.
int RunPicker(CHuechooserWrapper& state) {
  if (!wxTheApp) return -1;
  RegisterPickerTemplates();
  CColorPickDlg dialog;
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  // White goes in first because the copies below overwrite only as many slots as the state holds:
  // with 5 theme colours, slots 5 to 11 stay white.
  dialog.m_theme.fill(kWhite);
  dialog.m_custom.fill(kWhite);
  std::copy_n(state.m_theme.begin(), state.m_themeCount, dialog.m_theme.begin());
  std::copy_n(state.m_custom.begin(), state.m_customCount, dialog.m_custom.begin());
  dialog.m_defaultTheme = state.m_defaultTheme;
  dialog.m_current = state.m_current;
  dialog.m_bAddToCustom = state.m_addToCustom;
  dialog.m_bShowCustom = state.m_showCustom;
  dialog.m_bShowHsv = state.m_showHsv;
  dialog.m_bOpenExpanded = state.m_showExpanded;
  const int result = static_cast<int>(dialog.DoModal());
  if (result != 1) return result;
  state.m_current = dialog.m_current;
  state.m_theme = dialog.m_theme;
  // The counts become full, so white filler from a short list counts as real colours from here on.
  state.m_themeCount = kThemeColourCount;
  state.m_custom = dialog.m_custom;
  state.m_customCount = kCustomColourCount;
  return result;
}

}  // namespace huechooser
