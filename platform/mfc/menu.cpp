// CMenu over wxMenu; every command item can carry a check mark, as the system's menus expect.
#include "platform/mfc/menu.h"

#include <algorithm>
#include <memory>

#include <wx/menu.h>
#include <wx/window.h>

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/menu_private.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/wnd.h"
#include "platform/text/encoding.h"

namespace {

// Null text gives an empty label. L"Open\tCtrl+O" becomes "Open Ctrl+O", so a text read back
// through GetMenuString holds the space, not the tab.
wxString Label(const wchar_t* text) {
  // Tab separates the accelerator text, which wxWidgets would otherwise take for a real accelerator.
  std::wstring label = text ? text : L"";
  for (wchar_t& c : label) {
    if (c == L'\t') c = L' ';
  }
  return wxString::FromUTF8(text::ToUtf8(label));
}

// The check kind is fixed here, even for commands that are never marked, because CheckMenuItem
// refuses an item that is not checkable.
void AppendCommand(wxMenu* menu, UINT id, const wchar_t* text) {
  menu->Append(WxId(id), Label(text), wxString(), wxITEM_CHECK);
}

// A top-level copy of the menu with its items' texts, ids, kinds, states and submenus. The toolkit
// shows only top-level menus, and it toggles the mark of a check item chosen: chosen in the copy, the
// program's menu keeps the marks the program set.
wxMenu* CopyOfMenu(const wxMenu& menu) {
  auto* copy = new wxMenu;
  for (const wxMenuItem* item : menu.GetMenuItems()) {
    wxMenuItem* added = nullptr;
    if (item->IsSeparator()) {
      copy->AppendSeparator();
      continue;
    }
    if (item->IsSubMenu()) {
      // The recursion copies each nested menu as well. The copy owns them, so deleting the top one
      // frees the whole tree.
      added = copy->AppendSubMenu(CopyOfMenu(*item->GetSubMenu()), item->GetItemLabel());
    } else {
      added = copy->Append(item->GetId(), item->GetItemLabel(), wxString(), item->GetKind());
      // Only checkable items may be asked for a mark or given one; the toolkit asserts on the
      // others.
      if (item->IsCheckable()) added->Check(item->IsChecked());
    }
    added->Enable(item->IsEnabled());
  }
  return copy;
}

}  // namespace

void AppendMenuItems(wxMenu* menu, const MenuItemTemplate& item) {
  // A non-empty popup list decides first, so such an entry's id is not used. An entry with an
  // empty list is a separator or a command.
  if (!item.popup.empty()) {
    auto* sub = new wxMenu;
    for (const MenuItemTemplate& child : item.popup) AppendMenuItems(sub, child);
    menu->AppendSubMenu(sub, Label(item.text));
    return;
  }
  // Both must be missing for a separator: an entry with an id but no text becomes a command with
  // an empty label.
  if (!item.text && !item.id) {
    menu->AppendSeparator();
    return;
  }
  AppendCommand(menu, item.id, item.text);
}

CMenu::CMenu() = default;
CMenu::~CMenu() { DestroyMenu(); }

// The menu held before is given up first, and deleted if owned, so the menu passed in must not be
// the one already owned here.
void CMenu::Attach(wxMenu* menu, bool owned) {
  DestroyMenu();
  m_menu = menu;
  m_bOwned = owned;
}

// With a bar attached m_menu stays null, so only GetMenuItemCount and GetSubMenu have something to
// answer; the methods that work on m_menu report failure.
void CMenu::AttachBar(wxMenuBar* bar) {
  DestroyMenu();
  m_bar = bar;
}

