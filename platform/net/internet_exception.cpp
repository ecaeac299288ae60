// The texts of the network errors.
#include "platform/net/internet_exception.h"

#include <algorithm>
#include <cwchar>

namespace {

// Turns a network error number into a fixed English text, which the exception stores when it is
// built and copies out on request. A number without a text of its own gets the one for an internal
// error.
const wchar_t* InternetErrorText(DWORD error) {
  switch (error) {
    case ERROR_INTERNET_TIMEOUT:
      return L"The operation timed out";
    case ERROR_INTERNET_NAME_NOT_RESOLVED:
      return L"The server name or address could not be resolved";
    case ERROR_INTERNET_CANNOT_CONNECT:
      return L"A connection with the server could not be established";
    case ERROR_INTERNET_CONNECTION_ABORTED:
      return L"The connection with the server was terminated abnormally";
    case ERROR_INTERNET_CONNECTION_RESET:
      return L"The connection with the server was reset";
    case ERROR_HTTP_HEADER_NOT_FOUND:
      return L"The requested header could not be located";
    case ERROR_INTERNET_DECODING_FAILED:
      return L"The content of the answer could not be decoded";
    default:
      return L"An internal error occurred";
  }
}

}  // namespace

CInternetException::CInternetException(DWORD error) : m_dwError(error), m_message(InternetErrorText(error)) {}

BOOL CInternetException::GetErrorMessage(wchar_t* text, UINT size) const {
  if (!text || size == 0) return FALSE;
  // One place is kept for the terminating null: with size 10, "The operation timed out" is cut to
  // its first 9 characters, "The opera".
  const size_t count = std::min<size_t>(m_message.size(), size - 1);
  std::wmemcpy(text, m_message.data(), count);
  text[count] = L'\0';
  return TRUE;
}
