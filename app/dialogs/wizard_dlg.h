// CWizardDlg: the older import wizard, which reads a delimited file's separators and maps its fields.
#pragma once

#include "app/dialogs/stand_in_dialog.h"
#include "platform/win/cstring.h"

class CWizardDlg : public CStandInDialog {
 public:
  static constexpr UINT IDD = 1565;  // its first page, the delimiters
  // Until its pages map fields, the wizard answers the chosen file as it is, left to the importer's
  // own reading; an answer function may change the result (an empty one is a cancel).
  explicit CWizardDlg(const CString& path) : CStandInDialog(IDD), m_strPath(path), m_strResult(path) {}

  CString m_strPath;
  CString m_strResult;
  CString m_strUnassigned = L"{none}";  // the mapping's text for a field left out
};
