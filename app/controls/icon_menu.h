// CIconMenu: a popup menu whose items may show an icon beside their text.
#pragma once

#include "platform/mfc/menu.h"
#include "platform/win/icon.h"

class CIconMenu : public CMenu {
 public:
  using CMenu::InsertMenu;
  // A command item at the position (MF_BYPOSITION) with the text and, when given, the icon.
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id, const wchar_t* text, HICON icon);
};
