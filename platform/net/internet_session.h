// CInternetSession: the HTTP session of a program (its agent name, the status callback) and the
// connections it opens. Requests run over libcurl, plain HTTP only; a proxy comes from the environment
// as libcurl reads it (http_proxy, no_proxy).
#pragma once

#include <string>

#include "platform/win/cstring.h"
#include "platform/win/types.h"

class CHttpConnection;

using INTERNET_PORT = WORD;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;

// The status codes the callback receives.
inline constexpr DWORD INTERNET_STATUS_RESOLVING_NAME = 10, INTERNET_STATUS_NAME_RESOLVED = 11,
                       INTERNET_STATUS_CONNECTING_TO_SERVER = 20, INTERNET_STATUS_CONNECTED_TO_SERVER = 21,
                       INTERNET_STATUS_SENDING_REQUEST = 30, INTERNET_STATUS_REQUEST_SENT = 31,
                       INTERNET_STATUS_RECEIVING_RESPONSE = 40, INTERNET_STATUS_RESPONSE_RECEIVED = 41,
                       INTERNET_STATUS_CLOSING_CONNECTION = 50, INTERNET_STATUS_CONNECTION_CLOSED = 51,
                       INTERNET_STATUS_HANDLE_CREATED = 60, INTERNET_STATUS_HANDLE_CLOSING = 70,
                       INTERNET_STATUS_REQUEST_COMPLETE = 100, INTERNET_STATUS_REDIRECT = 110;

// The name of a status code without its prefix ("RESOLVING_NAME"); null for a code not listed above.
const char* InternetStatusName(DWORD status);

class CInternetSession {
 public:
  explicit CInternetSession(const wchar_t* agent = nullptr);
  virtual ~CInternetSession() = default;
  CInternetSession(const CInternetSession&) = delete;
  CInternetSession& operator=(const CInternetSession&) = delete;

  // While enabled, OnStatusCallback hears the steps of every request. Never fails here.
  BOOL EnableStatusCallback(BOOL enable = TRUE);
  // The connection to a server (the caller owns it); no user or password is sent. Throws
  // CInternetException for an empty host.
  CHttpConnection* GetHttpConnection(const wchar_t* server, INTERNET_PORT port = INTERNET_DEFAULT_HTTP_PORT,
                                     const wchar_t* user = nullptr, const wchar_t* password = nullptr);
  void Close() {}

  const std::string& Agent() const { return m_agent; }
  // Called by the requests of this session's connections.
  void ReportStatus(DWORD_PTR context, DWORD status, void* info, DWORD infoLength);

 protected:
  virtual void OnStatusCallback(DWORD_PTR context, DWORD status, void* info, DWORD infoLength) {}

 private:
  std::string m_agent;
  bool m_statusCallback = false;
};
