// The HTML page through wxHtmlEasyPrinting, which asks for the printer and lays the page out itself.
#include "platform/wxui/html_printing.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/html/htmprint.h>

#include "platform/wxui/wx_text.h"

namespace wxui {

bool WxHtmlPrinting::PrintHtmlFile(const std::wstring& path) {
  const wxString file = ToWx(path);
  if (!wxFileName::FileExists(file)) return false;
  wxHtmlEasyPrinting printing(wxFileName(file).GetName(), wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  return printing.PrintFile(file);
}

}  // namespace wxui
