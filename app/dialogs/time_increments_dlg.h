// CTimeIncrementsDlg: the Format dialog's "Time Increments" page: automatic tic increments, or a manual
// increment of months, days or years, kept in the bundle's date range record.
#pragma once

#include "app/dialogs/prop_page_bundle.h"
#include "platform/mfc/wnd.h"

class CTimeIncrementsDlg : public CPropPageBundle {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CTimeIncrementsDlg();

  // Checks the bundle's choice of automatic or manual; the list is filled once per window, in the order
  // of the bundle's increment numbers, and shows the stored increment.
  BOOL OnInitDialog() override;

  CWnd m_Increments;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Either radio checked, the list enabled with manual, and the bundle's automatic flag set to match.
  void ChooseAutomatic(bool automatic);
  void OnAutomatic() { ChooseAutomatic(true); }
  void OnManual() { ChooseAutomatic(false); }
  void OnIncrementChosen();
};
