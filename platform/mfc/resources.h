// The resource tables of a deliverable, registered at start-up and found by id: menus, accelerators and
// string tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/win/cstring.h"

// One menu item; an item with a popup list opens a submenu, an item with neither text nor id is a separator.
struct MenuItemTemplate {
  MenuItemTemplate() = default;
  MenuItemTemplate(const wchar_t* itemText, UINT commandId) : text(itemText), id(commandId) {}
  MenuItemTemplate(const wchar_t* itemText, std::vector<MenuItemTemplate> items) : text(itemText), popup(std::move(items)) {}

  const wchar_t* text = nullptr;
  UINT id = 0;
  std::vector<MenuItemTemplate> popup;
};
using MenuTemplate = std::vector<MenuItemTemplate>;

inline constexpr BYTE FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10;
struct AccelTemplate {
  BYTE fVirt;
  WORD key;  // a virtual key (letters and digits as their upper-case characters)
  WORD cmd;
};

void RegisterMenuResource(UINT id, MenuTemplate menu);
const MenuTemplate* FindMenuResource(UINT id);
void RegisterAcceleratorResource(UINT id, std::vector<AccelTemplate> table);
const std::vector<AccelTemplate>* FindAcceleratorResource(UINT id);
// Adds the entries to the deliverable's string table (a later entry with the same id replaces one).
void RegisterStringTable(const std::map<UINT, std::wstring>& strings);

// The string of the id; false (and the text emptied) when the table has none.
BOOL LoadStringResource(CString& text, UINT id);
CString LoadStringResource(UINT id);
