// The File > Export command and the events written as delimited text.
#include <cerrno>
#include <cstdio>

#include "app/dialogs/program_file_dialog.h"
#include "app/resources/resource_ids.h"
#include "app/shell/app_options.h"
#include "app/shell/crlf_file.h"
#include "app/shell/file_error_box.h"
#include "app/shell/path_names.h"
#include "app/shell/progress.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/io/atomic_file.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"

namespace {

// The columns in the order the delimited-text import reads them.
constexpr KcxTypes::EVENT_PROPERTY kExportColumns[] = {
    KcxTypes::EP_NAME,     KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME,
    KcxTypes::EP_CATEGORY, KcxTypes::EP_PLACE,      KcxTypes::EP_NOTES,      KcxTypes::EP_SOURCES};

// The extension alone decides, whatever filter was picked in the dialog, and case does not matter:
// notes.TXT gets tabs, notes.csv and unknown endings get commas.
wchar_t DelimiterFor(const wchar_t* path) {
  const CString extension = GetPathExtension(path);
  return text::EqualsNoCase(extension.str(), L".txt") || text::EqualsNoCase(extension.str(), L".tab") ? L'\t' : L',';
}

HWND ExportDialogOwner() {
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetSafeHwnd() : nullptr;
}

}  // namespace

void CYarnlogDoc::OnFileExport() {
  _CFileDialog dialog;
  const CString title = LoadStringResource(IDS_EXPORT_TITLE);
  static const wchar_t kFilter[] =
      L"Comma Delimited File (*.csv)\0*.csv\0Tab Delimited File (*.tab)\0*.tab\0"
      L"Tab Delimited Text File (*.txt)\0*.txt\0";
  dialog.SetTitle(title);
  dialog.SetFilter(kFilter);
  dialog.SetDefExt(L"csv");
  const CString folder = GetVuvazovaPathOption();
  dialog.SetInitialDir(folder);
  if (!dialog.ShowSaveDialog(ExportDialogOwner())) return;
  const wchar_t* path = dialog.GetFirstPathName();
  if (!path) return;
  CWaitCursor wait;
  // The filter offers only text formats, but a name ending in .kcx saves the document itself
  // instead.
  if (text::EqualsNoCase(GetPathExtension(path).str(), L".kcx")) {
    SaveDocumentAs(path, 1);
  } else {
    ExportEventsAsText(path);
  }
}

void CYarnlogDoc::ExportEventsAsText(const wchar_t* path) {
  ReportProgress(0.0f);
  const wchar_t delimiter = DelimiterFor(path);
  // The file appears only once every event is in it: a failed export leaves none behind.
  io::AtomicFile file(path);
  FILE* lines = OpenCrlfWriter(file.file());
  // An errno of 0 becomes EIO, since an error of 0 means success all through this method.
  int error = lines ? 0 : (errno ? errno : EIO);
  const int count = m_events.Length();
  for (int i = 0; lines && i < count; ++i) {
    if (m_events[i].Export(lines, delimiter, kExportColumns, std::size(kExportColumns)) != EXPORT_OK) {
      error = errno ? errno : EIO;
      break;
    }
    // Every fifth event reports, up to 0.95 at most: with 200 events, index 100 reports 0.475. The
    // rest is left for closing and committing.
    if (i % 5 == 0) ReportProgress(0.95f * static_cast<float>(i) / static_cast<float>(count));
  }
  // Closing writes out what is still buffered, so a full disk may show up only here. It has to
  // come before Commit, and an error from the loop is kept over a later one.
  if (lines && std::fclose(lines) != 0 && !error) error = errno ? errno : EIO;
  // Runs for an empty list too, which therefore gives a file without any events.
  if (!error && !file.Commit()) error = errno ? errno : EIO;
  ReportProgress(1.0f);
  if (error) ShowFileErrorBox(error);
}
