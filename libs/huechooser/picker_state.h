// CHuechooserWrapper: the picker's settings and colours, kept for the whole process between calls.
#pragma once

#include <array>

#include "libs/huechooser/standard_palette.h"
#include "platform/win/types.h"

// The caller fills it, runs the dialog and reads the results back. Counts are always within 0 and the
// list's size: larger counts are cut and negative ones stored as 0.
class CHuechooserWrapper {
 public:
  virtual ~CHuechooserWrapper() = default;

  // Copies as many theme colours as are valid into colours (room for 12) and answers their count.
  int GetThemeColors(COLORREF* colours) const;
  void SetThemeColors(const COLORREF* colours, int count);
  // Only a full set of 12 or more replaces the defaults.
  void SetDefaultThemeColors(const COLORREF* colours, int count);
  // Room for 24.
  int GetCustomColors(COLORREF* colours) const;
  void SetCustomColors(const COLORREF* colours, int count);

  std::array<COLORREF, huechooser::kThemeColourCount> m_defaultTheme{};
  std::array<COLORREF, huechooser::kThemeColourCount> m_theme{};
  int m_themeCount = 0;
  std::array<COLORREF, huechooser::kCustomColourCount> m_custom{};
  int m_customCount = 0;
  bool m_showCustom = false;
  bool m_showExpanded = false;
  bool m_showHsv = false;
  COLORREF m_current = 0;
  bool m_addToCustom = false;
};

namespace huechooser {

// The one state of the process, alive while the library is loaded.
CHuechooserWrapper& TheState();

}  // namespace huechooser
