// The file-dialog service registry and its scripted form.
#include "platform/ui/file_dialog.h"

namespace ui {
namespace {
// Passes file and folder requests to the installed service and reports no choice when there is
// none. The scripted service takes its answers from one queue shared by both kinds, so they must
// be queued in the order the dialogs will open. Answers are lists of paths, of which the calls for
// a single path take the first.
FileDialogService* g_fileDialog = nullptr;

std::optional<std::wstring> First(const std::optional<std::vector<std::wstring>>& paths) {
  // A cancel and an empty list count as the same, which also keeps front() off an empty vector.
  if (!paths || paths->empty()) return std::nullopt;
  return paths->front();
}
}  // namespace

void SetFileDialogService(FileDialogService* service) { g_fileDialog = service; }

std::optional<std::wstring> GetOpenFileName(const OpenFileRequest& request) {
  if (!g_fileDialog) return std::nullopt;
  return g_fileDialog->GetOpenFileName(request);
}

std::optional<std::vector<std::wstring>> GetOpenFileNames(const OpenFileRequest& request) {
  if (!g_fileDialog) return std::nullopt;
  return g_fileDialog->GetOpenFileNames(request);
}

std::optional<std::wstring> GetSaveFileName(const OpenFileRequest& request) {
  if (!g_fileDialog) return std::nullopt;
  return g_fileDialog->GetSaveFileName(request);
}

std::optional<std::wstring> BrowseForFolder(const FolderRequest& request) {
  if (!g_fileDialog) return std::nullopt;
  return g_fileDialog->BrowseForFolder(request);
}

std::optional<std::vector<std::wstring>> ScriptedFileDialog::Next(const OpenFileRequest& request) {
  // Allowed on a const request because the field is mutable. Set before the copy below, so the
  // recorded request carries the filter too, even when the answer is a cancel.
  request.chosenFilter = m_nFilter;
  m_Requests.push_back(request);
  std::optional<std::optional<std::vector<std::wstring>>> answer = m_Answers.Next();
  // A script that has run out gives the same result as a queued Cancel.
  if (!answer) return std::nullopt;
  return *answer;
}

std::optional<std::wstring> ScriptedFileDialog::GetOpenFileName(const OpenFileRequest& request) {
  return First(Next(request));
}

std::optional<std::vector<std::wstring>> ScriptedFileDialog::GetOpenFileNames(const OpenFileRequest& request) {
  return Next(request);
}

std::optional<std::wstring> ScriptedFileDialog::GetSaveFileName(const OpenFileRequest& request) {
  return First(Next(request));
}

std::optional<std::wstring> ScriptedFileDialog::BrowseForFolder(const FolderRequest& request) {
  m_FolderRequests.push_back(request);
  std::optional<std::optional<std::vector<std::wstring>>> answer = m_Answers.Next();
  return answer ? First(*answer) : std::nullopt;
}

}  // namespace ui
