// CHttpConnection and CHttpFile: a connection to one HTTP server and one request on it, its answer's
// status and headers, and its body read in blocks. Failures of the network throw CInternetException.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/internet_exception.h"
#include "platform/net/internet_session.h"
#include "platform/win/system_time.h"

class CHttpFile;

inline constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;  // asks every cache on the way for a fresh copy
inline constexpr int HTTP_VERB_GET = 1;
// QueryInfo levels.
inline constexpr DWORD HTTP_QUERY_CONTENT_LENGTH = 5, HTTP_QUERY_LAST_MODIFIED = 11,
                       HTTP_QUERY_FLAG_SYSTEMTIME = 0x40000000, HTTP_QUERY_FLAG_NUMBER = 0x20000000;
inline constexpr DWORD HTTP_ADDREQ_FLAG_ADD_IF_NEW = 0x10000000;

class CHttpConnection {
 public:
  CHttpConnection(CInternetSession& session, std::string host, INTERNET_PORT port);
  CHttpConnection(const CHttpConnection&) = delete;
  CHttpConnection& operator=(const CHttpConnection&) = delete;

  // A request for the object (a path on the server, "/" first); the caller owns it. Only GET is
  // offered. acceptTypes ends with a null; INTERNET_FLAG_RELOAD adds the no-cache headers.
  CHttpFile* OpenRequest(int verb, const wchar_t* object, const wchar_t* referrer = nullptr, DWORD_PTR context = 1,
                         const wchar_t** acceptTypes = nullptr, const wchar_t* version = nullptr, DWORD flags = 0);
  void Close() {}

  CInternetSession& Session() const { return m_session; }
  const std::string& Host() const { return m_host; }
  INTERNET_PORT Port() const { return m_port; }

 private:
  CInternetSession& m_session;
  std::string m_host;
  INTERNET_PORT m_port;
};

class CHttpFile {
 public:
  CHttpFile(CHttpConnection& connection, std::string object, DWORD_PTR context);
  ~CHttpFile();
  CHttpFile(const CHttpFile&) = delete;
  CHttpFile& operator=(const CHttpFile&) = delete;

  // "Name: value" lines ended by CR LF; a header the request has already is left as it is.
  BOOL AddRequestHeaders(const wchar_t* headers, DWORD flags = HTTP_ADDREQ_FLAG_ADD_IF_NEW);
  // Sends the request and waits for the answer's status and headers. Throws CInternetException.
  BOOL SendRequest();
  // The answer's status (0 before one came).
  BOOL QueryInfoStatusCode(DWORD& status) const;
  // Content-Length as a number, Last-Modified as a date (in UTC); FALSE with the last error
  // ERROR_HTTP_HEADER_NOT_FOUND when the answer has no such header or it does not read.
  BOOL QueryInfo(DWORD level, DWORD& value) const;
  BOOL QueryInfo(DWORD level, SYSTEMTIME* date) const;
  // Up to count bytes of the (decoded) body; 0 at its end. Throws CInternetException, also for a body
  // in an encoding that cannot be decoded.
  UINT Read(void* buffer, UINT count);
  void Close();

  // The request's headers as they will be or were sent.
  const std::vector<std::string>& RequestHeaders() const { return m_requestHeaders; }

 private:
  struct Transfer;
  void Report(DWORD status);

  CHttpConnection& m_connection;
  std::string m_object;
  DWORD_PTR m_context;
  std::vector<std::string> m_requestHeaders;
  std::unique_ptr<Transfer> m_transfer;
};
