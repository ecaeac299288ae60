// The exception base: no message of its own; reporting goes through the message-box service.
#include "platform/win/exception.h"

#include <string>

#include "platform/ui/message_box.h"

bool CException::GetErrorMessage(wchar_t* buffer, UINT capacity, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (buffer && capacity > 0) buffer[0] = L'\0';
  return false;
}

int CException::ReportError(UINT boxType, UINT messageId) const {
  wchar_t message[512];
  std::wstring text = GetErrorMessage(message, 512) ? std::wstring(message) : std::wstring(L"An unknown error occurred.");
  return ui::ShowMessageBox(text, L"Error", boxType);
}
