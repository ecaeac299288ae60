// CDialog: making the window and its controls from the template, the modal wait and the dialog's
// own messages.
#include "platform/mfc/dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/textentry.h>

#include "platform/mfc/control_factory.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dialog_font.h"
#include "platform/mfc/dialog_keys.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/erase_message.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/unattended_modal.h"
#include "platform/mfc/wnd_private.h"
#include "platform/mfc/win_app.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

// Turns a dialog template into a live window and runs it. DoModal and Create both go through
// CreateFromTemplate, which makes the window, attaches it, adds the controls and then sends
// WM_INITDIALOG, so OnInitDialog finds the controls in place. For a modal dialog, EndDialog stores
// the result and ends m_loop, after which DoModal destroys the window and returns the result; a
// modeless one is only hidden. UpdateData moves values through DoDataExchange, and a failed check
// comes back to it as an exception.
VZ_IMPLEMENT_DYNAMIC(CDialog, CWnd)

const CMessageMap* CDialog::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDOK, &CDialog::OnOK),
                                   msgmap::Command(IDCANCEL, &CDialog::OnCancel),
                                   msgmap::Message(WM_INITDIALOG, &CDialog::OnInitDialogMessage),
                                   msgmap::Message(DM_GETDEFID, &CDialog::OnGetDefId),
                                   msgmap::Message(DM_SETDEFID, &CDialog::OnSetDefId),
                                   msgmap::Close(&CDialog::OnClose),
                               }};
  return &map;
}

