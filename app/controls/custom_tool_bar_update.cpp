// The toolbar base's idle update: each button and each control-carrying separator asks the command
// routing for its state, the carried controls follow their separators, and the controls the bar holds
// ask for theirs.
#include "app/controls/custom_tool_bar.h"

#include <wx/window.h>

#include "platform/mfc/frame_wnd.h"

namespace {

// The update question for a control the bar holds: the answers enable it and set its text.
class CHeldControlCmdUI : public CCmdUI {
 public:
  explicit CHeldControlCmdUI(CWnd& control) { m_pOther = &control; }
  void Enable(BOOL on) override {
    m_bEnableChanged = TRUE;
    m_pOther->EnableWindow(on);
  }
  void SetCheck(int) override {}
  void SetText(const wchar_t* text) override { m_pOther->SetWindowText(text ? text : L""); }
};

}  // namespace

void CToolCmdUI::Enable(BOOL on) {
  m_bEnableChanged = TRUE;
  CToolBarCtrl& ctrl = Bar().GetToolBarCtrl();
  TBBUTTON b{};
  if (!ctrl.GetButton(static_cast<int>(m_nIndex), &b)) return;
  b.fsState = static_cast<BYTE>(on ? b.fsState | TBSTATE_ENABLED : b.fsState & ~(TBSTATE_ENABLED | TBSTATE_PRESSED));
  Bar().RewriteButton(static_cast<int>(m_nIndex), b);
}

void CToolCmdUI::SetCheck(int check) {
  CToolBarCtrl& ctrl = Bar().GetToolBarCtrl();
  TBBUTTON b{};
  if (!ctrl.GetButton(static_cast<int>(m_nIndex), &b)) return;
  b.fsState &= static_cast<BYTE>(~(TBSTATE_CHECKED | TBSTATE_INDETERMINATE));
  if (check == 1) b.fsState |= TBSTATE_CHECKED;
  if (check == 2) b.fsState |= TBSTATE_INDETERMINATE;
  b.fsStyle |= TBSTYLE_CHECK;
  Bar().RewriteButton(static_cast<int>(m_nIndex), b);
}

void CCustomToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  CToolCmdUI state(*this);
  for (int i = 0; i < m_ctrl.GetButtonCount(); ++i) {
    TBBUTTON b{};
    m_ctrl.GetButton(i, &b);
    if (b.fsStyle == TBSTYLE_SEP && b.idCommand <= 0) continue;
    state.m_nID = static_cast<UINT>(b.idCommand);
    state.m_nIndex = static_cast<UINT>(i);
    // The bar's own update handler answers before the frame's routing.
    if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state)) continue;
    state.DoUpdate(target, disableIfNoHandler);
  }
  PlaceCarriedControls();
  UpdateCarriedControls(target, disableIfNoHandler);
}

void CCustomToolBar::UpdateCarriedControls(CFrameWnd* target, BOOL) {
  if (!m_ctrl.GetWx() || !target) return;
  for (wxWindow* child : m_ctrl.GetWx()->GetChildren()) {
    CWnd* control = CWnd::FromHandlePermanent(HandleOf(child));
    const UINT id = control ? static_cast<UINT>(control->GetDlgCtrlID()) : 0;
    if (!id || id == 0xFFFF) continue;
    CHeldControlCmdUI state(*control);
    state.m_nID = id;
    if (m_ctrl.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state)) continue;
    // As a dialog's controls: only a command's handler changes them, none disables them.
    state.DoUpdate(target, FALSE);
  }
}

void CCustomToolBar::PlaceCarriedControls() {
  for (int i = 0; i < m_ctrl.GetButtonCount(); ++i) {
    TBBUTTON b{};
    m_ctrl.GetButton(i, &b);
    if (b.fsStyle != TBSTYLE_SEP || b.idCommand <= 0) continue;
    CWnd* control = m_ctrl.GetDlgItem(b.idCommand);
    if (!control) continue;
    CRect place;
    const bool hidden = (b.fsState & TBSTATE_HIDDEN) != 0 || !m_ctrl.GetItemRect(i, &place);
    if (!hidden) {
      CRect now;
      control->GetWindowRect(&now);
      // At the separator's left edge, centred across the bar.
      const int top = place.top + (place.Height() - now.Height()) / 2;
      control->SetWindowPos(nullptr, place.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    control->EnableWindow((b.fsState & TBSTATE_ENABLED) != 0);
    if (control->IsWindowVisible() == hidden) control->ShowWindow(hidden ? SW_HIDE : SW_SHOWNA);
  }
}
