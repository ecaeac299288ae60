// Reading the elements of an event's link text into linked files.
#include "core/import/event_xml_parser.h"

#include "core/engine/doc_list.h"
#include "core/events/attachment.h"
#include "platform/text/case_fold.h"

namespace {

// The first position of the needle in the text at or after from, without regard to case.
size_t FindNoCase(const std::wstring& text, const std::wstring& needle, size_t from) {
  if (needle.empty() || text.size() < needle.size()) return std::wstring::npos;
  const std::wstring folded = text::FoldCase(text);
  return folded.find(text::FoldCase(needle), from);
}

}  // namespace

bool EventXmlParser::getNextFieldName(const std::wstring& text, std::wstring& name) {
  const size_t open = text.find(L'<');
  if (open == std::wstring::npos) return false;
  const size_t close = text.find(L'>', open + 1);
  if (close == std::wstring::npos) return false;
  name = text.substr(open + 1, close - open - 1);
  return true;
}

std::wstring EventXmlParser::getXmlChunk(const std::wstring& text, const std::wstring& element, std::wstring& inner) {
  inner.clear();
  const std::wstring open = L"<" + element + L">";
  const std::wstring empty = L"<" + element + L"/>";
  const size_t at = FindNoCase(text, open, 0);
  const size_t atEmpty = FindNoCase(text, empty, 0);
  if (atEmpty != std::wstring::npos && (at == std::wstring::npos || atEmpty < at)) return text.substr(atEmpty + empty.size());
  if (at == std::wstring::npos) return {};
  const size_t start = at + open.size();
  const size_t close = FindNoCase(text, L"</" + element + L">", start);
  if (close == std::wstring::npos) {
    inner = text.substr(start);
    return {};
  }
  inner = text.substr(start, close - start);
  return text.substr(close + element.size() + 3);
}

bool EventXmlParser::toAttachment(const std::wstring& text, CAttachment* attachment) {
  if (!attachment) return false;
  std::wstring value;
  getXmlChunk(text, L"Type", value);
  if (!value.empty()) attachment->m_DocType = CGDocList::StringToDocType(Unescape(value));
  getXmlChunk(text, L"Nickname", value);
  attachment->m_szNickname = Unescape(value);
  getXmlChunk(text, L"Path", value);
  attachment->m_szPath = Unescape(value);
  if (attachment->m_szNickname.empty()) attachment->m_szNickname = attachment->m_szPath;
  return true;
}

std::wstring EventXmlParser::Escape(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::wstring EventXmlParser::Unescape(const std::wstring& text) {
  static const struct {
    const wchar_t* entity;
    wchar_t c;
  } kEntities[] = {{L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}};
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    bool replaced = false;
    if (text[i] == L'&') {
      for (const auto& entry : kEntities) {
        if (text.compare(i, std::char_traits<wchar_t>::length(entry.entity), entry.entity) == 0) {
          out += entry.c;
          i += std::char_traits<wchar_t>::length(entry.entity) - 1;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i];
  }
  return out;
}
