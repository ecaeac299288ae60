// Escaping, line breaks, link addresses and font rules of the HTML event report.
#include "core/engine/report_html_text.h"

namespace report_html {

namespace {

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }
bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

wchar_t AsciiLower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// The scheme in front of the first ":" in lower case, or empty for a relative target: a scheme is a
// letter followed by letters, digits, "+", "-" and "." up to the colon.
std::wstring SchemeOf(std::wstring_view address) {
  if (address.empty() || !IsAsciiLetter(address[0])) return {};
  std::wstring scheme;
  for (wchar_t c : address) {
    if (c == L':') return scheme;
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != L'+' && c != L'-' && c != L'.') return {};
    scheme += AsciiLower(c);
  }
  return {};
}

// Letters beyond ASCII are kept: none of them means anything to a style sheet.
bool BelongsInFace(wchar_t c) {
  if (c >= 0xA0) return true;
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == L' ' || c == L'-';
}

}  // namespace

std::wstring Escaped(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&#60;"; break;
      case L'>': out += L"&#62;"; break;
      default: out += c;
    }
  }
  return out;
}

std::wstring LineBreaksToBR(std::wstring_view text) {
  // One pass gives what the three replacements in turn give: a "\r\n" pair is one break.
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
      out += L"<BR>";
      ++i;
    } else if (text[i] == L'\n' || text[i] == L'\r') {
      out += L"<BR>";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::wstring EscapedWithBreaks(std::wstring_view text) { return LineBreaksToBR(Escaped(text)); }

std::optional<std::wstring> LinkAddress(std::wstring_view address) {
  if (address.empty() || address[0] == L' ') return std::nullopt;
  for (wchar_t c : address) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return std::nullopt;
  }
  const std::wstring scheme = SchemeOf(address);
  if (!scheme.empty() && scheme != L"http" && scheme != L"https" && scheme != L"mailto") return std::nullopt;
  std::wstring out;
  out.reserve(address.size());
  for (wchar_t c : address) {
    switch (c) {
      case L'"': out += L"%22"; break;
      case L'&': out += L"&amp;"; break;
      default: out += c;
    }
  }
  return out;
}

std::wstring FontRule(const LOGFONTW& font, COLORREF color) {
  std::wstring face;
  for (wchar_t c : GetFaceName(font)) {
    if (BelongsInFace(c)) face += c;
  }
  const std::wstring weight = font.lfWeight == 0 ? L"normal" : std::to_wstring(font.lfWeight);
  return L"{ font: " + std::wstring(font.lfItalic ? L"italic" : L"normal") + L" " + weight + L" " +
         std::to_wstring(font.lfHeight) + L"pt/" + std::to_wstring(static_cast<long long>(font.lfHeight) + 2) + L"pt " + face +
         L"; color: rgb(" + std::to_wstring(GetRValue(color)) + L"," + std::to_wstring(GetGValue(color)) + L"," +
         std::to_wstring(GetBValue(color)) + L")}";
}

}  // namespace report_html
