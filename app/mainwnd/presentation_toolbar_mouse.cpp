// CPresentationToolBar's mouse: pressing and releasing its buttons, their actions, the menu's commands
// and the hot button under the pointer.
#include "app/mainwnd/presentation_toolbar.h"

#include "platform/mfc/win_app.h"

int CPresentationToolBar::ButtonAt(CPoint point, bool enabledOnly) const {
  for (size_t i = 0; i < m_buttons.size(); ++i)
    if ((!enabledOnly || m_buttons[i]->enabled) && m_buttons[i]->rect.PtInRect(point)) return static_cast<int>(i);
  return -1;
}

void CPresentationToolBar::OnLButtonDown(UINT, CPoint point) {
  m_nHotButton = -1;
  m_nPressedButton = ButtonAt(point, true);
  if (m_nPressedButton >= 0) m_buttons[static_cast<size_t>(m_nPressedButton)]->state = 2;
  InvalidateInView(FALSE);
}

void CPresentationToolBar::OnLButtonUp(UINT, CPoint point) {
  if (m_nPressedButton < 0) return;
  const int index = m_nPressedButton;
  Button& button = *m_buttons[static_cast<size_t>(index)];
  m_nPressedButton = -1;
  const bool run = button.rect.PtInRect(point) && button.enabled;
  button.state = run ? 1 : 0;
  // The view shows the button's new state, which a release that runs nothing would otherwise leave.
  InvalidateInView(FALSE);
  if (run) RunButton(index);
}

void CPresentationToolBar::RunButton(int index) {
  static constexpr UINT kButtonCommands[kButtonCount] = {0, kZoomIn, kZoomOut, kStepBack, kStepForward};
  if (index == 0) RunMenu();
  else SendToView(kButtonCommands[index]);
}

void CPresentationToolBar::RunMenu() {
  if (!m_pView) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  // The view owns the menu on screen for the toolbar, which has no window of its own; asking the view's
  // command states would grey the toolbar's own commands, so the menu keeps the states it was built with.
  const UINT command = static_cast<UINT>(
      m_menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, cursor.x, cursor.y, m_pView));
  RunMenuCommand(command);
}

void CPresentationToolBar::RunMenuCommand(UINT command) {
  if (command == kAutoHideToolbar) {
    m_bAutoHide = !m_bAutoHide;
    BuildMenus();
  } else if (command == kHideScrollbars) {
    m_bHideScrollBarsCheck = !m_bHideScrollBarsCheck;
    BuildMenus();
    SendToView(kHideScrollbars);
  } else if (command == kEndPresentation || command == kEndPresentationOther) {
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, command, reinterpret_cast<LPARAM>(this));
  } else if (command >= kFirstChart && command <= kLastChart) {
    const int chart = static_cast<int>(command - kFirstChart);
    if (chart == m_nCurrentChart) return;
    m_nCurrentChart = chart;
    SendToView(kChartChosen);
    BuildMenus();
  } else {
    SendToView(command);
  }
}

void CPresentationToolBar::SendToView(UINT command) {
  if (m_pView) m_pView->SendMessage(WM_COMMAND, command, reinterpret_cast<LPARAM>(this));
}

void CPresentationToolBar::OnMouseMove(UINT, CPoint point) {
  if (m_bJustShown) {
    SetCursor(m_hArrowCursor);
    if (m_pView) m_pView->PostMessage(WM_LBUTTONUP, 0, 0);
    m_bJustShown = false;
  }
  if (m_pView) m_pView->KillTimer(kCursorHideTimer);
  m_bShown = true;
  const int before = m_nHotButton;
  if (m_nHotButton >= 0) m_buttons[static_cast<size_t>(m_nHotButton)]->state = 0;
  m_nHotButton = -1;
  const int hot = ButtonAt(point, false);
  if (hot >= 0 && hot != m_nPressedButton) {
    ClearButtonStates();
    m_buttons[static_cast<size_t>(hot)]->state = 1;
    m_nHotButton = hot;
  }
  if (m_nHotButton != before) InvalidateInView(FALSE);
}
