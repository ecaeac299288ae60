// The update checker's session: requests in their five steps, bodies read in blocks with progress and
// cancel, and everything written to the session log.
#include "tools/patchwarden/kcx_session.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text/encoding.h"
#include "tools/patchwarden/http_status_texts.h"
#include "tools/updatelists/update_text.h"

namespace {

// Fetches files over HTTP and writes a log of each stage. OpenConnection comes first, then for
// each file OpenRequest, the header queries and ReadBody, and CloseRequest; the queries and
// ReadBody fail cleanly when no request exists. Results of the last request stay in m_httpStatus
// and m_errorKind. Two switches, m_logStatus and m_logMessages, silence the log during a body
// read.
constexpr UINT kReadBlock = 2047;

}  // namespace

CKCXsession::CKCXsession(const std::string& logPath)
    : CInternetSession(L"Kestrane Download"), m_log(std::fopen(logPath.c_str(), "w")) {}

CKCXsession::~CKCXsession() {
  if (m_requestOpen) Log("Closing file in destructor");
  // The request goes before the connection it was opened on, and the log last, so that lines
  // written while they close still have a file.
  m_file.reset();
  m_connection.reset();
  CloseLog();
}

void CKCXsession::CloseLog() {
  if (m_log) std::fclose(m_log);
  // The null makes a second close, such as the destructor's after an explicit one, do nothing, and
  // makes later Log calls return at once.
  m_log = nullptr;
}

void CKCXsession::Log(std::string_view line) {
  if (!m_log || !m_logMessages) return;
  std::fwrite(line.data(), 1, line.size(), m_log);
  std::fputc('\n', m_log);
  // Flushing each line keeps the log complete up to the last step if the program dies.
  std::fflush(m_log);
}

void CKCXsession::LogFailure(const char* what, const CInternetException& exception) {
  Log(what + text::ToUtf8(exception.Message()) + FormattedText(" (%d)", static_cast<int>(exception.m_dwError)));
}

bool CKCXsession::OpenConnection(const std::string& server) {
  Log("Opening HTTP connection");
  try {
    EnableStatusCallback(TRUE);
  } catch (const CInternetException& exception) {
    LogFailure("Failed EnableStatusCallback. ", exception);
    return false;
  }
  std::string host = server;
  INTERNET_PORT port = INTERNET_DEFAULT_HTTP_PORT;
  try {
    // For "host:8080" the colon is at 4, which gives the host "host" and the port 8080.
    if (const size_t colon = server.rfind(':'); colon != std::string::npos) {
      host = server.substr(0, colon);
      const long number = std::strtol(server.c_str() + colon + 1, nullptr, 10);
      // strtol gives 0 when no digits follow the colon, so "host:", "host:0" and "host:70000" all
      // end in the catch below and are logged like a failed connection.
      if (number <= 0 || number > 65535) throw CInternetException(ERROR_INTERNET_NAME_NOT_RESOLVED);
      port = static_cast<INTERNET_PORT>(number);
    }
    m_connection.reset(GetHttpConnection(text::FromUtf8(host).c_str(), port));
  } catch (const CInternetException& exception) {
    LogFailure("Failed GetHttpConnection. ", exception);
    return false;
  }
  Log("Succeeded Opening HTTP connection");
  return true;
}

void CKCXsession::CloseConnection() {
  CloseRequest();
  m_connection.reset();
}

bool CKCXsession::OpenRequest(const std::string& objectPath) {
  Log("Opening file " + objectPath);
  // Cleared before anything can fail, so that an early return doesn't show the previous request's
  // results.
  m_errorKind = kUpdateErrorNone;
  m_httpStatus = 0;
  CloseRequest();
  if (!m_connection) return false;
  const wchar_t* accepted[] = {L"Application/octet-stream", nullptr};
  try {
    // INTERNET_FLAG_RELOAD fetches from the server instead of the local cache.
    m_file.reset(m_connection->OpenRequest(HTTP_VERB_GET, text::FromUtf8(objectPath).c_str(), nullptr, 1, accepted,
                                           nullptr, INTERNET_FLAG_RELOAD));
  } catch (const CInternetException&) {
    Log("\"m_connection->OpenRequest\" failed");
    return false;
  }
  Log("OpenRequest succeeded");
  m_file->AddRequestHeaders(L"Accept-Encoding: *\r\nUser-Agent: KCX_Download\r\n");
  DWORD status = 0;
  try {
    m_file->SendRequest();
  } catch (const CInternetException& exception) {
    LogFailure("Failed SendRequest. ", exception);
    m_errorKind = exception.m_dwError;
    m_file->QueryInfoStatusCode(status);
    m_httpStatus = status;
    return false;
  }
  Log("SendRequest succeeded");
  m_file->QueryInfoStatusCode(status);
  m_httpStatus = status;
  Log(FormattedText("QueryInfoStatusCode returns %s (%d)", HttpStatusText(status), static_cast<int>(status)));
  // Here m_errorKind stays kUpdateErrorNone, so a caller recognises a refusal such as 404 by
  // StatusCode. The request object remains until CloseRequest or the next OpenRequest.
  if (status > 299) return false;
  Log("open_file succeeded");
  m_requestOpen = true;
  return true;
}

