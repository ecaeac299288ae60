// Window handles and ids between this layer's Windows-style calls and wxWidgets windows.
#pragma once

#include "platform/win/handles.h"
#include "platform/win/types.h"

class wxWindow;

// A window handle is the wxWidgets window behind it; only the interface layers look through it.
inline wxWindow* WxWindowOf(HWND h) { return reinterpret_cast<wxWindow*>(h); }
inline HWND HandleOf(wxWindow* w) { return reinterpret_cast<HWND>(w); }

// Ids are 16-bit; wxWidgets takes window and item ids only up to 32766, so the upper half (the
// framework's own ids among them) is carried as the negative ids wxWidgets keeps for automatic ones,
// far from those it hands out itself.
constexpr int WxId(UINT id) { return id < 32767 ? static_cast<int>(id) : static_cast<int>(id & 0xFFFF) - 65536; }
constexpr UINT IdOfWx(int wxId) { return static_cast<WORD>(wxId); }
