// KcxHtmlOut::HTMLOut: writes one HTML page (a fixed head, then texts and tags as given, unescaped) and
// hands the finished page to the desktop to be shown or printed.
#pragma once

#include <cstdio>
#include <string>

#include "platform/win/cstring.h"
#include "platform/win/handles.h"

namespace KcxHtmlOut {

class HTMLOut {
 public:
  // Style flags of StyleStart and StyleEnd.
  enum : long { kBold = 1, kItalic = 2, kUnderline = 4, kStrike = 8, kSmall = 16 };

  HTMLOut() = default;
  // A copy takes the file name only: it shares no open page, and keeps its own.
  HTMLOut(const HTMLOut& other) : m_FileName(other.m_FileName) {}
  HTMLOut& operator=(const HTMLOut& other) {
    m_FileName = other.m_FileName;
    return *this;
  }
  virtual ~HTMLOut();

  // Opens the page and writes its head, with extraHead (may be null) just before the head ends. A page
  // that cannot be opened answers false and leaves no file name, so nothing stale is shown afterwards.
  bool StartReport(const wchar_t* fileName, const wchar_t* extraHead);
  // Each write answers false when no page is open or the file's error indicator is set after it.
  bool OutputString(const wchar_t* text);
  bool OutputHyperlink(const wchar_t* text, const wchar_t* address);
  bool StyleStart(long flags);
  bool StyleEnd(long flags);
  // The page's header table with text under the product's name, then today's long date.
  bool OutputHeader(const wchar_t* text);
  bool OutputFooter();
  // Ends the body and closes the page; the file name stays for showing and printing.
  bool EndReport();

  void DisplayReport(HWND window);
  void PrintReport(HWND window);

  const CString& GetFileName() const { return m_FileName; }

 private:
  bool Write(std::wstring_view text);
  bool Healthy() const { return m_File && !std::ferror(m_File); }

  CString m_FileName;
  FILE* m_File = nullptr;
};

}  // namespace KcxHtmlOut
