// CAppOptionsDlg: the Options dialog, which edits the application options in the program's INI file
// and saves them there on OK.
#pragma once

#include <cstdint>

#include "app/dialogs/stand_in_dialog.h"

class CAppOptionsDlg : public CStandInDialog {
 public:
  static constexpr UINT IDD = 234;
  // The pages shown: 1 File Locations, 2 Chart, 4 General, 8 Spelling, 16 Presentation.
  explicit CAppOptionsDlg(uint32_t pageFlags) : CStandInDialog(IDD), m_nPageFlags(pageFlags) {}

  uint32_t m_nPageFlags;
};
