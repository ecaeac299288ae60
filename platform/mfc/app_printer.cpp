// The application's printer: its handles, the system's default when there is none, its DC and its set-up.
#include "platform/gdi/dc.h"
#include "platform/gdi/printer_dc.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_dialog.h"
#include "platform/win/dev_names.h"

HDC AfxCreateDC(HGLOBAL devNames, HGLOBAL devMode) {
  DeviceNames names;
  if (!ReadDevNames(devNames, names)) return nullptr;
  GlobalLocked<DEVMODEW> dm(devMode);
  // A block too small for a device mode is no device mode: the driver's own settings serve.
  const DEVMODEW* mode = dm.Holds(sizeof(DEVMODEW)) ? dm.get() : nullptr;
  return CreateDCW(names.driver.c_str(), names.device.c_str(), names.port.c_str(), mode);
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pd) {
  if (!m_hDevNames) {
    PRINTDLG defaults;
    defaults.Flags = PD_RETURNDEFAULT;
    if (ui::PrintDlg(defaults)) SelectPrinter(defaults.hDevNames, defaults.hDevMode);
  }
  if (!m_hDevNames || !pd) return FALSE;
  pd->hDevNames = m_hDevNames;
  pd->hDevMode = m_hDevMode;
  return TRUE;
}

void CWinApp::SelectPrinter(HGLOBAL devNames, HGLOBAL devMode) {
  if (m_hDevNames && m_hDevNames != devNames) GlobalFree(m_hDevNames);
  if (m_hDevMode && m_hDevMode != devMode) GlobalFree(m_hDevMode);
  m_hDevNames = devNames;
  m_hDevMode = devMode;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc) {
  HDC printer = AfxCreateDC(m_hDevNames, m_hDevMode);
  if (!printer) return FALSE;
  dc.DeleteDC();
  return dc.Attach(printer);
}

void CWinApp::OnFilePrintSetup() {
  CPrintDialog dialog(TRUE);
  GetPrinterDeviceDefaults(&dialog.m_pd);
  if (dialog.DoModal() != IDOK) return;
  // The dialog replaced (and freed) the handles it was given when another printer was chosen.
  m_hDevNames = dialog.m_pd.hDevNames;
  m_hDevMode = dialog.m_pd.hDevMode;
}
