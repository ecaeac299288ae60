// The clean-up of an imported XML file's text before its elements are read; each pass is linear.
#include <algorithm>
#include <cstddef>

#include "core/import/event_xml_parser.h"
#include "platform/text/case_fold.h"

namespace {

bool IsCSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace

// Each pass only removes characters, so it writes its result over the text as it reads: a file's text
// is often hundreds of megabytes, and a copy of it would be as large again.
void EventXmlParser::stripComments(std::wstring& text) {
  size_t kept = 0, copied = 0;
  // After a removal the search goes on one character past where the comment stood.
  for (size_t from = 0;;) {
    const size_t open = text.find(L"<!--", from);
    if (open == std::wstring::npos) break;
    const size_t close = text.find(L"-->", open + 4);
    if (close == std::wstring::npos) break;
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(copied), text.begin() + static_cast<std::ptrdiff_t>(open),
              text.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += open - copied;
    copied = close + 3;
    from = copied + 1;
  }
  if (copied == 0) return;
  text.erase(std::copy(text.begin() + static_cast<std::ptrdiff_t>(copied), text.end(),
                       text.begin() + static_cast<std::ptrdiff_t>(kept)),
             text.end());
}

void EventXmlParser::uppercaseEntities(std::wstring& text) {
  // A "<" with no ">" after it opens no tag.
  const size_t lastClose = text.rfind(L'>');
  if (lastClose == std::wstring::npos) return;
  bool inTag = false;
  for (size_t i = 0; i < lastClose; ++i) {
    if (text[i] == L'<') inTag = true;
    else if (text[i] == L'>') inTag = false;
    else if (inTag) text[i] = text::UpperCase(text[i]);
  }
}

void EventXmlParser::stripWhitespace(std::wstring& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsCSpace(text[begin])) ++begin;
  while (end > begin && IsCSpace(text[end - 1])) --end;
  size_t out = 0;
  for (size_t i = begin; i < end;) {
    if (!IsCSpace(text[i])) {
      text[out++] = text[i++];
      continue;
    }
    size_t runEnd = i;
    while (runEnd < end && IsCSpace(text[runEnd])) ++runEnd;
    const bool betweenTags = out > 0 && text[out - 1] == L'>' && runEnd < end && text[runEnd] == L'<';
    if (!betweenTags)
      while (i < runEnd) text[out++] = text[i++];
    i = runEnd;
  }
  text.resize(out);
}
