// The toolbar base's idle update: each button and each control-carrying separator asks the command
// routing for its state, and the carried controls follow their separators.
#include "app/controls/custom_tool_bar.h"

#include "platform/mfc/frame_wnd.h"

namespace {

// The update question for one toolbar entry: enabling, checking and pressing change its record.
class CToolCmdUI : public CCmdUI {
 public:
  CToolCmdUI(CCustomToolBar& bar, CToolBarCtrl& ctrl) : m_ctrl(ctrl) { m_pOther = &bar; }

  void Enable(BOOL on) override {
    m_bEnableChanged = TRUE;
    UINT state = State();
    state = on ? state | TBSTATE_ENABLED : (state & ~(TBSTATE_ENABLED | TBSTATE_PRESSED));
    Write(state, Style());
  }
  void SetCheck(int check) override {
    UINT state = State() & ~(TBSTATE_CHECKED | TBSTATE_INDETERMINATE);
    if (check == 1) state |= TBSTATE_CHECKED;
    if (check == 2) state |= TBSTATE_INDETERMINATE;
    Write(state, static_cast<BYTE>(Style() | TBSTYLE_CHECK));
  }
  void SetText(const wchar_t*) override {}

 private:
  UINT State() const {
    TBBUTTON b{};
    m_ctrl.GetButton(static_cast<int>(m_nIndex), &b);
    return b.fsState;
  }
  BYTE Style() const {
    TBBUTTON b{};
    m_ctrl.GetButton(static_cast<int>(m_nIndex), &b);
    return b.fsStyle;
  }
  // Only a changed record is written, so an idle pass that changes nothing repaints nothing.
  void Write(UINT state, BYTE style) {
    TBBUTTON b{};
    if (!m_ctrl.GetButton(static_cast<int>(m_nIndex), &b)) return;
    if (b.fsState == state && b.fsStyle == style) return;
    b.fsState = static_cast<BYTE>(state);
    b.fsStyle = style;
    m_ctrl.DeleteButton(static_cast<int>(m_nIndex));
    m_ctrl.InsertButton(static_cast<int>(m_nIndex), &b);
  }

  CToolBarCtrl& m_ctrl;
};

}  // namespace

void CCustomToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  CToolCmdUI state(*this, m_ctrl);
  for (int i = 0; i < m_ctrl.GetButtonCount(); ++i) {
    TBBUTTON b{};
    m_ctrl.GetButton(i, &b);
    const bool separator = b.fsStyle == TBSTYLE_SEP;
    if (separator && b.idCommand <= 0) continue;
    state.m_nID = static_cast<UINT>(b.idCommand);
    state.m_nIndex = static_cast<UINT>(i);
    state.DoUpdate(target, disableIfNoHandler);
  }
  PlaceCarriedControls();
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
