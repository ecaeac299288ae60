// The application object's PDF printer: the stand-in installed for the run, and the kit's object.
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_app.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"

// Creates the kit's printer object at the end of a windowed start, and frees it at exit after the
// framework's own shutdown.
const CMessageMap* CYarnlogApp::GetThisMessageMap() {
  static const CMessageMap map{CWinApp::GetThisMessageMap(),
                               {
                                   msgmap::Command(ID_PDF_PRINTER_INIT_FAILED, &CYarnlogApp::OnPdfPrinterInitFailed),
                               }};
  return &map;
}

void CYarnlogApp::CreatePdfPrinterObject() {
  if (m_pPdfPrinter) return;
  if (FAILED(pdfprinter::CreatePdfPrinterOptions(m_pdfPrinterOwned))) {
    // Posted, not shown here, so the start-up finishes before the warning box opens from the
    // message loop.
    if (m_pMainWnd) m_pMainWnd->PostMessage(WM_COMMAND, ID_PDF_PRINTER_INIT_FAILED);
    return;
  }
  m_pPdfPrinter = m_pdfPrinterOwned.get();
}

void CYarnlogApp::ReleasePdfPrinterObject() {
  // This pointer only aliases the owned object, so it is cleared first and never dangles.
  m_pPdfPrinter = nullptr;
  m_pdfPrinterOwned.reset();
}

void CYarnlogApp::OnPdfPrinterInitFailed() { AfxMessageBox(L"PDF printer initialization failed.", MB_ICONWARNING); }
