// The open-file dialog as a replaceable service: the program shows the real one, tests script it, and
// without a user nothing is chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/answer_queue.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

// Dialog options keep their Windows values.
inline constexpr DWORD OFN_NOCHANGEDIR = 0x8, OFN_FILEMUSTEXIST = 0x1000, OFN_EXPLORER = 0x80000;

namespace ui {

struct OpenFileRequest {
  HWND parent = nullptr;
  std::wstring folder;  // where the dialog starts; empty for the current folder
  std::wstring filter;  // "Text|*.a;*.b|Other|*.c", an optional "||" at the end
  std::wstring title;
  DWORD flags = 0;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen path, of any length; none on Cancel.
  virtual std::optional<std::wstring> GetOpenFileName(const OpenFileRequest& request) = 0;
};

// Installs the service (not owned); null restores the unattended one, which chooses nothing.
void SetFileDialogService(FileDialogService* service);
std::optional<std::wstring> GetOpenFileName(const OpenFileRequest& request);

// A service for tests: records each request and answers from a queue, then cancels.
class ScriptedFileDialog : public FileDialogService {
 public:
  ScriptedFileDialog() { SetFileDialogService(this); }
  ~ScriptedFileDialog() override { SetFileDialogService(nullptr); }
  ScriptedFileDialog(const ScriptedFileDialog&) = delete;
  ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

  void Choose(std::wstring path) { m_Answers.Push(std::move(path)); }
  void Cancel() { m_Answers.Push(std::nullopt); }
  const std::vector<OpenFileRequest>& Requests() const { return m_Requests; }

  std::optional<std::wstring> GetOpenFileName(const OpenFileRequest& request) override;

 private:
  std::vector<OpenFileRequest> m_Requests;
  AnswerQueue<std::optional<std::wstring>> m_Answers;
};

}  // namespace ui
