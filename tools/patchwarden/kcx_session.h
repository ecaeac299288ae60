// CKCXsession: the update checker's HTTP session: its connection to the update server, one request at a
// time, the body read into a local file, and the log "download.log" in the temporary folder.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/http_file.h"
#include "tools/updatelists/update_session.h"

class CKCXsession : public CInternetSession, public UpdateSession {
 public:
  // Opens the log for writing (text, anew); a log that cannot be opened is left out.
  explicit CKCXsession(const std::string& logPath);
  ~CKCXsession() override;

  // The connection to "host" or "host:port" (port 80 without one). False after logging why.
  bool OpenConnection(const std::string& server);
  void CloseConnection();
  // Runs between the blocks of a read, so that the progress dialog repaints and its Cancel works.
  void SetPump(std::function<void()> pump) { m_pump = std::move(pump); }

  bool OpenRequest(const std::string& objectPath) override;
  uint32_t StatusCode() const override { return m_httpStatus; }
  uint32_t ErrorKind() const override { return m_errorKind; }
  bool QueryContentLength(uint32_t& length, uint32_t& error) override;
  bool QueryLastModified(SYSTEMTIME& date, uint32_t& error) override;
  bool ReadBody(const std::string& localPath, uint32_t expectedSize, UpdateProgress* progress) override;
  void CloseRequest() override;
  void Log(std::string_view line) override;
  void CloseLog();

 protected:
  void OnStatusCallback(DWORD_PTR context, DWORD status, void* info, DWORD infoLength) override;

 private:
  void LogFailure(const char* what, const CInternetException& exception);
  bool ReadFailed(uint32_t errorKind);

  std::unique_ptr<CHttpConnection> m_connection;
  std::unique_ptr<CHttpFile> m_file;
  bool m_requestOpen = false;
  FILE* m_log = nullptr;
  bool m_logStatus = true;
  bool m_logMessages = true;
  DWORD m_lastStatusCallback = 0;
  uint32_t m_httpStatus = 0;
  uint32_t m_errorKind = kUpdateErrorNone;
  std::function<void()> m_pump;
};
