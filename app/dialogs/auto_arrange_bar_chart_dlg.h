// CAutoArrangeBarChartDlg: how the time-line chart's auto-arrange command arranges the events, and
// whether it asks again next time.
#pragma once

#include "app/resources/resource_ids.h"
#include "platform/mfc/button.h"
#include "platform/mfc/dialog.h"

class CAutoArrangeBarChartDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = IDD_AUTO_ARRANGE;
  explicit CAutoArrangeBarChartDlg(CWnd* parent = nullptr);

  // 1 staircase for all events, 2 staircase by category, 3 compact for all events, 4 compact by
  // category; set by the caller before the dialog runs and read after it. OK keeps a mode whose
  // arrangement has no option checked; closing the dialog keeps both members as they opened.
  int m_nArrangeMode = 1;
  // "Show this every time".
  BOOL m_bShowEveryTime = TRUE;

  CButton m_Staircase;
  CButton m_StaircaseAllEvents;
  CButton m_StaircaseByCategory;
  CButton m_Compact;
  CButton m_CompactAllEvents;
  CButton m_CompactByCategory;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Checks the one arrangement and clears the other; only the checked one's options can be chosen.
  void SelectStaircase();
  void SelectCompact();
  void OnStaircase();
  void OnCompact();
};
