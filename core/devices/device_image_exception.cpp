// The picture device's exception: its message by code and how it is shown.
#include <algorithm>
#include <cwchar>

#include "core/devices/device_image.h"
#include "core/devices/library_strings.h"
#include "platform/ui/message_box.h"

// Raises picture errors as heap objects thrown by pointer, so a handler that does not rethrow must
// Delete them. GetMessage picks the text that both GetErrorMessage and ReportError pass on.
void ThrowDeviceImage(uint32_t code, int detail, const char* file, int line) {
  throw new CDeviceImageException(code, detail, file, line);
}

CString CDeviceImageException::GetMessage() const {
  // Codes 0 to 4 select consecutive strings, so the table's order must follow the codes.
  if (m_nCode <= 4) return LoadResString(IDS_IMAGE_UNKNOWN_ERROR + m_nCode);
  return ImageErrorText(m_nDetail);
}

bool CDeviceImageException::GetErrorMessage(wchar_t* buffer, UINT capacity, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!buffer || capacity == 0) return false;
  const CString message = GetMessage();
  // A capacity of 10 takes 9 characters and the terminator.
  const size_t count = std::min<size_t>(static_cast<size_t>(message.GetLength()), capacity - 1);
  std::wmemcpy(buffer, message.GetString(), count);
  buffer[count] = L'\0';
  return true;
}

int CDeviceImageException::ReportError(UINT boxType, UINT) const {
  return ui::ShowMessageBox(GetMessage().GetString(), L"", boxType);
}
