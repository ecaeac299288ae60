// CResetColorsDlg: asks whether Reset restores the theme colours, the custom colours or both.
#pragma once

#include "platform/mfc/dialog.h"

class CResetColorsDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  enum Choice { kTheme = 0, kCustom = 1, kBoth = 2 };

  explicit CResetColorsDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  int m_nChoice = kBoth;

 private:
  void OnTheme() { Choose(kTheme); }
  void OnCustom() { Choose(kCustom); }
  void OnBoth() { Choose(kBoth); }
  // Checks the choice's button alone.
  void Choose(int choice);
};
