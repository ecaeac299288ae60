// The demonstration application: a frame with the document and two views. With "/print <pdf>" it opens
// the file named after it, prints it to the PDF without a user and exits (non-zero when that fails).
#pragma once

#include "platform/mfc/command_line.h"
#include "platform/mfc/win_app.h"

namespace demo {

class CDemoCommandLine : public CCommandLineInfo {
 public:
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override;
  BOOL IsSwitchName(const wchar_t* name) const override;

  CString m_strPrintPath;  // the PDF that the print switch names
  BOOL m_bPrint = FALSE;
  BOOL m_bFailStart = FALSE;  // "/failstart": InitInstance stops at once

 private:
  bool m_bWaitingForPdf = false;
};

class CDemoApp : public CWinApp {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CDemoApp();
  BOOL InitInstance() override;
  int ExitInstance() override;

  int m_nExitInstanceCalls = 0;

 protected:
  void OnRouteApp();

 private:
  // The unattended job of the print switch; true when the PDF was written.
  bool RunPrintJob(const CDemoCommandLine& commands);
};

}  // namespace demo
