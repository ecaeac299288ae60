// CPropertyPage: a child dialog shown as one page of a property sheet, told when it becomes the active
// page and when it stops being it, and when the sheet ends or a wizard moves on.
#pragma once

#include "platform/mfc/dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
  VZ_DECLARE_DYNAMIC(CPropertyPage)

 public:
  CPropertyPage() = default;
  // The caption is the string of captionId, else the template's caption.
  explicit CPropertyPage(UINT templateId, UINT captionId = 0) : CDialog(templateId), m_nIDCaption(captionId) {}

  // Shown as the active page; FALSE keeps it from being shown. After the first time the base fills the
  // controls again (UpdateData with FALSE).
  virtual BOOL OnSetActive();
  // Leaving the page: the base reads and checks the controls; FALSE keeps the page active.
  virtual BOOL OnKillActive();
  // The sheet ends with OK (every page whose window exists) or is cancelled.
  void OnOK() override {}
  void OnCancel() override {}
  // Asked before Cancel ends the sheet; FALSE keeps it open.
  virtual BOOL OnQueryCancel() { return TRUE; }
  // Wizard buttons: 0 goes on to the next (previous) page, -1 stays, any other answer is the template id
  // of the page to go to. Finish: FALSE keeps the wizard open.
  virtual LRESULT OnWizardBack() { return 0; }
  virtual LRESULT OnWizardNext() { return 0; }
  virtual BOOL OnWizardFinish() { return TRUE; }

  CString GetCaption() const;
  CPropertySheet* GetSheet() const { return m_pSheet; }

 private:
  friend class CPropertySheet;
  BOOL CreatePage(wxWindow* parent) {
    m_bFirstSetActive = true;
    return CreateChild(parent);
  }

  UINT m_nIDCaption = 0;
  CPropertySheet* m_pSheet = nullptr;
  bool m_bFirstSetActive = true;
};
