// CProgramErrorDlg: the "Program Error" dialog's window over its model.
#pragma once

#include "libs/faultaid/faultaid_module.h"
#include "libs/faultaid/program_error_model.h"
#include "platform/mfc/dialog.h"
#include "platform/win/rect.h"

// Modal in the helper program, which does nothing else. Only a choice ends it: Exit, View File,
// Restart or the countdown's end; Escape and the close box do nothing.
class CProgramErrorDlg : public CDialog, private faultaid::CountdownClock {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Without a clock the countdown runs on the window's timer.
  CProgramErrorDlg(const wchar_t* programName, const wchar_t* logPath, const wchar_t* caption, int countdown,
                   const wchar_t* restartProgram, const wchar_t* restartCommandLine,
                   faultaid::CountdownClock* clock = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override {}

  const faultaid::ProgramErrorModel& Model() const { return m_model; }

 private:
  void Start(UINT_PTR id, UINT periodMs) override { SetTimer(id, periodMs); }
  void Stop(UINT_PTR id) override { KillTimer(id); }
  void Choose(int id);
  void OnViewFile() { Choose(IDC_VIEW_FILE); }
  void OnRestart() { Choose(IDC_RESTART); }
  void OnTimerMessage(UINT_PTR id);
  void OnPaintMessage();

  faultaid::ProgramErrorModel m_model;
  CRect m_iconPlace;
};
