// The document's open road: a document file or a package read into the document, with its refusals.
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "app/shell/data_files.h"
#include "app/shell/document_block.h"
#include "app/shell/document_file_kind.h"
#include "app/shell/document_file_progress.h"
#include "app/shell/document_hints.h"
#include "app/shell/main_window_send.h"
#include "app/shell/package_unpack.h"
#include "app/shell/progress.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/docio/document_io.h"
#include "core/engine/chart_slide.h"
#include "core/engine/chart_stack.h"
#include "core/events/column_map.h"
#include "platform/io/native_path.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/proc/instance_bus.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"
#include "platform/win/print_flags.h"

namespace {

// Documents stored before this file version kept no orientation of their own: they open in landscape.
constexpr uint32_t kFirstVersionWithOrientation = 290;

void ShowOpenError(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONERROR); }

void ShowNotADocument(const wchar_t* path) {
  CString message;
  message.Format(LoadStringResource(IDS_NOT_A_DOCUMENT), path);
  ShowOpenError(message);
}

// The framework's first step of an open: a file it cannot read is reported before anything is emptied.
bool CanReadFile(const wchar_t* path) { return ::access(io::NativePath(path).c_str(), R_OK) == 0; }


}  // namespace

BOOL CYarnlogDoc::OnOpenDocument(const wchar_t* path) {
  CYarnlogApp::BusyGuard busy(dynamic_cast<CYarnlogApp*>(AfxGetApp()));
  const CString requested = path ? path : L"";
  CMainFrame* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
  if (requested.GetLength() >= 3 && text::EqualsNoCase(requested.Right(3).str(), L"zrw")) {
    return frame ? OpenSisterProductExport(*frame, requested) : FALSE;
  }
  // A people-search download is no document: its events and charts are imported.
  if (requested.GetLength() >= 3 && text::EqualsNoCase(requested.Right(3).str(), L"kxm")) {
    ImportFile(requested, nullptr);
    return TRUE;
  }
  // A file refused as no document or as one of a newer version changes nothing: the check comes before
  // the document and its window let go of what they hold, since a failed open keeps the old name, and
  // saving an emptied document under it would overwrite the old file with nothing.
  const bool readable = CanReadFile(requested);
  CString refusal;
  if (readable && !CheckDocumentVersion(requested, refusal)) {
    ShowOpenError(refusal);
    ReportProgress(1.0f);
    return FALSE;
  }
  SendToMainWindow(WM_PREPARE_TO_LEAVE, 0, 0);
  if (frame) frame->SetChartStack(nullptr);
  if (!readable) {
    ShowOpenError(L"Failed to open document.");
    return FALSE;
  }
  CDocument::OnOpenDocument(requested);

  CString working = requested;
  if (IsPackagePath(requested)) {
    // The open road never asks for a folder: it unpacks everything, so the linked files are there.
    ARRAY<CString> files;
    if (!UnpackPackage(requested, files, m_nPackageUnpackMode != 0) || files.Length() == 0) {
      ShowNotADocument(requested);
      return FALSE;
    }
    working = files[0];
  }

  m_bDocumentReady = false;
  InitDocument();
  m_bUntitled = false;
  {
    CWaitCursor wait;
    const int fileKind = GetDocumentFileKind(working);
    if (fileKind == 0) {
      m_bDocumentReady = true;
      ShowNotADocument(requested);
      return FALSE;
    }
    if (!LoadDocumentFile(working, fileKind)) return FALSE;
    m_nDocumentKind = GetDocumentKindForFileKind(fileKind);
    RelayoutAllCharts(0.8f, 0.05f);
    SetModifiedFlag(FALSE);
  }

  CChartStack& stack = *m_events.m_ChartStack;
  const CChartSlide* first = stack.GetFirstSlide(false);
  const int chart = first ? std::max(1L, stack.IndexOf(first->GetChartView())) : 1;
  if (frame) {
    frame->SetChartStack(&stack);
    frame->SelectChart(chart);
  } else {
    // Without a window (the publish job) the document takes the chart itself, as the frame would.
    SelectChartByNumber(chart);
  }
  SendToMainWindow(WM_DOCUMENT_KIND, static_cast<WPARAM>(m_nDocumentKind), 0);
  SendToMainWindow(WM_SWITCH_PAGE, 0, static_cast<LPARAM>(FramePage::EventEntry));

  SetPathName(requested, FALSE);
  m_strDocumentPath = working;
  UpdateAllViews(nullptr, HINT_OPENED);
  if (CYarnlogView* entry = EntryView()) entry->LayOutAgain();
  WriteLastUsedFile(requested);
  ReportProgress(0.9f);
  m_bDocumentReady = true;
  ReportProgress(1.0f);
  return TRUE;
}

BOOL CYarnlogDoc::OpenSisterProductExport(CMainFrame& frame, const CString& path) {
  // Another running instance takes it, and this document stays as it is; else this instance imports
  // it, through its own hand-over, once it is idle.
  if (frame.PassFileToOtherInstance(path, nullptr)) return FALSE;
  return frame.SendImportToWindow(proc::OwnBusPeer(), frame.IsWindowEnabled(), path, nullptr);
}

bool CYarnlogDoc::LoadDocumentFile(const wchar_t* path, int kind) {
  ARRAY<ColumnMap> columns;
  DocumentIoBlock block = MakeDocumentBlock(*this, m_events, columns, EnsureDevMode());
  const float base = kReadProgressBase;
  if (ReadKCXFile(path, static_cast<uint32_t>(kind), &block, DocumentFileProgress, ProgressBaseValue(base)) != 0) {
    // The library has told the user that the file is damaged; what it read before it stopped goes.
    InitDocument();
    m_bDocumentReady = true;
    ReportProgress(1.0f);
    return false;
  }
  m_columns.Clear();
  for (int32_t i = 0; i < columns.Length(); ++i) m_columns.AddColumn(std::make_shared<ColumnMap>(columns[i]), true);
  m_columns.RebuildVisibleColumns();
  ReportProgress(0.76f);
  ReplaceMissingFonts();
  ReportProgress(0.77f);
  if (m_pDevMode && block.m_Info.m_nFileVersion < kFirstVersionWithOrientation) {
    m_pDevMode->dmOrientation = DMORIENT_LANDSCAPE;
  }
  ReportProgress(0.78f);
  if (m_pDevMode) m_pDevMode->dmFields = DM_ORIENTATION;
  SetDevMode(m_pDevMode, true);
  ReportProgress(0.79f);
  return true;
}