namespace {

// The button kind is a number in the low bits of the style, not a set of flags, so it is masked
// out and compared whole.
bool IsRadio(const DialogItemTemplate& item) {
  const DWORD type = item.style & BS_TYPEMASK;
  return text::EqualsNoCase(item.className, kButtonClass) && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// A template without a caption is a bare pop-up: no title bar and no frame but the border it asks for.
long TopLevelStyle(DWORD style) {
  const long frame = (style & WS_CAPTION) ? wxDEFAULT_DIALOG_STYLE : (style & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE;
  return frame | ((style & WS_THICKFRAME) ? wxRESIZE_BORDER : 0);
}

// The toolkit tells a dialog of its activation as it tells a frame; the other window is not known here.
void BindActivation(wxWindow* window) {
  window->Bind(wxEVT_ACTIVATE, [window](wxActivateEvent& e) {
    // The CWnd is looked up at each event, so an activation that comes when none is attached to
    // the window is passed over.
    if (CWnd* wnd = CWnd::FromHandlePermanent(HandleOf(window)))
      wnd->SendMessage(WM_ACTIVATE, e.GetActive() ? WA_ACTIVE : WA_INACTIVE);
    e.Skip();
  });
}

}  // namespace

BOOL CDialog::CreateControls(const DialogTemplate& dialog) {
  const wxFont font = mfc_detail::TemplateFont(dialog);
  GetWx()->SetFont(font);
  bool afterRadio = false;
  // Each item is copied because WS_GROUP may be added to it; the shared template stays as it was
  // for the next dialog made from it.
  for (DialogItemTemplate item : dialog.items) {
    // A run of radio buttons is one group; the control after something else starts a new one.
    if (IsRadio(item) && !afterRadio) item.style |= WS_GROUP;
    afterRadio = IsRadio(item);
    const CRect place = DialogUnitsToPixels(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), m_baseUnits);
    wxWindow* control = CreateTemplateControl(GetWx(), item, place, font);
    if (!control) return FALSE;
    mfc_detail::AskControlColours(control);
    // An item given as 0 by 0 takes the size its control asks for; one with a single side of 0
    // keeps the size from the template.
    if (item.cx == 0 && item.cy == 0) control->SetSize(control->GetBestSize());
    const bool isDefault = text::EqualsNoCase(item.className, kButtonClass) && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (isDefault) {
      // When a template has several default buttons, the last one wins.
      m_nDefId = static_cast<UINT>(item.id);
      if (auto* button = dynamic_cast<wxButton*>(control)) button->SetDefault();
    }
  }
  return TRUE;
}

BOOL CDialog::CreateFromTemplate(wxWindow* parent, bool modal, bool child) {
  const DialogTemplate* dialog = FindDialogResource(m_hResourceModule, m_nIDTemplate);
  if (!dialog || (child && !parent)) return FALSE;
  m_bModal = modal;
  m_baseUnits = BaseUnitsOfFont(dialog->fontPoints);
  const wxSize client(DialogUnitsToPixelsX(dialog->cx, m_baseUnits), DialogUnitsToPixelsY(dialog->cy, m_baseUnits));
  wxWindow* window = nullptr;
  if (child) {
    const wxPoint at(DialogUnitsToPixelsX(dialog->x, m_baseUnits), DialogUnitsToPixelsY(dialog->y, m_baseUnits));
    window = new wxPanel(parent, wxID_ANY, at, client, wxTAB_TRAVERSAL);
    window->Hide();
    // A child dialog shows no caption but keeps it as its text, which a page's tab reads.
    window->SetLabel(wxString::FromUTF8(text::ToUtf8(dialog->caption)));
  } else {
    window = new wxDialog(parent ? wxGetTopLevelParent(parent) : nullptr, wxID_ANY,
                          wxString::FromUTF8(text::ToUtf8(dialog->caption)), wxDefaultPosition, wxDefaultSize,
                          TopLevelStyle(dialog->style));
    BindActivation(window);
  }
  // The template's size is that of the client area, so it is set once the window exists and the
  // frame comes on top of it.
  window->SetClientSize(client);
  m_dwStyle = dialog->style;
  Attach(HandleOf(window));
  BindEvents(true);
  // A page can paint its own background.
  mfc_detail::BindEraseMessage(window);
  if (!CreateControls(*dialog)) {
    DestroyWindow();
    return FALSE;
  }
  if (!child) {
    mfc_detail::BindDialogKeys(*this);
    window->CentreOnParent();
  }
  // A nonzero answer asks for the focus to go to the first tab stop; OnInitDialog returns FALSE
  // when it has set the focus itself.
  if (SendMessage(WM_INITDIALOG) != FALSE) {
    if (CWnd* first = GetNextDlgTabItem(nullptr)) first->SetFocus();
  }
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  // The result and the loop are reset before the window is made, because OnInitDialog may already
  // call EndDialog: the loop then counts as ended, the dialog is never shown, and the result given
  // there is returned.
  m_nModalResult = -1;
  m_loop.Reset();
  if (!CreateFromTemplate(parent ? parent->GetWx() : nullptr, true, false)) return -1;
  if (!m_loop.Ended() && mfc_detail::RunsWithoutUser()) {
    mfc_detail::AnswerWithoutUser(*this, m_loop, [this](int result) { EndDialog(result); }, m_nModalResult);
  } else if (!m_loop.Ended()) {
    GetWx()->Show();
    m_loop.Run(GetWx());
  }
  // The window and every page in it are destroyed (WM_DESTROY reaching each) before the result returns.
  if (m_hWnd) DestroyWindow();
  return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  if (parent) m_pParentWnd = parent;
  const DialogTemplate* dialog = FindDialogResource(m_hResourceModule, templateId);
  const bool child = dialog && (dialog->style & WS_CHILD);
  if (!CreateFromTemplate(m_pParentWnd ? m_pParentWnd->GetWx() : nullptr, false, child)) return FALSE;
  if (m_dwStyle & WS_VISIBLE) GetWx()->Show();
  return TRUE;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (m_bModal) {
    m_loop.End();
    return;
  }
  ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  // Fail throws out of DoDataExchange, so the fields after the failing one are not visited;
  // members already stored keep their new values, as nothing is rolled back.
  try {
    DoDataExchange(&exchange);
  } catch (const CDataExchange::Failure&) {
    return FALSE;
  }
  return TRUE;
}

// Zero means no default button, so a caller tests the high word before using the id in the low
// one.
DWORD CDialog::GetDefID() const { return m_nDefId ? MAKELPARAM(static_cast<int>(m_nDefId), DC_HASDEFID) : 0; }

void CDialog::SetDefID(UINT id) {
  // The id is kept even when no such control exists or it is no button, and GetDefID then still
  // answers it.
  m_nDefId = id;
  if (CWnd* control = GetDlgItem(static_cast<int>(id))) {
    if (auto* button = dynamic_cast<wxButton*>(control->GetWx())) button->SetDefault();
  }
}

void CDialog::NextDlgCtrl() const {
  if (CWnd* next = GetNextDlgTabItem(nullptr, FALSE)) next->SetFocus();
}

void CDialog::PrevDlgCtrl() const {
  if (CWnd* previous = GetNextDlgTabItem(nullptr, TRUE)) previous->SetFocus();
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (!control || !control->m_hWnd) return;
  control->SetFocus();
  // The range 0 to -1 selects the whole text, so typing replaces it; other kinds of control only
  // get the focus.
  if (control->GetWx() && dynamic_cast<wxTextEntry*>(control->GetWx())) control->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::MapDialogRect(LPRECT rect) const {
  if (rect) *rect = DialogUnitsToPixels(*rect, m_baseUnits);
}

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) { return OnInitDialog(); }
LRESULT CDialog::OnGetDefId(WPARAM, LPARAM) { return static_cast<LRESULT>(GetDefID()); }
LRESULT CDialog::OnSetDefId(WPARAM wParam, LPARAM) {
  SetDefID(static_cast<UINT>(wParam));
  return TRUE;
}

// Closing the window is the Cancel button's click, as the dialog's own Escape is.
void CDialog::OnClose() {
  MSG escape{m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0};
  IsDialogMessage(&escape);
}
