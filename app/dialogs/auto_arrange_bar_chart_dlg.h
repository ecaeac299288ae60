// CAutoArrangeBarChartDlg: how the time-line chart's auto-arrange command arranges the events, and
// whether it asks again next time.
#pragma once

#include "app/dialogs/stand_in_dialog.h"

class CAutoArrangeBarChartDlg : public CStandInDialog {
 public:
  static constexpr UINT IDD = 387;
  CAutoArrangeBarChartDlg() : CStandInDialog(IDD) {}

  // 1 staircase for all events, 2 staircase by category, 3 compact for all events, 4 compact by
  // category; set by the caller before the dialog runs and read after it.
  int m_nArrangeMode = 1;
  // "Show this every time".
  BOOL m_bShowEveryTime = TRUE;
};
