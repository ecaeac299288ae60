// The event XML codec's elements: tag names, element chunks and the escaping of values.
#include "core/import/event_xml_parser.h"

#include <algorithm>

#include "core/import/event_xml_parser_private.h"
#include "platform/text/case_fold.h"

namespace xml_detail {
namespace {

// Tags are matched without regard to case: link texts come from other programs too.
size_t FindNoCase(std::wstring_view text, std::wstring_view needle, size_t from = 0) {
  if (from > text.size()) return std::wstring_view::npos;
  const auto at = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(),
                              needle.end(), [](wchar_t a, wchar_t b) { return text::FoldCase(a) == text::FoldCase(b); });
  if (at == text.end()) return std::wstring_view::npos;
  return static_cast<size_t>(at - text.begin());
}

}  // namespace

Chunk FindChunk(std::wstring_view text, std::wstring_view name) {
  const std::wstring open = L"<" + std::wstring(name) + L">";
  const std::wstring empty = L"<" + std::wstring(name) + L"/>";
  Chunk chunk;
  const size_t at = FindNoCase(text, open);
  // Only an empty-element tag before the opening tag counts, so the search need not pass it.
  const size_t atEmpty = FindNoCase(text.substr(0, at == std::wstring_view::npos ? at : at + empty.size()), empty);
  if (atEmpty != std::wstring_view::npos && (at == std::wstring_view::npos || atEmpty < at)) {
    chunk.found = chunk.closed = true;
    chunk.innerBegin = chunk.innerEnd = chunk.next = atEmpty + empty.size();
    return chunk;
  }
  if (at == std::wstring_view::npos) return chunk;
  chunk.found = true;
  chunk.innerBegin = at + open.size();
  const size_t close = FindNoCase(text, L"</" + std::wstring(name) + L">", chunk.innerBegin);
  if (close == std::wstring_view::npos) {
    chunk.next = chunk.innerBegin;
    return chunk;
  }
  chunk.closed = true;
  chunk.innerEnd = close;
  chunk.next = close + name.size() + 3;
  return chunk;
}

bool NextFieldName(std::wstring_view text, std::wstring_view& name) {
  const size_t open = text.find(L'<');
  if (open == std::wstring_view::npos) return false;
  const size_t close = text.find(L'>', open + 1);
  if (close == std::wstring_view::npos) return false;
  name = text.substr(open + 1, close - open - 1);
  return true;
}

}  // namespace xml_detail

bool EventXmlParser::getNextFieldName(const std::wstring& text, std::wstring& name) {
  std::wstring_view found;
  if (!xml_detail::NextFieldName(text, found)) return false;
  name.assign(found);
  return true;
}

std::wstring EventXmlParser::getXmlChunk(const std::wstring& text, const std::wstring& element, std::wstring& inner) {
  const xml_detail::Chunk chunk = xml_detail::FindChunk(text, element);
  if (!chunk.found) return {};
  if (chunk.closed) inner = text.substr(chunk.innerBegin, chunk.innerEnd - chunk.innerBegin);
  return text.substr(chunk.next);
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
