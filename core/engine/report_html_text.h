// The text conversions of the HTML event report: document texts, link addresses and fonts made safe
// for the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/logfont.h"
#include "platform/win/types.h"

namespace report_html {

// "&", "<" and ">" as "&amp;", "&#60;" and "&#62;", so the text reads back as it was.
std::wstring Escaped(std::wstring_view text);
// "\r\n", then a lone "\n", then a lone "\r" become "<BR>"; run after Escaped, so the tags stay tags.
std::wstring LineBreaksToBR(std::wstring_view text);
std::wstring EscapedWithBreaks(std::wstring_view text);

// The address as it goes into an href attribute ("&" as "&amp;", a double quote as "%22"), or none when
// it may not become a link: only http, https and mailto addresses and relative targets are taken, and
// nothing with control characters or a leading blank, which browsers strip before reading the scheme.
std::optional<std::wstring> LinkAddress(std::wstring_view address);

// "{ font: <style> <weight> <size>pt/<size + 2>pt <face>; color: rgb(r,g,b)}" for a font whose height
// is in points. Only letters, digits, blanks and hyphens of the face are written, so a face name
// cannot end the rule or the style sheet.
std::wstring FontRule(const LOGFONTW& font, COLORREF color);

}  // namespace report_html
