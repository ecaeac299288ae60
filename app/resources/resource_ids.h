// The ids of the program's own resources: menus, templates and strings.
#pragma once

#include "platform/win/types.h"

inline constexpr UINT IDR_MAINFRAME = 128;  // the main menu and the document template string
inline constexpr UINT IDS_PRODUCTION_LINE = 150;  // the footer text of a new chart
inline constexpr UINT IDS_USER_FOLDERS_FAILED = 13025;
inline constexpr UINT ID_START_SCREEN = 12992;  // shows the start screen
