// The file-dialog service registry and its scripted form.
#include "platform/ui/file_dialog.h"

namespace ui {
namespace {
FileDialogService* g_fileDialog = nullptr;
}  // namespace

void SetFileDialogService(FileDialogService* service) { g_fileDialog = service; }

std::optional<std::wstring> GetOpenFileName(const OpenFileRequest& request) {
  if (!g_fileDialog) return std::nullopt;
  return g_fileDialog->GetOpenFileName(request);
}

std::optional<std::wstring> ScriptedFileDialog::GetOpenFileName(const OpenFileRequest& request) {
  m_Requests.push_back(request);
  const std::optional<std::optional<std::wstring>> answer = m_Answers.Next();
  if (!answer) return std::nullopt;
  return *answer;
}

}  // namespace ui
