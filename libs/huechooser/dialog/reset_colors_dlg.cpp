// CResetColorsDlg: three radio buttons kept exclusive by hand, and its own OK button.
#include "libs/huechooser/dialog/reset_colors_dlg.h"

#include "libs/huechooser/dialog/picker_ids.h"
#include "platform/mfc/message_map.h"

using namespace huechooser;

// Holds one choice out of three and shows it on the radio buttons. Each button's command goes to a
// handler that passes its value to Choose; OnInitDialog calls Choose too, so a value put in
// m_nChoice before the dialog opens is the one first checked.
const CMessageMap* CResetColorsDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Command(IDC_RESET_THEME, &CResetColorsDlg::OnTheme),
                                msgmap::Command(IDC_RESET_CUSTOM, &CResetColorsDlg::OnCustom),
                                msgmap::Command(IDC_RESET_BOTH, &CResetColorsDlg::OnBoth),
                                msgmap::Command(IDC_RESET_OK, &CResetColorsDlg::OnOK)}};
  return &map;
}

CResetColorsDlg::CResetColorsDlg(CWnd* parent) : CDialog(IDD_RESET_COLORS, parent) {}

BOOL CResetColorsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Choose(m_nChoice);
  return TRUE;
}

void CResetColorsDlg::Choose(int choice) {
  // The three ids must stay consecutive and in the order of Choice: kBoth, 2, gives 1053 + 2 =
  // IDC_RESET_BOTH.
  CheckRadioButton(IDC_RESET_THEME, IDC_RESET_BOTH, IDC_RESET_THEME + choice);
  m_nChoice = choice;
}
