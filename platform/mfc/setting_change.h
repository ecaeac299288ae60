// Settings-change broadcasts: a message to every top-level window of this process.
#pragma once

#include "platform/mfc/wnd.h"

inline constexpr UINT WM_SETTINGCHANGE = 0x001A;

// Sends the message to each top-level window that a window object stands for; others are passed over.
void SendToTopLevelWindows(UINT message, WPARAM wParam, LPARAM lParam);

// Makes ui::BroadcastSettingChange reach the top-level windows as WM_SETTINGCHANGE (both parameters 0).
void InstallSettingChangeBroadcast();
