// CUxTheme: the binding of a visual-style library. There is none on this platform, so the binding is
// never loaded and every caller takes its classic road: no theme handles, nothing drawn by a theme.
#pragma once

#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;
class CWnd;

class CUxTheme {
 public:
  using HTHEME = void*;

  BOOL IsLoaded() const { return FALSE; }
  HTHEME OpenThemeData(CWnd*, const wchar_t*) const { return nullptr; }
  // Both answer 1, as an unloaded binding does.
  int DrawThemeBackground(HTHEME, CDC*, int, int, const RECT*, const RECT*) const { return 1; }
  int CloseThemeData(HTHEME) const { return 1; }
};
