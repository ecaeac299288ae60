// CWizardDlg: the delimited-text import wizard's sheet, whose result is the fixed file its Finish
// wrote ("cancel" until then, as the caller sets it).
#pragma once

#include "platform/mfc/property_sheet.h"
#include "platform/win/cstring.h"

class CWizardDlg : public CPropertySheet {
 public:
  using CPropertySheet::CPropertySheet;

  CString m_strResult;
};
