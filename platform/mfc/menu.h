// CMenu: a menu built from a menu table or item by item, its items' states, and context menus that
// answer the chosen command.
#pragma once

#include <memory>
#include <vector>

#include "platform/win/cstring.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/rect.h"

class wxMenu;
class wxMenuBar;
class wxMenuItem;
class CWnd;

inline constexpr UINT MF_STRING = 0x0, MF_GRAYED = 0x1, MF_DISABLED = 0x2, MF_ENABLED = 0x0, MF_CHECKED = 0x8,
                      MF_UNCHECKED = 0x0, MF_POPUP = 0x10, MF_SEPARATOR = 0x800, MF_BYCOMMAND = 0x0,
                      MF_BYPOSITION = 0x400;
inline constexpr UINT TPM_LEFTALIGN = 0x0, TPM_RIGHTBUTTON = 0x2, TPM_NONOTIFY = 0x80, TPM_RETURNCMD = 0x100;

class CMenu {
 public:
  CMenu();
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // The menu of the registered table: a bar-like menu whose items are the table's popups.
  BOOL LoadMenu(UINT id);
  BOOL CreatePopupMenu();
  BOOL DestroyMenu();
  BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, const wchar_t* text = nullptr);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id, const wchar_t* text);
  BOOL DeleteMenu(UINT position, UINT flags);
  // Items by command id (a submenu's too) or, with MF_BYPOSITION, by position.
  // MF_GRAYED or MF_ENABLED; answers the previous state, -1 when there is no such item.
  UINT EnableMenuItem(UINT id, UINT flags);
  UINT CheckMenuItem(UINT id, UINT flags);
  UINT GetMenuState(UINT id, UINT flags) const;
  BOOL SetMenuItemText(UINT id, const wchar_t* text);
  CString GetMenuString(UINT id) const;
  int GetMenuItemCount() const;
  // The command id at a position: 0 for a separator, -1 for a popup.
  UINT GetMenuItemID(int position) const;
  CMenu* GetSubMenu(int position);
  // The position of the item with the command id in this menu itself; -1 when it has none.
  int GetMenuItemPosition(UINT id) const;
  // Turns the item at the position into a submenu with the command id, holding the popup's menu (taken
  // over from the popup), or, without a popup, into the plain command id; a submenu it held is destroyed.
  // Its text, enabled state and check mark stay (a submenu shows no check mark on this toolkit).
  BOOL SetItemPopup(UINT position, UINT id, CMenu* popup);

  // Shows the menu at the screen point over the window. With TPM_RETURNCMD the chosen command is answered
  // (0 when the menu was closed without a choice); else it is sent to the window as WM_COMMAND.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* window, LPCRECT = nullptr);

  // While the menu is shown as a popup: the screen rectangle of the item at the position (the whole
  // menu's width). FALSE while it is not shown or for a position outside it.
  BOOL GetMenuItemRect(int position, CRect& rect) const;
  // Ends the wait of the popup menu being shown, as Escape does; nothing when none is shown.
  static void EndMenu();

  wxMenu* GetWx() const { return m_menu; }
  // Takes a menu over (not owned) such as one of a frame's menu bar.
  void Attach(wxMenu* menu, bool owned);
  // Stands for a frame's menu bar (not owned): its popups are its items, by position.
  void AttachBar(wxMenuBar* bar);

 private:
  // The item by command id (a submenu's too) or, with MF_BYPOSITION, at a position of this menu.
  wxMenuItem* ItemOf(UINT idOrPosition, UINT flags) const;

  wxMenu* m_menu = nullptr;
  wxMenuBar* m_bar = nullptr;
  bool m_bOwned = false;
  std::vector<std::unique_ptr<CMenu>> m_subMenus;
};

// Fills a wxWidgets menu from a table; used for menu bars and popups alike.
void AppendMenuItems(wxMenu* menu, const struct MenuItemTemplate& item);
