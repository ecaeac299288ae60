// TOOLINFO: what a window's tool hit test answers about the tool under a point: the tool's window, id,
// rectangle and text. The text is held by the record itself, so nobody frees it by hand; a tool whose
// lpszText is LPSTR_TEXTCALLBACK has its text asked of its window (TTN_GETDISPINFOW) when it shows.
#pragma once

#include "platform/win/cstring.h"
#include "platform/win/rect.h"
#include "platform/wxui/wx_handles.h"

inline constexpr UINT TTF_IDISHWND = 0x0001, TTF_ALWAYSTIP = 0x0002, TTF_NOTBUTTON = 0x0010;

struct TOOLINFO {
  UINT cbSize = 0;
  UINT uFlags = 0;
  HWND hwnd = nullptr;
  UINT_PTR uId = 0;
  RECT rect{};
  CString text;
  LPWSTR lpszText = nullptr;
};

inline const LPWSTR LPSTR_TEXTCALLBACK = reinterpret_cast<LPWSTR>(static_cast<INT_PTR>(-1));
