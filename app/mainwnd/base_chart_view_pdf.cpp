// CBaseChartView's PDF publishing: Publish As, and the print job pointed at the PDF printer with a
// profile of the kit's that saves the file at the chosen path.
#include "app/dialogs/program_file_dialog.h"
#include <cstdlib>
#include <cwchar>
#include <iterator>

#include "app/mainwnd/base_chart_view.h"
#include "app/mainwnd/pdf_printer_dc.h"
#include "app/shell/app_options.h"
#include "app/shell/path_names.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/gdi/dc_state.h"
#include "platform/mfc/message_ids.h"
#include "platform/text/case_fold.h"
#include "platform/ui/printers.h"
#include "platform/win/dev_names.h"
#include "utility/printers.h"

namespace {

constexpr wchar_t kPdfPrinterName[] = L"Brackwell Software Suite PDF Printer";
// The offset of the first name in a DEVNAMES block the view builds, in characters: room is left after
// the header.
constexpr WORD kFirstNameOffset = 8;

}  // namespace

void CBaseChartView::OnPublishChart() {
  _CFileDialog dialog;
  static const wchar_t kFilter[] =
      L"Web Page (*.html)\0*.html\0PDF File (*.pdf)\0*.pdf\0JPEG (*.jpg)\0*.jpg\0GIF (*.gif)\0*.gif\0"
      L"TIF (*.tif)\0*.tif\0Bitmap (*.bmp)\0*.bmp\0Portable Network Graphic (*.png)\0*.png\0";
  dialog.SetTitle(L"Publish As");
  dialog.SetFilter(kFilter);
  dialog.SetDefExt(L"html");
  const CString folder = GetPublishPathOption();
  dialog.SetInitialDir(folder);
  if (!dialog.ShowSaveDialog(GetSafeHwnd())) return;
  const wchar_t* path = dialog.GetFirstPathName();
  if (!path) return;
  // Case is ignored: "Chart.PDF" is a PDF too, which the document's publishing does not know.
  if (text::EqualsNoCase(GetPathExtension(path).str(), L".pdf")) {
    m_bPublishPdf = true;
    wcsncpy(m_szPdfPath, path, std::size(m_szPdfPath) - 1);
    m_szPdfPath[std::size(m_szPdfPath) - 1] = L'\0';
    SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    return;
  }
  if (CYarnlogDoc* doc = GetDocument()) doc->PublishChart(path);
}

HGLOBAL CBaseChartView::BuildDevNames(const wchar_t* driver, const wchar_t* device, const wchar_t* output) {
  return MakeDevNames({driver ? driver : L"", device ? device : L"", output ? output : L""}, kFirstNameOffset);
}

bool CBaseChartView::IsPdfPrinterDevNames(HGLOBAL devNames) {
  DeviceNames names;
  if (!devNames || !ReadDevNames(devNames, names)) return false;
  return text::EqualsNoCase(names.device, kPdfPrinterName);
}

bool CBaseChartView::PreparePdfPrinting(CPrintInfo* info) {
  info->m_bPreview = FALSE;
  info->m_bDirect = TRUE;
  void* printer = std::calloc(1, kPrinterInfoCapacity);
  PRINTDLG& pd = info->m_pPD->m_pd;
  if (printer && DoPreparePrinting(info)) {
    if (pd.hDC) DeleteDC(pd.hDC);
    pd.hDC = nullptr;
    if (CYarnlogApp* app = GetYarnlogApp()) app->CreatePdfPrinterObject();
    pd.hDC = GetPdfPrinterDC(&printer);
    if (pd.hDC) {
      pd.hDevMode = GetPdfPrinterDevMode();
      const auto* names = static_cast<const PRINTER_INFO_2W*>(printer);
      m_hPdfDevNames = BuildDevNames(names->pDriverName, names->pPrinterName, names->pPortName);
      m_hSavedDevNames = pd.hDevNames;
      pd.hDevNames = m_hPdfDevNames;
    }
  }
  std::free(printer);
  return pd.hDC != nullptr;
}
