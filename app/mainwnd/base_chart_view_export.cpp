// CBaseChartView's export commands: the chart, or the part of it on screen, copied to the clipboard as a
// picture; the chart published as a PDF file; the chart sent as a PDF to the desktop's viewer.
#include <cwchar>
#include <iterator>

#include "app/dialogs/program_file_dialog.h"
#include "app/mainwnd/base_chart_view.h"
#include "app/mainwnd/owned_picture.h"
#include "app/shell/app_options.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/devices/bmp_painter.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/ui/message_box.h"
#include "utility/printers.h"

namespace {

constexpr unsigned kClipboardFlags = 27;
constexpr wchar_t kChartTooBigForClipboard[] =
    L"The chart is too big to be copied to the clipboard. Reduce the size of the chart before trying again.";

}  // namespace

std::vector<MessageMapEntry> CBaseChartView::ExportCommandEntries() {
  return {
      msgmap::Command(kCopyChartShownCommand, &CBaseChartView::OnCopyChartShown),
      msgmap::Command(kCopyEntireChartCommand, &CBaseChartView::OnCopyEntireChart),
      msgmap::Command(kPublishPdfCommand, &CBaseChartView::OnPublishPdf),
      msgmap::Command(kSendToPdfViewerCommand, &CBaseChartView::OnSendToPdfViewer),
      msgmap::Update(kPublishPdfCommand, &CBaseChartView::OnUpdatePdfCommands),
      msgmap::Update(kSendToPdfViewerCommand, &CBaseChartView::OnUpdatePdfCommands),
  };
}

int CBaseChartView::CopyChartToClipboard(const CTRect<double>& rect) {
  CReportEngine* chart = GetChart();
  if (!chart) return -1;
  OwnedPicture picture;
  const int drawn = BmpPainter(chart).draw(&picture, rect);
  if (drawn != BmpPainter::kDrawn) return drawn;
  return L_CopyToClipboard(GetSafeHwnd(), &picture, kClipboardFlags);
}

void CBaseChartView::CopyChartPart(const CTRect<double>& rect) {
  // A picture the size of the chart that cannot be made is too big for one bitmap, whether the layer
  // ran out of memory or refused the size.
  const int copied = CopyChartToClipboard(rect);
  if (copied == BmpPainter::kOutOfMemory || copied == BmpPainter::kNoDrawingBitmap)
    AfxMessageBox(kChartTooBigForClipboard, MB_OK | MB_ICONWARNING);
}

void CBaseChartView::OnCopyChartShown() {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  // The window may reach past the chart; only the chart goes on the clipboard.
  CTRect<double> shown = GetVisibleChartRect();
  const CTRect<double> whole = chart->GetChartRect();
  if (shown.right > whole.right) shown.right = whole.right;
  if (shown.bottom > whole.bottom) shown.bottom = whole.bottom;
  CopyChartPart(shown);
}

void CBaseChartView::OnCopyEntireChart() { CopyChartPart(CTRect<double>(0, 0, 0, 0)); }

void CBaseChartView::ClearPdfRequest() {
  m_bPublishPdf = false;
  m_bOpenPdfAfter = false;
  std::wmemset(m_szPdfPath, L'\0', std::size(m_szPdfPath));
}

void CBaseChartView::RequestPdf(const wchar_t* path, bool openAfterwards) {
  m_bPublishPdf = true;
  m_bOpenPdfAfter = openAfterwards;
  std::wcsncpy(m_szPdfPath, path, std::size(m_szPdfPath) - 1);
  SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CBaseChartView::OnPublishPdf() {
  ClearPdfRequest();
  _CFileDialog dialog;
  dialog.SetTitle(L"Publish As");
  dialog.SetFilter(L"PDF Files (*.pdf)\0*.pdf;\0");
  dialog.SetDefExt(L"pdf");
  const CString folder = GetPublishPathOption();
  dialog.SetInitialDir(folder);
  // The title frames the name in brackets (and may add " (Read Only)"): the name comes from the path.
  if (CYarnlogDoc* doc = GetDocument()) dialog.SetFileName(doc->GetPathName().IsEmpty() ? doc->GetTitle() : doc->GetPathName());
  if (!dialog.ShowSaveDialog(GetSafeHwnd())) return;
  if (const wchar_t* path = dialog.GetFirstPathName()) RequestPdf(path, false);
}

void CBaseChartView::OnSendToPdfViewer() {
  if (!GetDocument()) return;
  // Registered, so the file goes with the document's other temporary files.
  const CString path = GetUniqueTempFileName(L"pdf", true);
  if (path.IsEmpty()) return;
  RequestPdf(path, true);
}

void CBaseChartView::OnUpdatePdfCommands(CCmdUI* cmdUI) {
  cmdUI->Enable(FindInstalledPrinter(pdfprinter::kPrinterName, L"novaPDF 8", nullptr));
}
