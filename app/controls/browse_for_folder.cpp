// The folder picker over the file dialog service, refusing folders that do not exist.
#include "app/controls/browse_for_folder.h"

#include <cwchar>
#include <filesystem>
#include <string>

#include "platform/io/native_path.h"
#include "platform/mfc/wnd.h"
#include "platform/win/cstring.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"

namespace {

// Runs the folder picker in a loop that ends on Cancel, on an empty answer or on a folder that
// exists, and otherwise reopens the picker on the refused text.
constexpr size_t kFolderTextLimit = MAX_PATH - 1;

std::wstring KeptText(const wchar_t* text) {
  if (!text) return {};
  std::wstring kept(text);
  if (kept.size() > kFolderTextLimit) kept.resize(kFolderTextLimit);
  return kept;
}

bool IsFolderOnDisk(const std::wstring& path) {
  std::error_code ignored;
  // The error_code overload makes a failed disk query answer false instead of throwing, so an
  // unreachable path is treated like a missing folder.
  return std::filesystem::is_directory(io::NativePath(path), ignored);
}

}  // namespace

bool BrowseForFolder(const wchar_t* title, wchar_t* path, CWnd* owner, const wchar_t* initialFolder,
                     const wchar_t* caption) {
  ui::FolderRequest request;
  request.parent = owner ? owner->m_hWnd : nullptr;
  request.caption = KeptText(caption);
  request.title = title ? title : L"";
  request.folder = KeptText(initialFolder);
  for (;;) {
    const std::optional<std::wstring> chosen = ui::BrowseForFolder(request);
    if (!chosen || chosen->empty()) return false;
    if (IsFolderOnDisk(*chosen)) {
      // 259 characters plus the terminating zero fill the caller's 260 exactly. A longer path, or
      // a null buffer, ends the call with false instead of asking again.
      if (!path || chosen->size() > kFolderTextLimit) return false;
      std::wmemcpy(path, chosen->c_str(), chosen->size() + 1);
      return true;
    }
    CString message;
    message.Format(L"The folder you have seleced (%s) does not exist.\nPlease create the folder first or select one "
                   L"that already exists.",
                   chosen->c_str());
    ui::ShowMessageBox(message.GetString(), L"", MB_OK | MB_ICONINFORMATION);
    // The next round opens on what the user just typed, cut to the limit.
    request.folder = KeptText(chosen->c_str());
  }
}
