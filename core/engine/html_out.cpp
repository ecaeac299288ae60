// The page is UTF-8 with its charset declared and CR LF line ends, whatever the platform writes by default.
#include "core/engine/html_out.h"

#include "core/foundations/date_format.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/local_clock.h"
#include "platform/io/wide_file.h"
#include "platform/proc/shell_execute.h"
#include "platform/text/encoding.h"
#include "platform/ui/html_print.h"

namespace KcxHtmlOut {

namespace {

// Turns report text into a UTF-8 page on disk. StartReport opens the file and writes the head, the
// output methods append to the body, and EndReport closes it; showing and printing then need just
// the file name. Page text goes through Write, which converts it and answers with the state of the
// file. A stream's error indicator stays set, so a run of writes can be judged by the last answer.
struct StyleTag {
  long flag;
  const wchar_t* start;
  const wchar_t* end;
};

constexpr StyleTag kStyleTags[] = {
    {HTMLOut::kBold, L"<B>", L"</B>"},           {HTMLOut::kItalic, L"<I>", L"</I>"},
    {HTMLOut::kUnderline, L"<U>", L"</U>"},      {HTMLOut::kStrike, L"<STRIKE>", L"</STRIKE>"},
    {HTMLOut::kSmall, L"<SMALL>", L"</SMALL>"},
};

// Expects bare line feeds; a text that already has CR LF would get a second CR. Working on bytes
// is sound because no byte of a multi-byte UTF-8 character equals a line feed.
std::string WithCrLf(std::string utf8) {
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 16);
  for (char c : utf8) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace

// Closes a page that was not ended, without writing its closing tags.
HTMLOut::~HTMLOut() {
  if (m_File) std::fclose(m_File);
}

bool HTMLOut::Write(std::wstring_view text) {
  if (!m_File) return false;
  const std::string bytes = WithCrLf(text::ToUtf8(text));
  std::fwrite(bytes.data(), 1, bytes.size(), m_File);
  return Healthy();
}

bool HTMLOut::StartReport(const wchar_t* fileName, const wchar_t* extraHead) {
  // Binary mode keeps the C library from translating line ends that WithCrLf has already made.
  m_File = _wfopen(fileName, L"wb");
  if (!m_File) {
    m_FileName = L"";
    return false;
  }
  m_FileName = fileName;
  Write(L"<!DOCTYPE HTML PUBLIC -//IETF//DTD HTML//EN>\n");
  Write(L"<HTML>\n");
  Write(L"<HEAD>\n");
  Write(L"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n");
  Write(L"<TITLE>Kestrane</TITLE>\n");
  if (extraHead) Write(extraHead);
  Write(L"</HEAD>\n");
  return Write(L"<BODY bgcolor=#FFFFFF>\n");
}

bool HTMLOut::OutputString(const wchar_t* text) { return Write(text); }

bool HTMLOut::OutputHyperlink(const wchar_t* text, const wchar_t* address) {
  return Write(std::wstring(L"<A href=\"") + address + L"\">" + text + L"</A>");
}

bool HTMLOut::StyleStart(long flags) {
  if (!m_File) return false;
  for (const StyleTag& tag : kStyleTags) {
    if (flags & tag.flag) Write(tag.start);
  }
  return Healthy();
}

bool HTMLOut::StyleEnd(long flags) {
  if (!m_File) return false;
  for (auto tag = std::rbegin(kStyleTags); tag != std::rend(kStyleTags); ++tag) {
    if (flags & tag->flag) Write(tag->end);
  }
  return Healthy();
}

bool HTMLOut::OutputHeader(const wchar_t* text) {
  if (!m_File) return false;
  Write(L"<TABLE border=0 cellpadding=0 cellspacing=0 width=100%>\n");
  Write(L"<TR><TD width=50%><H3>Kestrane</H3></TD><TD width=50%></TD></TR>\n");
  Write(std::wstring(L"<TR><TD width=50%><SMALL>") + text + L"</SMALL><BR>\n</TD><TD width=50%></TD></TR>\n");
  for (int row = 0; row < 2; ++row) Write(L"<TR><TD width=50%></TD><TD width=50%></TD></TR>\n");
  Write(L"</TABLE>\n");
  CString picture;
  GetLocaleLongDateFormat(picture);
  const LocalDateTime now = LocalNow();
  const CString today = FormatDateText(now.day, now.month, now.year, picture);
  return Write(std::wstring(L"<B><SMALL>") + today.GetString() + L"</SMALL></B><BR>\n");
}

// Writes nothing and just reports whether the page is still in order.
bool HTMLOut::OutputFooter() { return Healthy(); }

bool HTMLOut::EndReport() {
  if (!m_File) return false;
  Write(L"</BODY>");
  Write(L"</HTML>");
  // Asked before closing, as the stream cannot be queried afterwards. fclose writes out what is
  // still buffered, so its own result counts too.
  const bool written = Healthy();
  const bool closed = std::fclose(m_File) == 0;
  m_File = nullptr;
  return written && closed;
}

// Call after EndReport: until the file is closed, its last text may still sit in the buffer.
void HTMLOut::DisplayReport(HWND) {
  if (!m_FileName.IsEmpty()) proc::ShellExecute(L"", m_FileName.GetString());
}

void HTMLOut::PrintReport(HWND) {
  // There is no print verb for a page on the desktop: the page is printed through the toolkit.
  if (!m_FileName.IsEmpty()) ui::PrintHtmlFile(m_FileName.GetString());
}

}  // namespace KcxHtmlOut
