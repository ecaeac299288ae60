// CPackProgressDlg: the modeless progress of one engine run, with two bars and Cancel, driven by the
// engine's status callbacks.
#pragma once

#include <cstdint>

#include "platform/mfc/dialog.h"
#include "platform/mfc/progress_ctrl.h"

namespace parcelor {

class CPackProgressDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPackProgressDlg();
  // The Cancel button, Escape and the close box: the run stops at the next status callback.
  void OnCancel() override;

  CProgressCtrl m_minorBar;
  CProgressCtrl m_majorBar;
  CString m_strMajor;
  CString m_strMinor;
  bool m_bCancel = false;
  int64_t m_nStartTime = 0;  // seconds, by the replaceable clock

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// False when no interface toolkit runs (a run without a display): no dialog can be made.
bool InterfaceRunning();
// The clock's present moment in seconds.
int64_t NowSeconds();

// Text 1 (packing) or text 2, then " [", the package's file name, " ]".
CString ProgressTitle(const wchar_t* packagePath, bool packing);
// Makes the dialog (hidden, reset, centred over the main window) and starts its clock; false when it
// cannot be made.
bool PrepareProgress(CPackProgressDlg* dialog, const wchar_t* packagePath, bool packing);
// The engine's status callbacks, the dialog as their data: 0 go on, 1 stop. A hidden dialog shows once
// the run has taken two seconds.
int MajorStatusCallback(const char* text, int position, void* dialog);
int MinorStatusCallback(const char* text, int position, void* dialog);

// The busy cursor over an engine run, when an interface runs.
class EngineRunCursor {
 public:
  EngineRunCursor();
  ~EngineRunCursor();
  EngineRunCursor(const EngineRunCursor&) = delete;
  EngineRunCursor& operator=(const EngineRunCursor&) = delete;

 private:
  bool m_bShown;
};

}  // namespace parcelor
