// Choosing a picture file through the file-open service.
#include "core/devices/device_image.h"
#include "platform/ui/file_dialog.h"

// Turns the caller's texts, null taken as empty, into a request for the file-open service, and
// writes result only when a path comes back, so a cancelled dialog leaves it as it was.
bool CDeviceImage::BrowseFile(HWND parent, const wchar_t* folder, const wchar_t* filter, const wchar_t* title,
                              CString& result, int) {
  ui::OpenFileRequest request;
  request.parent = parent;
  request.folder = folder ? folder : L"";
  request.filter = filter ? filter : L"";
  request.title = title ? title : L"";
  request.flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
  const std::optional<std::wstring> chosen = ui::GetOpenFileName(request);
  if (!chosen || chosen->empty()) return false;
  result = chosen->c_str();
  return true;
}
