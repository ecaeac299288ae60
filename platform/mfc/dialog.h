// CDialog: a dialog made from its template, modal (DoModal waits with the interface alive and destroys
// the window, and every page in it, before it returns) or modeless, with data exchange, the default and
// cancel buttons and dialog units.
#pragma once

#include "platform/mfc/dialog_units.h"
#include "platform/mfc/modal_loop.h"
#include "platform/mfc/wnd.h"

class CDataExchange;
struct DialogTemplate;

class CDialog : public CWnd {
  VZ_DECLARE_DYNAMIC(CDialog)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

  // The end result (IDOK, IDCANCEL or what EndDialog was given); -1 when the template is missing or a
  // control of it cannot be made.
  virtual INT_PTR DoModal();
  // A modeless dialog, or a child dialog (a template with WS_CHILD) inside parent; visible when the
  // template says WS_VISIBLE.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  using CWnd::Create;
  // Modal: ends the wait with the result. Modeless: hides the window, which its owner destroys.
  void EndDialog(int result);

  // After the controls exist and before the dialog shows: the base fills the controls (UpdateData
  // with FALSE). TRUE gives the focus to the first tab stop.
  virtual BOOL OnInitDialog();
  // OK reads and checks the controls and ends with IDOK when they pass; Cancel ends with IDCANCEL.
  virtual void OnOK();
  virtual void OnCancel();

  // Exchanges the members with the controls: TRUE reads and validates (FALSE when a check failed; its
  // message was shown and the focus is back on the field), FALSE fills the controls.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // The default push button, answered as DM_GETDEFID does (DC_HASDEFID in the high word).
  DWORD GetDefID() const;
  void SetDefID(UINT id);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);

  // Dialog units of this dialog's template font to pixels.
  void MapDialogRect(LPRECT rect) const;
  DialogBaseUnits GetBaseUnits() const { return m_baseUnits; }

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
  // The module whose templates are searched first: a library's dialog sets its own; null is the program.
  HINSTANCE m_hResourceModule = nullptr;

 protected:
  virtual void DoDataExchange(CDataExchange* dx) {}
  // The window as a child of parent whatever the template's style says (a property page's).
  BOOL CreateChild(wxWindow* parent) { return CreateFromTemplate(parent, false, true); }

 private:
  BOOL CreateFromTemplate(wxWindow* parent, bool modal, bool child);
  BOOL CreateControls(const DialogTemplate& dialog);
  LRESULT OnInitDialogMessage(WPARAM, LPARAM);
  LRESULT OnGetDefId(WPARAM, LPARAM);
  LRESULT OnSetDefId(WPARAM, LPARAM);
  void OnClose();

  DialogBaseUnits m_baseUnits{};
  UINT m_nDefId = 0;
  bool m_bModal = false;
  INT_PTR m_nModalResult = -1;
  CModalLoop m_loop;
};
