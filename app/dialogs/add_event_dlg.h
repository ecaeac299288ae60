// cAddEventDlg: one event's dates, name, category and notes, entered or changed.
#pragma once

#include "app/dialogs/stand_in_dialog.h"
#include "platform/win/cstring.h"

class CCategoryList;

class cAddEventDlg : public CStandInDialog {
 public:
  static constexpr UINT IDD = 153;
  // The category list is the document's; not owned.
  explicit cAddEventDlg(CCategoryList* categories) : CStandInDialog(IDD), m_pCategories(categories) {}

  CString m_strEnd;
  CString m_strStart;
  CCategoryList* m_pCategories;
  CString m_strCategory;
  bool m_bAddMode = true;
  CString m_strName;
  CString m_strNotes;
};