BOOL CMenu::LoadMenu(UINT id) {
  const MenuTemplate* table = FindMenuResource(id);
  // An unknown id leaves the present menu as it was, since Attach replaces it only once the new
  // one is complete.
  if (!table) return FALSE;
  auto* menu = new wxMenu;
  for (const MenuItemTemplate& item : *table) AppendMenuItems(menu, item);
  Attach(menu, true);
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
  Attach(new wxMenu, true);
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  // The wrappers point into m_menu, so they go before it. They own nothing, and their own
  // destructors delete no menu.
  m_subMenus.clear();
  if (m_bOwned) delete m_menu;
  // Clearing the fields makes a second call harmless, such as the destructor's after an explicit
  // DestroyMenu.
  m_menu = nullptr;
  m_bar = nullptr;
  m_bOwned = false;
  return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, const wchar_t* text) {
  if (!m_menu) return FALSE;
  if (flags & MF_SEPARATOR) {
    m_menu->AppendSeparator();
    return TRUE;
  }
  if (flags & MF_POPUP) {
    // With MF_POPUP the id parameter carries a CMenu pointer, not a command id.
    auto* popup = reinterpret_cast<CMenu*>(idOrPopup);
    if (!popup || !popup->m_menu) return FALSE;
    // The new parent owns the submenu from now on.
    m_menu->AppendSubMenu(popup->m_menu, Label(text));
    // The popup still points at its menu and can go on filling it, but no longer deletes it. It
    // must not be used once the parent's menu is gone.
    popup->m_bOwned = false;
    return TRUE;
  }
  AppendCommand(m_menu, static_cast<UINT>(idOrPopup), text);
  if (flags & MF_GRAYED) m_menu->Enable(WxId(static_cast<UINT>(idOrPopup)), false);
  if (flags & MF_CHECKED) m_menu->Check(WxId(static_cast<UINT>(idOrPopup)), true);
  return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const wchar_t* text) {
  if (!m_menu) return FALSE;
  // The position parameter is an index with MF_BYPOSITION and a command id otherwise; in the
  // second case FindChildItem overwrites this value with the index found.
  size_t at = position;
  // By command: before the item with that id in this menu.
  if (!(flags & MF_BYPOSITION) && !m_menu->FindChildItem(WxId(position), &at)) return FALSE;
  // A position past the end appends: 0xFFFFFFFF in a menu of four items becomes 4.
  if (at > m_menu->GetMenuItemCount()) at = m_menu->GetMenuItemCount();
  if (flags & MF_SEPARATOR) {
    m_menu->InsertSeparator(at);
    return TRUE;
  }
  m_menu->Insert(at, WxId(static_cast<UINT>(id)), Label(text), wxString(), wxITEM_CHECK);
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
  if (!m_menu) return FALSE;
  if (flags & MF_BYPOSITION) {
    if (position >= m_menu->GetMenuItemCount()) return FALSE;
    m_menu->Destroy(m_menu->FindItemByPosition(position));
    return TRUE;
  }
  wxMenuItem* item = m_menu->FindItem(WxId(position));
  if (!item) return FALSE;
  // FindItem also searches submenus, and an item can be destroyed only by the menu that holds it,
  // which may not be m_menu.
  item->GetMenu()->Destroy(item);
  return TRUE;
}

wxMenuItem* CMenu::ItemOf(UINT idOrPosition, UINT flags) const {
  if (!m_menu) return nullptr;
  if (!(flags & MF_BYPOSITION)) return m_menu->FindItem(WxId(idOrPosition));
  return idOrPosition < m_menu->GetMenuItemCount() ? m_menu->FindItemByPosition(idOrPosition) : nullptr;
}

UINT CMenu::EnableMenuItem(UINT id, UINT flags) {
  wxMenuItem* item = ItemOf(id, flags);
  if (!item) return static_cast<UINT>(-1);
  // The toolkit has a single disabled state, so an item disabled with MF_DISABLED is also reported
  // as MF_GRAYED.
  const UINT previous = item->IsEnabled() ? MF_ENABLED : MF_GRAYED;
  // MF_ENABLED is zero, so enabling means that neither bit is set: 0x400 (MF_BYPOSITION alone)
  // enables, 0x401 disables.
  item->Enable((flags & (MF_GRAYED | MF_DISABLED)) == 0);
  return previous;
}

UINT CMenu::CheckMenuItem(UINT id, UINT flags) {
  wxMenuItem* item = ItemOf(id, flags);
  // Separators and submenu items cannot carry a mark and answer -1 like a missing item.
  if (!item || !item->IsCheckable()) return static_cast<UINT>(-1);
  const UINT previous = item->IsChecked() ? MF_CHECKED : MF_UNCHECKED;
  item->Check((flags & MF_CHECKED) != 0);
  return previous;
}

UINT CMenu::GetMenuState(UINT id, UINT flags) const {
  wxMenuItem* item = ItemOf(id, flags);
  if (!item) return static_cast<UINT>(-1);
  // The bits combine: a disabled, checked item answers 0x9, an enabled, unchecked one 0.
  UINT state = item->IsEnabled() ? 0 : MF_GRAYED;
  if (item->IsCheckable() && item->IsChecked()) state |= MF_CHECKED;
  return state;
}

BOOL CMenu::SetMenuItemText(UINT id, const wchar_t* value) {
  wxMenuItem* item = m_menu ? m_menu->FindItem(WxId(id)) : nullptr;
  if (!item) return FALSE;
  item->SetItemLabel(Label(value));
  return TRUE;
}

CString CMenu::GetMenuString(UINT id) const {
  wxMenuItem* item = m_menu ? m_menu->FindItem(WxId(id)) : nullptr;
  if (!item) return CString();
  return CString(text::FromUtf8(item->GetItemLabel().utf8_string()));
}

