// Printing an HTML page on wxWidgets: the toolkit's HTML printer with its print dialog.
#pragma once

#include "platform/ui/html_print.h"

namespace wxui {

class WxHtmlPrinting : public ui::HtmlPrintService {
 public:
  bool PrintHtmlFile(const std::wstring& path) override;
};

}  // namespace wxui
