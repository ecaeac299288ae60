// CInternetException: a failed HTTP operation, with the network error number the messages print.
#pragma once

#include <string>

#include "platform/win/types.h"

// The network error numbers that failures carry.
inline constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
inline constexpr DWORD ERROR_INTERNET_INTERNAL_ERROR = 12004;
inline constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
inline constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
inline constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
inline constexpr DWORD ERROR_INTERNET_CONNECTION_RESET = 12031;
inline constexpr DWORD ERROR_HTTP_HEADER_NOT_FOUND = 12150;
inline constexpr DWORD ERROR_INTERNET_DECODING_FAILED = 12175;

class CInternetException {
 public:
  explicit CInternetException(DWORD error);

  // The error's text, cut to fit size characters; FALSE when size is 0.
  BOOL GetErrorMessage(wchar_t* text, UINT size) const;
  const std::wstring& Message() const { return m_message; }

  DWORD m_dwError;

 private:
  std::wstring m_message;
};
