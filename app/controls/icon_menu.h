// CIconMenu: a popup menu whose items show a 16 x 16 icon beside their text, and whose highlighted
// item's prompt (the text after its first line feed) goes to the main window's message text.
#pragma once

#include <vector>

#include "platform/mfc/menu.h"
#include "platform/win/cstring.h"
#include "platform/win/icon.h"

class CIconMenu : public CMenu {
 public:
  using CMenu::InsertMenu;
  // Appends the text and icon (not owned; may be null) to the items and inserts a command item showing
  // the text before its first line feed with the icon, at the position (MF_BYPOSITION).
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id, const wchar_t* text, HICON icon);

 private:
  struct Item {
    CString text;
    HICON icon;
    UINT_PTR id;
  };
  // The prompt of the latest item with the command; empty for none.
  CString PromptOf(UINT_PTR id) const;
  void ListenForHighlights();

  std::vector<Item> m_items;
};
