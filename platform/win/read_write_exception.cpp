// The read/write exception's message and report.
#include "platform/win/read_write_exception.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <string>

#include "platform/ui/message_box.h"
#include "platform/win/error_text.h"

// Reports a stored C error number as text, either copied into a caller's buffer or shown in a
// message box. The result is true even when no buffer is given.
bool CReadWriteException::GetErrorMessage(wchar_t* buffer, UINT capacity, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!buffer || capacity == 0) return true;
  const wchar_t* message = _wcserror(error_);
  size_t n = std::min<size_t>(std::wcslen(message), capacity - 1);
  std::wmemcpy(buffer, message, n);
  buffer[n] = L'\0';
  return true;
}

int CReadWriteException::ReportError(UINT boxType, UINT) const {
  return ui::ShowMessageBox(_wcserror(error_), L"Error", boxType);
}

void ThrowReadWriteError(int fallback) {
  // Read errno before the allocation below, which may change it; the fallback applies only when it
  // is 0.
  int error = errno;
  throw new CReadWriteException(error != 0 ? error : fallback);
}
