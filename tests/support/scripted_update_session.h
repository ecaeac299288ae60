// A scripted HTTP session and dialogs for the revisions file reader: answers by object path, every
// request, log line, message and progress step recorded.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/updatelists/update_session.h"

namespace testing_support {

// Plays back prepared HTTP answers and records what its caller requests, stores and shows. A test
// registers answers by object path; OpenRequest copies the matching one, and the header queries
// and ReadBody draw on that copy until CloseRequest or another OpenRequest drops it. The status
// and error kind outlast CloseRequest. The dialogs object doubles as the progress sink, so a test
// can cancel a body read through its flag.
struct ScriptedAnswer {
  ScriptedAnswer(uint32_t status = 200, std::string body = "", std::optional<uint32_t> contentLength = {},
                 std::optional<SYSTEMTIME> lastModified = {}, uint32_t dropCode = 0)
      : status(status), body(std::move(body)), contentLength(contentLength), lastModified(lastModified),
        dropCode(dropCode) {}

  uint32_t status = 200;
  std::string body;
  std::optional<uint32_t> contentLength;  // the header, when the answer carries one
  std::optional<SYSTEMTIME> lastModified;
  uint32_t dropCode = 0;                  // not 0: the connection drops with this code on sending
};

class ScriptedUpdateSession : public UpdateSession {
 public:
  // Objects not served answer 404, or this answer when set.
  std::optional<ScriptedAnswer> everyObject;

  // Serving a path again replaces its answer for later requests, while a request already open
  // keeps its copy.
  void Serve(const std::string& objectPath, ScriptedAnswer answer) { m_answers[objectPath] = std::move(answer); }

  bool OpenRequest(const std::string& objectPath) override {
    requests.push_back(objectPath);
    m_open.reset();
    m_errorKind = kUpdateErrorNone;
    const auto found = m_answers.find(objectPath);
    const ScriptedAnswer answer = found != m_answers.end() ? found->second : everyObject.value_or(ScriptedAnswer(404));
    // A dropped connection reports status 0 and the drop code as error kind.
    if (answer.dropCode != 0) {
      m_status = 0;
      m_errorKind = answer.dropCode;
      return false;
    }
    m_status = answer.status;
    // A refusal such as 404 also fails, but keeps its status and leaves the error kind at none,
    // which tells it from a drop.
    if (m_status > 299) return false;
    m_open = answer;
    return true;
  }
  uint32_t StatusCode() const override { return m_status; }
  uint32_t ErrorKind() const override { return m_errorKind; }
  bool QueryContentLength(uint32_t& length, uint32_t& error) override {
    // Set before the outcome is known, so it holds this code on success too; only the return value
    // tells.
    error = 12150;  // the header was not found
    if (!m_open || !m_open->contentLength) return false;
    length = *m_open->contentLength;
    return true;
  }
  bool QueryLastModified(SYSTEMTIME& date, uint32_t& error) override {
    error = 12150;
    if (!m_open || !m_open->lastModified) return false;
    date = *m_open->lastModified;
    return true;
  }
  bool ReadBody(const std::string& localPath, uint32_t expectedSize, UpdateProgress* progress) override {
    // Without an open answer the local file is left untouched, and the failure is the same as for
    // a path that cannot be opened.
    FILE* file = m_open ? std::fopen(localPath.c_str(), "wb") : nullptr;
    if (!file) return Fails(kUpdateErrorOutputFile);
    const bool written = std::fwrite(m_open->body.data(), 1, m_open->body.size(), file) == m_open->body.size();
    std::fclose(file);
    if (!written) return Fails(kUpdateErrorWrite);
    if (progress) progress->SetPosition(32767);
    // Cancelling is checked only after the whole body is written, so a cancelled read leaves the
    // complete file behind but no entry in bodiesRead.
    if (progress && progress->Cancelled()) return Fails(kUpdateErrorCancelled);
    bodiesRead.push_back(localPath);
    return true;
  }
  void CloseRequest() override { m_open.reset(); }
  void Log(std::string_view line) override { log.emplace_back(line); }

  std::vector<std::string> requests;
  std::vector<std::string> bodiesRead;
  std::vector<std::string> log;

 private:
  bool Fails(uint32_t kind) {
    m_errorKind = kind;
    return false;
  }

  std::map<std::string, ScriptedAnswer> m_answers;
  std::optional<ScriptedAnswer> m_open;
  uint32_t m_status = 0;
  uint32_t m_errorKind = kUpdateErrorNone;
};

class ScriptedUpdateDialogs : public UpdateDialogs, public UpdateProgress {
 public:
  UpdateProgress& OpenProgress(const std::string& title) override {
    progressTitles.push_back(title);
    progressOpen = true;
    // The caller gets this same object each time, so range, position and texts carry over from one
    // opening to the next.
    return *this;
  }
  void CloseProgress() override { progressOpen = false; }
  void ShowError(const std::string& text) override { errors.push_back(text); }

  void SetRange(int low, int high) override { range = {low, high}; }
  void SetPosition(int position) override { this->position = position; }
  void SetText(const std::string& text) override { texts.push_back(text); }
  bool Cancelled() const override { return cancelled; }

  std::vector<std::string> progressTitles;
  bool progressOpen = false;
  std::vector<std::string> errors;
  std::pair<int, int> range{0, 0};
  int position = 0;
  std::vector<std::string> texts;
  bool cancelled = false;
};

}  // namespace testing_support
