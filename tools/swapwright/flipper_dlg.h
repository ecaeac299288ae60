// CFlipperWDlg: the swap's modeless progress window: the step's text and a bar. Its Cancel does
// nothing: a swap cannot be stopped half-way.
#pragma once

#include "platform/mfc/dialog.h"
#include "platform/mfc/progress_ctrl.h"
#include "tools/swapwright/swap_steps.h"

inline constexpr unsigned IDD_FLIPPER = 102;
inline constexpr int IDC_FLIPPER_BAR = 1000;
inline constexpr int IDC_FLIPPER_STEP = 1001;

class CFlipperWDlg : public CDialog, public SwapProgress {
 public:
  CFlipperWDlg();
  void OnCancel() override {}
  void OnOK() override {}

  void SetText(const std::string& text) override;
  void SetRange(int low, int high) override { m_bar.SetRange32(low, high); }
  void SetPosition(int position) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CProgressCtrl m_bar;
};

// Registers the window's template (and the progress bar's control class).
void RegisterFlipperTemplate();
