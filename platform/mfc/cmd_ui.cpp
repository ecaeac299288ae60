// CCmdUI for menu items, and the update pass over a whole menu.
#include "platform/mfc/cmd_ui.h"

#include <vector>

#include <wx/menu.h>

#include "platform/mfc/menu.h"
#include "platform/mfc/wnd.h"

void CCmdUI::Enable(BOOL on) {
  m_bEnableChanged = TRUE;
  if (m_pMenu) m_pMenu->EnableMenuItem(m_nID, on ? MF_ENABLED : MF_GRAYED);
}

void CCmdUI::SetCheck(int check) {
  if (m_pMenu) m_pMenu->CheckMenuItem(m_nID, check ? MF_CHECKED : MF_UNCHECKED);
}

void CCmdUI::SetText(const wchar_t* text) {
  if (m_pMenu) m_pMenu->SetMenuItemText(m_nID, text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!target) return FALSE;
  m_bEnableChanged = FALSE;
  m_bContinueRouting = FALSE;
  const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
  if (!handled && disableIfNoHandler && !m_bEnableChanged) {
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, true));
  }
  return handled;
}

namespace {

void CollectCommands(wxMenu* menu, std::vector<UINT>& commands) {
  for (wxMenuItem* item : menu->GetMenuItems()) {
    if (item->IsSubMenu()) {
      CollectCommands(item->GetSubMenu(), commands);
    } else if (!item->IsSeparator()) {
      commands.push_back(IdOfWx(item->GetId()));
    }
  }
}

}  // namespace

// The commands are taken first: an update handler may add or remove items of the menu it updates.
void UpdateMenuItems(CMenu& menu, CWnd& target) {
  if (!menu.GetWx()) return;
  std::vector<UINT> commands;
  CollectCommands(menu.GetWx(), commands);
  for (UINT command : commands) {
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nID = command;
    state.DoUpdate(&target, TRUE);
  }
}
