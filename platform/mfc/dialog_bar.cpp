// The dialog bar's window, its template's controls, and their commands and update pass.
#include "platform/mfc/dialog_bar.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/tglbtn.h>

#include "platform/mfc/control_factory.h"
#include "platform/mfc/dialog_font.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/dialog_units.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/wxui/wx_text.h"

VZ_IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

namespace {

// The registered template of the id (the program's first, then the libraries'), its controls in
// the bar at their dialog-unit places; the bar is as high as the template.
BOOL BuildRegisteredTemplate(CWnd& bar, UINT templateId, CSize& size) {
  const DialogTemplate* dialog = FindDialogResource(templateId);
  if (!dialog) return FALSE;
  const DialogBaseUnits units = BaseUnitsOfFont(dialog->fontPoints);
  const wxFont font = mfc_detail::TemplateFont(*dialog);
  bar.GetWx()->SetFont(font);
  for (const DialogItemTemplate& item : dialog->items) {
    const CRect place = DialogUnitsToPixels(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), units);
    if (!CreateTemplateControl(bar.GetWx(), item, place, font)) return FALSE;
  }
  size = CSize(DialogUnitsToPixelsX(dialog->cx, units), DialogUnitsToPixelsY(dialog->cy, units));
  return TRUE;
}

CDialogBar::TemplateBuilder g_builder = &BuildRegisteredTemplate;

// The update question for one control of the bar: the answers enable, check and label the control.
class ControlCmdUI : public CCmdUI {
 public:
  ControlCmdUI(CDialogBar* bar, wxWindow* control) : m_control(control) { m_pOther = bar; }
  void Enable(BOOL on) override {
    m_bEnableChanged = TRUE;
    m_control->Enable(on != FALSE);
  }
  void SetCheck(int check) override {
    if (auto* box = dynamic_cast<wxCheckBox*>(m_control)) box->SetValue(check != 0);
    if (auto* toggle = dynamic_cast<wxToggleButton*>(m_control)) toggle->SetValue(check != 0);
  }
  void SetText(const wchar_t* text) override { m_control->SetLabel(wxui::ToWx(text ? text : L"")); }

 private:
  wxWindow* m_control;
};

}  // namespace

void CDialogBar::SetTemplateBuilder(TemplateBuilder builder) { g_builder = builder ? builder : &BuildRegisteredTemplate; }

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id) {
  if (!parent || !parent->m_hWnd || m_hWnd || !g_builder) return FALSE;
  auto* panel = new wxPanel(parent->GetWx(), WxId(id));
  m_dwBarStyle = style & (CBRS_TOP | CBRS_BOTTOM);
  if (!m_dwBarStyle) m_dwBarStyle = CBRS_TOP;
  Attach(HandleOf(panel));
  BindEvents(true);  // the template's controls report to the bar, which hands their commands to the frame
  if (!g_builder(*this, templateId, m_sizeDefault)) {
    DestroyWindow();
    return FALSE;
  }
  panel->Show((style & WS_VISIBLE) != 0);
  JoinFrame(parent);
  if (m_pFrame) m_pFrame->RecalcLayout();
  return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL, BOOL) { return m_sizeDefault; }

void CDialogBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  if (!m_hWnd || !target) return;
  for (wxWindow* child : GetWx()->GetChildren()) {
    const UINT id = IdOfWx(child->GetId());
    // Static texts carry no command.
    if (child->GetId() == wxID_ANY || child->GetId() == wxID_STATIC || id == 0xFFFF) continue;
    ControlCmdUI state(this, child);
    state.m_nID = id;
    state.DoUpdate(target, disableIfNoHandler);
  }
}

// A bar's buttons are the frame's commands, as a toolbar's are.
BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!m_pFrame) return CControlBar::OnCommand(wParam, lParam);
  m_pFrame->SendMessage(WM_COMMAND, wParam, lParam);
  return TRUE;
}

BOOL CDialogBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!m_pFrame) return CControlBar::OnNotify(wParam, lParam, result);
  *result = m_pFrame->SendMessage(WM_NOTIFY, wParam, lParam);
  return TRUE;
}