bool CKCXsession::QueryContentLength(uint32_t& length, uint32_t& error) {
  DWORD value = 0;
  if (!m_file || !m_file->QueryInfo(HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, value)) {
    error = ERROR_HTTP_HEADER_NOT_FOUND;
    return false;
  }
  length = value;
  return true;
}

bool CKCXsession::QueryLastModified(SYSTEMTIME& date, uint32_t& error) {
  if (!m_file || !m_file->QueryInfo(HTTP_QUERY_LAST_MODIFIED | HTTP_QUERY_FLAG_SYSTEMTIME, &date)) {
    error = ERROR_HTTP_HEADER_NOT_FOUND;
    return false;
  }
  return true;
}

// Records the error and turns logging back on, which ReadBody had switched off. It returns false
// so that a failing path can end in one statement.
bool CKCXsession::ReadFailed(uint32_t errorKind) {
  m_errorKind = errorKind;
  m_logStatus = m_logMessages = true;
  return false;
}

bool CKCXsession::ReadBody(const std::string& localPath, uint32_t expectedSize, UpdateProgress* progress) {
  if (!m_file) return ReadFailed(kUpdateErrorOutputFile);
  // The pointer closes the file on every early return; what was written so far stays on disk.
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(localPath.c_str(), "wb"), std::fclose);
  if (!out) return ReadFailed(kUpdateErrorOutputFile);
  // The blocks of a download would fill the log; only the total is written at the end.
  m_logStatus = m_logMessages = false;
  char block[kReadBlock];
  uint64_t total = 0;
  std::string bytesRead = "0 bytes read";
  while (true) {
    UINT count = 0;
    try {
      count = m_file->Read(block, kReadBlock);
    } catch (const CInternetException& exception) {
      // This has to come before LogFailure, which would write nothing while messages are still
      // off.
      ReadFailed(exception.m_dwError);
      LogFailure("Failed Read loop. ", exception);
      return false;
    }
    if (count == 0) break;
    if (std::fwrite(block, 1, count, out.get()) != count) return ReadFailed(kUpdateErrorWrite);
    total += count;
    bytesRead = std::to_string(total) + " bytes read";
    if (progress && expectedSize != 0) {
      // The bar runs from 0 to 32767: 500 of 1000 bytes give 0.5 * 32767, cut to 16383. The
      // minimum holds it at the end if more arrives than expected, and the test above avoids
      // dividing by zero.
      progress->SetPosition(static_cast<int>(std::min(1.0, static_cast<double>(total) / expectedSize) * 32767));
    }
    // Pumping before the cancel test lets a click already waiting in the queue count for this
    // block.
    if (m_pump) m_pump();
    if (progress && progress->Cancelled()) return ReadFailed(kUpdateErrorCancelled);
  }
  m_logStatus = m_logMessages = true;
  Log(bytesRead);
  // Buffered bytes may fail to reach the disk only at the close. The file is released and closed
  // by hand because the pointer's own close would drop that result.
  if (std::fclose(out.release()) != 0) return ReadFailed(kUpdateErrorWrite);
  return true;
}

void CKCXsession::CloseRequest() {
  m_file.reset();
  m_requestOpen = false;
}

void CKCXsession::OnStatusCallback(DWORD_PTR, DWORD status, void*, DWORD) {
  m_lastStatusCallback = status;
  // The status is remembered even while logging is off.
  if (!m_logStatus) return;
  const char* name = InternetStatusName(status);
  Log(FormattedText("%d %s ", static_cast<int>(status), name ? name : "Unknown status"));
}
