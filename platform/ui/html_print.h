// Printing an HTML page as a replaceable service: the program prints through the toolkit, tests record
// what would be printed, and without a user nothing is printed and the caller hears so.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/answer_queue.h"

namespace ui {

class HtmlPrintService {
 public:
  virtual ~HtmlPrintService() = default;
  // Prints the page at path (its pictures and style found beside it); false when the user cancelled or
  // the page could not be read or printed.
  virtual bool PrintHtmlFile(const std::wstring& path) = 0;
};

// Installs the service (not owned); null restores the unattended one, which prints nothing and answers false.
void SetHtmlPrintService(HtmlPrintService* service);
bool PrintHtmlFile(const std::wstring& path);

// A service for tests: records each page and answers from a queue, then true.
class ScriptedHtmlPrinting : public HtmlPrintService {
 public:
  ScriptedHtmlPrinting() { SetHtmlPrintService(this); }
  ~ScriptedHtmlPrinting() override { SetHtmlPrintService(nullptr); }
  ScriptedHtmlPrinting(const ScriptedHtmlPrinting&) = delete;
  ScriptedHtmlPrinting& operator=(const ScriptedHtmlPrinting&) = delete;

  void Answer(bool printed) { m_Answers.Push(printed); }
  const std::vector<std::wstring>& Printed() const { return m_Printed; }

  bool PrintHtmlFile(const std::wstring& path) override;

 private:
  std::vector<std::wstring> m_Printed;
  AnswerQueue<bool> m_Answers;
};

}  // namespace ui
