// ReportProgress: how far a long document operation is, told to the main window.
#pragma once

#include "platform/win/types.h"

// The main window's progress messages.
inline constexpr UINT WM_PROGRESS_START = 3027;
inline constexpr UINT WM_PROGRESS_DONE = 3028;
// wParam points to the fraction (a float), readable only while the message is handled.
inline constexpr UINT WM_PROGRESS_SET = 3029;

// fraction is the share done, 0 to 1 as the core library counts it: 0 or less also announces the start,
// 1 or more posts the end, which the main window sees once the caller is back in the message loop.
// Values outside 0 to 1 are passed on as they are. Nothing happens without a main window.
void ReportProgress(float fraction);
