// The HTML-printing service registry and its scripted form.
#include "platform/ui/html_print.h"

namespace ui {
namespace {
HtmlPrintService* g_htmlPrint = nullptr;
}  // namespace

void SetHtmlPrintService(HtmlPrintService* service) { g_htmlPrint = service; }

bool PrintHtmlFile(const std::wstring& path) { return g_htmlPrint && !path.empty() && g_htmlPrint->PrintHtmlFile(path); }

bool ScriptedHtmlPrinting::PrintHtmlFile(const std::wstring& path) {
  m_Printed.push_back(path);
  return m_Answers.Next().value_or(true);
}

}  // namespace ui
