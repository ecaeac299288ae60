// COpenFileWizard: the start screen, where the user creates a document, opens one or views the sample.
#pragma once

#include "app/dialogs/stand_in_dialog.h"
#include "platform/win/cstring.h"

class COpenFileWizard : public CStandInDialog {
 public:
  static constexpr UINT IDD = 243;
  COpenFileWizard() : CStandInDialog(IDD) {}

  // After OK: TRUE to keep the new document; FALSE to open a file, the one named here (the sample) or,
  // when empty, one the user chooses.
  BOOL m_bCreateNew = TRUE;
  CString m_strFileToOpen;
  // "Show this every time", set by the caller and read after OK.
  BOOL m_bShowEveryTime = FALSE;
};
