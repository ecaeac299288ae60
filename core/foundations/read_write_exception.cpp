// The read/write exception's message and report.
#include "core/foundations/read_write_exception.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace {

std::wstring ErrorText(int error) {
  char buffer[256];
  // The GNU strerror_r returns its text, which may not be the buffer.
  const char* message = strerror_r(error, buffer, sizeof buffer);
  return text::FromUtf8(message ? message : "");
}

}  // namespace

bool CReadWriteException::GetErrorMessage(wchar_t* buffer, UINT capacity, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!buffer || capacity == 0) return true;
  std::wstring message = ErrorText(error_);
  size_t n = std::min<size_t>(message.size(), capacity - 1);
  std::wmemcpy(buffer, message.data(), n);
  buffer[n] = L'\0';
  return true;
}

int CReadWriteException::ReportError(UINT boxType, UINT) const {
  return ui::ShowMessageBox(ErrorText(error_), L"Error", boxType);
}
