// The system colours and metrics the program asks for, with the values of the standard Windows scheme.
#pragma once

#include "platform/win/types.h"

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_ACTIVEBORDER = 10;
inline constexpr int COLOR_APPWORKSPACE = 12;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;
inline constexpr int COLOR_HOTLIGHT = 26;

// The primary screen's size, from the monitor service.
inline constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
// The borders of windows: the dialog frame, the sizing frame and the 3-D edge.
inline constexpr int SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8;
inline constexpr int SM_CXFRAME = 32, SM_CYFRAME = 33;
inline constexpr int SM_CXEDGE = 45, SM_CYEDGE = 46;
// How far the pointer moves with a button down before the move is a drag.
inline constexpr int SM_CXDRAG = 68, SM_CYDRAG = 69;
// The check mark of a menu item.
inline constexpr int SM_CXMENUCHECK = 71, SM_CYMENUCHECK = 72;

// 0 for an index without a colour.
COLORREF GetSysColor(int index);
// 0 for an index without a metric; the screen's size comes from the monitors, the rest are fixed.
int GetSystemMetrics(int index);
