// What the revisions file reader needs of the outside: one HTTP session with its log, and the dialogs
// of the download pass. The update checker gives the real ones; tests give scripted ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/system_time.h"

// The error kind of a session's last operation: 0 none (or an HTTP status refusal, see StatusCode),
// these, or any other value the network error code of a failure.
inline constexpr uint32_t kUpdateErrorNone = 0;
inline constexpr uint32_t kUpdateErrorOutputFile = 1;   // the local file could not be opened
inline constexpr uint32_t kUpdateErrorWrite = 2;        // writing the local file failed
inline constexpr uint32_t kUpdateErrorCancelled = 3;    // the user cancelled
inline constexpr uint32_t kUpdateErrorMismatch = 4;     // a downloaded file does not match its checksum

// The progress dialog of the download pass: a bar, a text and the Cancel button's flag.
class UpdateProgress {
 public:
  virtual ~UpdateProgress() = default;
  virtual void SetRange(int low, int high) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual bool Cancelled() const = 0;
};

class UpdateDialogs {
 public:
  virtual ~UpdateDialogs() = default;
  // Shows the progress dialog, modeless, under the title; it stays valid until CloseProgress.
  virtual UpdateProgress& OpenProgress(const std::string& title) = 0;
  virtual void CloseProgress() = 0;
  // A message box with OK.
  virtual void ShowError(const std::string& text) = 0;
};

class UpdateSession {
 public:
  virtual ~UpdateSession() = default;

  // Asks for the object (a path on the server, "/" first) with a GET. True when the server answered
  // with a status of 299 or below: the request is then open until CloseRequest.
  virtual bool OpenRequest(const std::string& objectPath) = 0;
  // The HTTP status of the last answer (0 when none came) and the error kind of the last operation.
  virtual uint32_t StatusCode() const = 0;
  virtual uint32_t ErrorKind() const = 0;
  // The open answer's Content-Length and Last-Modified headers; false with error set when missing.
  virtual bool QueryContentLength(uint32_t& length, uint32_t& error) = 0;
  virtual bool QueryLastModified(SYSTEMTIME& date, uint32_t& error) = 0;
  // Reads the open answer's body into the local file (created or truncated). progress, when given,
  // follows the bytes read against expectedSize (when not 0) over the range 0 to 32767, and its
  // Cancelled flag stops the read with kUpdateErrorCancelled. False with ErrorKind set on failure.
  virtual bool ReadBody(const std::string& localPath, uint32_t expectedSize, UpdateProgress* progress) = 0;
  virtual void CloseRequest() = 0;
  // Writes one line to the session log.
  virtual void Log(std::string_view line) = 0;
};
