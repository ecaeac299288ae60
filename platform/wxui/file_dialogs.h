// The open- and save-file dialog and folder picker service on wxWidgets.
#pragma once

#include "platform/ui/file_dialog.h"

namespace wxui {

class WxFileDialogs : public ui::FileDialogService {
 public:
  std::optional<std::wstring> GetOpenFileName(const ui::OpenFileRequest& request) override;
  std::optional<std::vector<std::wstring>> GetOpenFileNames(const ui::OpenFileRequest& request) override;
  std::optional<std::wstring> GetSaveFileName(const ui::OpenFileRequest& request) override;
  // The toolkit's folder dialog has one line of text: the caption when there is one, else the title.
  std::optional<std::wstring> BrowseForFolder(const ui::FolderRequest& request) override;
};

}  // namespace wxui
