// CUGLstBoxEx: the list window a drop-list cell drops: it holds the mouse while it has the focus, and a
// button-up or Return chooses the selected entry for the grid's current cell.
#pragma once

#include "platform/mfc/list_box.h"

class CUGCtrl;

class CUGLstBoxEx : public CListBox {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Told when the list gains (true) or loses the focus.
  using FocusCallback = void (*)(CUGLstBoxEx* list, bool gained, void* user);

  // The selected entry for the grid's current cell: a command item's command posted to the main
  // window's active view, else the text written to the cell when the grid allows it (code 101).
  void Choose();
  // The mouse let go, the selection cleared, the window hidden and the cell area repainted.
  void Close();

  CUGCtrl* m_ctrl = nullptr;
  bool m_bActive = false;
  bool m_bChosen = false;
  int m_cellType = -1;
  FocusCallback m_focusCallback = nullptr;
  void* m_focusUser = nullptr;

 private:
  LRESULT OnSetFocus(WPARAM, LPARAM);
  LRESULT OnKillFocus(WPARAM, LPARAM);
  void OnLButtonUp(UINT flags, CPoint point);
  LRESULT OnKeyDown(WPARAM key, LPARAM);
};

// The code a drop list reports to its grid when an entry is chosen; the entry's text is the parameter.
inline constexpr long kUGDropListChosen = 101;
