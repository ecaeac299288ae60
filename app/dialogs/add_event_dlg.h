// cAddEventDlg: one event's dates, name, category and notes, entered or changed; the dates are checked
// as the user leaves them. CCategoryNewRename: the one-line prompt for a new or a changed category name.
#pragma once

#include <cstdint>

#include "app/controls/date_edit.h"
#include "app/controls/rich_edit_with_popup.h"
#include "platform/mfc/button.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/dialog.h"
#include "platform/win/cstring.h"

class CCategoryList;

class cAddEventDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The category list is the document's; not owned.
  explicit cAddEventDlg(CCategoryList* categories, CWnd* parent = nullptr);

  // The caller's texts before the dialog runs, the fields' texts after IDOK.
  CString m_strEnd;
  CString m_strStart;
  // The dates when the pair last passed the check, given back by Cancel in the error box.
  CString m_strLastValidEnd;
  CString m_strLastValidStart;
  int32_t m_bAppActive = 1;  // while the program is the active application
  CCategoryList* m_pCategories;
  CString m_strCategory;
  bool m_bAddMode = true;
  CRect m_rcFullWindow;  // the dialog before it was collapsed, screen coordinates
  int32_t m_bExpanded = 0;
  CString m_strName;
  CString m_strNotes;
  CDateEdit m_EndDate;
  CDateEdit m_StartDate;
  CRichEditWithPopup m_EventName;
  CRichEditWithPopup m_Notes;
  CButton m_Advanced;
  CComboBox m_Category;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnAdvanced();
  void OnKillfocusStartDate() { CheckDatesOnLeaving(m_StartDate, m_EndDate); }
  void OnKillfocusEndDate() { CheckDatesOnLeaving(m_EndDate, m_StartDate); }
  void OnSetfocusEventDesc();
  void OnSetfocusNotes();
  LRESULT OnActivateApp(WPARAM active, LPARAM);

  // Collapsed, the dialog ends between the button row and the notes; expanded, it has its full height.
  void Layout();
  // The date check when the field lost the focus, unless the focus went where no check is wanted.
  void CheckDatesOnLeaving(CDateEdit& lost, CDateEdit& other);
  // Reads both dates and checks the pair; a failure is explained, and Cancel in the box restores the last
  // valid dates with the focus in the start field, OK puts the focus into the field given. True on a pass.
  bool CheckDatePair(CWnd& focusOnOk);
};

class CCategoryNewRename : public CDialog {
 public:
  explicit CCategoryNewRename(CWnd* parent = nullptr);

  CString m_strName;
  CString m_strCaption;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