int CMenu::GetMenuItemCount() const {
  if (m_bar) return static_cast<int>(m_bar->GetMenuCount());
  // The -1 for no menu also makes GetSubMenu reject every position, so it needs no null check of
  // its own.
  return m_menu ? static_cast<int>(m_menu->GetMenuItemCount()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
  // A position out of range answers 0, the same as a separator.
  if (!m_menu || position < 0 || static_cast<size_t>(position) >= m_menu->GetMenuItemCount()) return 0;
  wxMenuItem* item = m_menu->FindItemByPosition(static_cast<size_t>(position));
  if (item->IsSubMenu()) return static_cast<UINT>(-1);
  if (item->IsSeparator()) return 0;
  return IdOfWx(item->GetId());
}

int CMenu::GetMenuItemPosition(UINT id) const {
  size_t at = 0;
  if (!m_menu || !m_menu->FindChildItem(WxId(id), &at)) return -1;
  return static_cast<int>(at);
}

CMenu* CMenu::GetSubMenu(int position) {
  if (position < 0 || position >= GetMenuItemCount()) return nullptr;
  wxMenu* sub = nullptr;
  if (m_bar) {
    sub = m_bar->GetMenu(static_cast<size_t>(position));
  } else {
    wxMenuItem* item = m_menu->FindItemByPosition(static_cast<size_t>(position));
    if (!item->IsSubMenu()) return nullptr;
    sub = item->GetSubMenu();
  }
  // One wrapper is kept for each submenu, so repeated calls answer the same pointer. This CMenu
  // owns it: callers must not delete it, nor keep it past DestroyMenu or Attach.
  for (auto& known : m_subMenus) {
    if (known->m_menu == sub) return known.get();
  }
  m_subMenus.push_back(std::make_unique<CMenu>());
  m_subMenus.back()->Attach(sub, false);
  return m_subMenus.back().get();
}

BOOL CMenu::SetItemPopup(UINT position, UINT id, CMenu* popup) {
  if (!m_menu || position >= m_menu->GetMenuItemCount() || (popup && !popup->m_menu)) return FALSE;
  wxMenuItem* old = m_menu->FindItemByPosition(position);
  if (old->IsSeparator()) return FALSE;
  // Label and states are read now because Destroy below deletes the item.
  const wxString label = old->GetItemLabel();
  const bool enabled = old->IsEnabled(), checked = old->IsCheckable() && old->IsChecked();
  // The wrappers handed out for the old submenu would name a destroyed menu.
  if (old->IsSubMenu()) {
    std::erase_if(m_subMenus, [&](const std::unique_ptr<CMenu>& sub) { return sub->m_menu == old->GetSubMenu(); });
  }
  m_menu->Destroy(old);
  wxMenuItem* item = nullptr;
  if (popup) {
    // With the old item gone the position is still valid: replacing the last of three items
    // inserts at 2 in a menu of two, which appends.
    item = m_menu->Insert(position, WxId(id), label, popup->m_menu);
    // Unlike in AppendMenu, the popup is left empty, and pointers its GetSubMenu handed out are no
    // longer valid.
    popup->m_menu = nullptr;
    popup->m_bOwned = false;
    popup->m_subMenus.clear();
  } else {
    item = m_menu->Insert(position, WxId(id), label, wxString(), wxITEM_CHECK);
    if (checked) item->Check(true);
  }
  item->Enable(enabled);
  return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* window, LPCRECT) {
  if (!m_menu || !window || !window->GetWx()) return FALSE;
  // A menu tracked without notifications keeps the states it was built with.
  if (!(flags & TPM_NONOTIFY)) UpdateMenuItems(*this, *window);
  // The toolkit places the popup in the window's client coordinates, while callers pass screen
  // ones.
  CPoint client(x, y);
  window->ScreenToClient(&client);
  const std::unique_ptr<wxMenu> shown(CopyOfMenu(*m_menu));
  // Both menus are recorded because GetMenuItemRect recognises the program's menu but measures the
  // copy on screen.
  mfc_detail::SetShownPopupMenu(shown.get(), m_menu);
  const int chosen = window->GetWx()->GetPopupMenuSelectionFromUser(*shown, wxPoint(client.x, client.y));
  // Cleared before the copy is deleted on return, and before the command is sent, so a handler
  // sees no popup as shown.
  mfc_detail::SetShownPopupMenu(nullptr, nullptr);
  const UINT command = chosen == wxID_NONE ? 0 : static_cast<UINT>(chosen);
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(command);
  // The high word 0 marks a plain command: id 57601 is sent as 0xE101. The answer is TRUE even
  // when nothing was chosen.
  if (command) window->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
  return TRUE;
}
