// The open- and save-file dialogs and the folder picker as a replaceable service: the program shows the real ones, tests
// script them, and without a user nothing is chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/answer_queue.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

// Dialog options keep their Windows values.
inline constexpr DWORD OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_NOCHANGEDIR = 0x8,
                       OFN_ALLOWMULTISELECT = 0x200, OFN_FILEMUSTEXIST = 0x1000, OFN_NOREADONLYRETURN = 0x8000,
                       OFN_EXPLORER = 0x80000;

namespace ui {

struct OpenFileRequest {
  HWND parent = nullptr;
  std::wstring folder;  // where the dialog starts; empty for the current folder
  std::wstring filter;  // "Text|*.a;*.b|Other|*.c", an optional "||" at the end
  std::wstring title;
  DWORD flags = 0;
  std::wstring fileName;          // the name the dialog proposes
  std::wstring defaultExtension;  // without its dot; a save adds it to a name that has none
  bool save = false;              // a save dialog rather than an open dialog
  // Out: the filter the user left the dialog on, counted from 0.
  mutable int chosenFilter = 0;
};

// The folder picker: the caption is the dialog's own (empty for the toolkit's), the title the text that
// tells the user what to choose, the folder the one shown first (empty for none).
struct FolderRequest {
  HWND parent = nullptr;
  std::wstring caption;
  std::wstring title;
  std::wstring folder;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen path, of any length; none on Cancel.
  virtual std::optional<std::wstring> GetOpenFileName(const OpenFileRequest& request) = 0;
  // The chosen paths of a dialog that lets the user pick several (OFN_ALLOWMULTISELECT); none on Cancel.
  virtual std::optional<std::vector<std::wstring>> GetOpenFileNames(const OpenFileRequest& request) = 0;
  // The path to save to, the default extension not yet added; none on Cancel.
  virtual std::optional<std::wstring> GetSaveFileName(const OpenFileRequest& request) = 0;
  // The chosen folder as typed or picked (it may not exist); none on Cancel. A service without a folder
  // picker chooses none.
  virtual std::optional<std::wstring> BrowseForFolder(const FolderRequest& request) { return std::nullopt; }
};

// Installs the service (not owned); null restores the unattended one, which chooses nothing.
void SetFileDialogService(FileDialogService* service);
std::optional<std::wstring> GetOpenFileName(const OpenFileRequest& request);
std::optional<std::vector<std::wstring>> GetOpenFileNames(const OpenFileRequest& request);
std::optional<std::wstring> GetSaveFileName(const OpenFileRequest& request);
std::optional<std::wstring> BrowseForFolder(const FolderRequest& request);

// A service for tests: records each request and answers from one queue, then cancels.
class ScriptedFileDialog : public FileDialogService {
 public:
  ScriptedFileDialog() { SetFileDialogService(this); }
  ~ScriptedFileDialog() override { SetFileDialogService(nullptr); }
  ScriptedFileDialog(const ScriptedFileDialog&) = delete;
  ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

  void Choose(std::wstring path) { m_Answers.Push(std::vector<std::wstring>{std::move(path)}); }
  // Several files at once; a dialog that takes one gets the first.
  void ChooseMany(std::vector<std::wstring> paths) { m_Answers.Push(std::move(paths)); }
  void Cancel() { m_Answers.Push(std::nullopt); }
  // The filter every later dialog answers as the one the user left it on.
  void LeaveOnFilter(int index) { m_nFilter = index; }
  const std::vector<OpenFileRequest>& Requests() const { return m_Requests; }
  const std::vector<FolderRequest>& FolderRequests() const { return m_FolderRequests; }

  std::optional<std::wstring> GetOpenFileName(const OpenFileRequest& request) override;
  std::optional<std::vector<std::wstring>> GetOpenFileNames(const OpenFileRequest& request) override;
  std::optional<std::wstring> GetSaveFileName(const OpenFileRequest& request) override;
  // Answers from the same queue as the files.
  std::optional<std::wstring> BrowseForFolder(const FolderRequest& request) override;

 private:
  std::optional<std::vector<std::wstring>> Next(const OpenFileRequest& request);

  std::vector<OpenFileRequest> m_Requests;
  std::vector<FolderRequest> m_FolderRequests;
  AnswerQueue<std::optional<std::vector<std::wstring>>> m_Answers;
  int m_nFilter = 0;
};

}  // namespace ui
