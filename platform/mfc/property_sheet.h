// CPropertySheet: pages behind tabs with OK and Cancel, or a wizard with Back, Next (or Finish) and
// Cancel. A page's window is made when it is first shown; all of them are destroyed, each hearing
// WM_DESTROY, before DoModal returns.
#pragma once

#include <vector>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/modal_loop.h"
#include "platform/mfc/wnd.h"

class CPropertyPage;
class wxBookCtrlBase;

class CPropertySheet : public CWnd {
  VZ_DECLARE_DYNAMIC(CPropertySheet)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  explicit CPropertySheet(const wchar_t* caption = nullptr, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);

  // The pages are the caller's; they must outlive the sheet's window.
  void AddPage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
  int GetActiveIndex() const { return m_nActive; }
  int GetPageIndex(const CPropertyPage* page) const;
  // Before DoModal: the page shown first. While running: leaves the active page (which may refuse)
  // and shows that one.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page);
  void SetTitle(const wchar_t* title);

  void SetWizardMode() { m_bWizard = true; }
  BOOL IsWizard() const { return m_bWizard; }
  // PSWIZB_ flags: Back and Next enabled, or Finish (PSWIZB_DISABLEDFINISH: shown disabled) in Next's place.
  void SetWizardButtons(DWORD flags);
  // Clicks a button (PSBTN_) as the user would.
  BOOL PressButton(int button);

  // IDOK, IDCANCEL or, for a finished wizard, ID_WIZFINISH (what EndDialog was given); -1 when a page
  // cannot be made.
  virtual INT_PTR DoModal();
  void EndDialog(int result);
  virtual BOOL OnInitDialog() { return TRUE; }

 private:
  BOOL CreateSheet();
  bool ShowPage(int index);
  bool MoveTo(int index);
  int WizardTarget(LRESULT answer, int step) const;
  void OnOK();
  void OnCancel();
  void OnWizBack();
  void OnWizNext();
  void OnWizFinish();
  LRESULT OnGetDefId(WPARAM, LPARAM);
  void OnClose();

  CString m_strCaption;
  CWnd* m_pParentWnd;
  std::vector<CPropertyPage*> m_pages;
  std::vector<wxWindow*> m_holders;  // one plain window per page inside the book, holding its window
  wxBookCtrlBase* m_pBook = nullptr;
  int m_nActive = -1;
  UINT m_nStartPage;
  bool m_bWizard = false;
  DWORD m_wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
  INT_PTR m_nModalResult = -1;
  CModalLoop m_loop;
};
