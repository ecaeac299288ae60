// The test bench's resource, control and command ids.
#pragma once

#include "platform/win/types.h"

namespace huebench {

inline constexpr UINT IDD_ABOUTBOX = 100, IDD_HUEBENCH_DIALOG = 102;
inline constexpr int IDC_TEST = 1000, IDC_CUSTOM_LIST = 1001, IDC_THEME_LIST = 1002, IDC_SHOW_CUSTOM = 1003,
                     IDC_SHOW_HSV = 1004, IDC_SELECTED_COLOR = 1005, IDC_SHOW_EXPANDED = 1006;
// The system command that opens the About box; the low four bits of a system command are the system's.
inline constexpr UINT IDM_ABOUTBOX = 16;

}  // namespace huebench
