// The application object's command table: the file commands, the About box and the PDF printer's
// failure notice.
#include "app/dialogs/about_dlg.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_app.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"

// Routes the application's menu commands to its handlers. Commands not listed here fall through to
// the CWinApp map the table is chained to. The recent-file entries share one handler over an ID
// range, which tells them apart by the command ID, while only the first of them has an update
// handler.
const CMessageMap* CYarnlogApp::GetThisMessageMap() {
  static const CMessageMap map{
      CWinApp::GetThisMessageMap(),
      {
          msgmap::Command(ID_FILE_OPEN, &CYarnlogApp::OnFileOpen),
          msgmap::CommandExRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CYarnlogApp::OnOpenRecentFile),
          msgmap::Update(ID_FILE_MRU_FILE1, &CYarnlogApp::OnUpdateRecentFileMenu),
          msgmap::Command(ID_FILE_PAGE_SETUP, &CYarnlogApp::OnFilePageSetup),
          msgmap::Command(ID_FILE_PRINT_SETUP, &CYarnlogApp::OnFilePrintSetup),
          msgmap::Update(ID_FILE_PAGE_SETUP, &CYarnlogApp::OnUpdatePrinterCommands),
          msgmap::Update(ID_FILE_PRINT_SETUP, &CYarnlogApp::OnUpdatePrinterCommands),
          msgmap::Command(ID_APP_ABOUT, &CYarnlogApp::OnAppAbout),
          msgmap::Command(ID_PDF_PRINTER_INIT_FAILED, &CYarnlogApp::OnPdfPrinterInitFailed),
      }};
  // The table is a function-local static, so the returned address stays valid after the call.
  return &map;
}

void CYarnlogApp::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}
