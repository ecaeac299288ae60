// CAddBookMarkDlg: "Save Chart", a new name for a chart; a name the chart stack already holds is refused.
#pragma once

#include "platform/mfc/combo_box.h"
#include "platform/mfc/dialog.h"
#include "platform/win/cstring.h"

class CChartStack;

class CAddBookMarkDlg : public CDialog {
 public:
  // The list item selected when the dialog opens (-1: none).
  explicit CAddBookMarkDlg(int preselect, CWnd* parent = nullptr);

  // Set before the dialog runs; not owned. Its charts but the working one are offered.
  CChartStack* m_pChartStack = nullptr;
  // The entered name, after IDOK.
  CString m_strName;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CComboBox m_Names;
  int m_nPreselect;
};
