// CMainFrame's publishing and mail commands: the shown chart (or the chronology, as a web page) written
// to a file the user names, or to a temporary file handed to the mail sender.
#include <cstdio>
#include <cwchar>
#include <iterator>

#include "app/mainwnd/chronology_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/main_frame_ids.h"
#include "app/shell/app_options.h"
#include "app/shell/mail_sending.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/wide_file.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

namespace {

struct PublishedKind {
  UINT command;
  const wchar_t* description;
  const wchar_t* extension;
};

// OnPublishPicture finds its row by the command, so a further picture format needs its row here as
// well as its command.
constexpr PublishedKind kPictureKinds[] = {
    {12918, L"JPEG", L"jpg"},   {13193, L"GIF", L"gif"},
    {13356, L"TIF", L"tif"},    {12920, L"Bitmap", L"bmp"},
    {12919, L"Portable Network Graphic", L"png"},
};
constexpr PublishedKind kWebPage = {12917, L"Web Page", L"html"};

using main_frame_ids::IsChartPage;
using main_frame_ids::kChronologyPage;
using main_frame_ids::kEntryPage;

}  // namespace

// The buffer must hold kPublishPathLength characters. "C:/Out" becomes "C:/Out/", a folder that
// already ends in a separator stays as it is, and null or empty gives an empty string with no
// separator.
void CMainFrame::PublishStartFolder(const wchar_t* folder, wchar_t* buffer) {
  std::wcsncpy(buffer, folder ? folder : L"", kPublishPathLength - 1);
  // wcsncpy writes no terminator when the folder fills the whole count.
  buffer[kPublishPathLength - 1] = L'\0';
  const size_t length = std::wcslen(buffer);
  // The separator and terminator need two places: at length kPublishPathLength - 2 they just fit,
  // while one character more leaves the folder without a separator.
  if (length > 0 && !IsPathSeparator(buffer[length - 1]) && length < kPublishPathLength - 1) {
    buffer[length] = L'/';
    buffer[length + 1] = L'\0';
  }
}

// The path goes in as the start folder and comes out as the chosen file. It returns false without
// a document, which is why callers use GetYarnlogDoc() untested after a true result.
bool CMainFrame::PromptPublishPath(const wchar_t* description, const wchar_t* extension, wchar_t* path) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return false;
  PublishStartFolder(GetPublishPathOption(), path);
  return doc->PromptPublishFileName(description, extension, path, static_cast<int>(kPublishPathLength - 1));
}

void CMainFrame::OnPublishPicture(UINT command) {
  const PublishedKind* kind = std::begin(kPictureKinds);
  while (kind != std::end(kPictureKinds) && kind->command != command) ++kind;
  // A command that is not in the table ends here, before the user is asked for a name.
  if (kind == std::end(kPictureKinds)) return;
  wchar_t path[kPublishPathLength];
  if (!PromptPublishPath(kind->description, kind->extension, path)) return;
  if (IsChartPage(GetCurrentPage())) GetYarnlogDoc()->PublishChart(path);
}

void CMainFrame::OnPublishHtml() {
  wchar_t path[kPublishPathLength];
  if (!PromptPublishPath(kWebPage.description, kWebPage.extension, path)) return;
  // The page decides who writes the file: the document for a chart page, the chronology view for
  // its report. On the entry page nothing is written.
  const int page = GetCurrentPage();
  if (IsChartPage(page)) {
    GetYarnlogDoc()->PublishChart(path);
  } else if (page == kChronologyPage && GetChronologyView()) {
    GetChronologyView()->ExportReport(path);
  }
}

void CMainFrame::OnUpdatePublishHtml(CCmdUI* cmdUI) { cmdUI->Enable(GetCurrentPage() != kEntryPage); }

// Writes the shown page to a temporary file, checks that it is there and hands it to the mail
// sender: the chronology as html, a chart as jpg.
void CMainFrame::OnMailRecipient() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  const int page = GetCurrentPage();
  const bool chronology = page == kChronologyPage && GetChronologyView();
  if (!doc || !(IsChartPage(page) || chronology)) return;
  // Registered, so the file goes with the document's other temporary files.
  const CString path = GetUniqueTempFileName(chronology ? L"html" : L"jpg", true);
  if (path.IsEmpty()) return;
  if (chronology) {
    GetChronologyView()->ExportReport(path);
  } else {
    doc->PublishChart(path);
  }
  // Neither export call reports a result here, so opening the file for reading is the test that it
  // was written. It is closed again before the mail sender gets the path.
  FILE* written = _wfopen(path, L"rb");
  if (!written) {
    CString message;
    message.Format(L"There was an error generating temp file\n%s", path.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return;
  }
  std::fclose(written);
  SendFileByMail(this, path);
}

// Enabled for the same pages OnMailRecipient accepts, and only while Simple MAPI is available to
// send the file.
void CMainFrame::OnUpdateMailRecipient(CCmdUI* cmdUI) {
  const int page = GetCurrentPage();
  cmdUI->Enable((IsChartPage(page) || page == kChronologyPage) && IsSimpleMapiAvailable());
}
