// CHuebenchApp: the dialog as the main window, run modally.
#include "tools/huebench/huebench_app.h"

#include "tools/huebench/huebench_dlg.h"
#include "tools/huebench/huebench_templates.h"

CHuebenchApp::CHuebenchApp() : CWinApp(L"Huebench") {}

BOOL CHuebenchApp::InitInstance() {
  huebench::RegisterHuebenchTemplates();
  CHuebenchDlg dialog;
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
