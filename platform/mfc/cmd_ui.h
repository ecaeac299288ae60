// CCmdUI: the question to the command handlers whether an item is enabled, checked and what it says,
// asked for menu items and toolbar buttons alike; a command without a handler is disabled.
#pragma once

#include "platform/mfc/cmd_target.h"
#include "platform/win/cstring.h"

class CMenu;
class CWnd;

class CCmdUI {
 public:
  virtual ~CCmdUI() = default;

  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;  // set when the item is a menu item
  CWnd* m_pOther = nullptr;  // set when the item belongs to a bar (toolbar, status bar, dialog bar)
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;

  virtual void Enable(BOOL on = TRUE);
  // 0 clear, 1 checked, 2 indeterminate (a bar button shows it pressed).
  virtual void SetCheck(int check = 1);
  virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
  virtual void SetText(const wchar_t* text);
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks the target's routing; when nobody answers and disableIfNoHandler is set, the item is enabled
  // exactly when some target handles the command. TRUE when a handler answered.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};

// Updates every command item of the menu (and its submenus) through the window's routing.
void UpdateMenuItems(CMenu& menu, CWnd& target);
