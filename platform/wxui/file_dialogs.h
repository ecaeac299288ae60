// The open- and save-file dialog service on wxWidgets.
#pragma once

#include "platform/ui/file_dialog.h"

namespace wxui {

class WxFileDialogs : public ui::FileDialogService {
 public:
  std::optional<std::wstring> GetOpenFileName(const ui::OpenFileRequest& request) override;
  std::optional<std::vector<std::wstring>> GetOpenFileNames(const ui::OpenFileRequest& request) override;
  std::optional<std::wstring> GetSaveFileName(const ui::OpenFileRequest& request) override;
};

}  // namespace wxui
