// The event XML codec's elements: tag names, element chunks and the escaping of values.
#include "core/import/event_xml_parser.h"

#include "core/import/event_xml_parser_private.h"

namespace xml_detail {

// Tags are literal and found as written: "<Name>" and "<NAME>" are different tags. The importers
// upper-case every tag of a file before reading it.
Chunk FindChunk(std::wstring_view text, std::wstring_view name) {
  // Offsets are into `text`. For "<A>x</A>" and the name "A", innerBegin is 3, innerEnd 4 and next
  // 8. The first closing tag after the opening one ends the element, so elements of the same name
  // are not paired by depth.
  std::wstring tag = L"<" + std::wstring(name) + L">";
  Chunk chunk;
  const size_t at = text.find(tag);
  if (at == std::wstring_view::npos) return chunk;
  chunk.found = true;
  chunk.innerBegin = at + tag.size();
  tag.insert(1, 1, L'/');
  const size_t close = text.find(tag, chunk.innerBegin);
  // Without a closing tag `next` still lies past the opening tag, so a caller that goes on from
  // there always moves forward.
  if (close == std::wstring_view::npos) {
    chunk.next = chunk.innerBegin;
    return chunk;
  }
  chunk.closed = true;
  chunk.innerEnd = close;
  chunk.next = close + tag.size();
  return chunk;
}

// The name is everything between the brackets, so "</A>" gives "/A" and a tag with attributes
// gives those too. It is a view into `text` and lives no longer than that text.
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

// `inner` must not be the same string as `text`, which is read again after `inner` is set. An
// element that ends the text also returns an empty string.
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
          // The loop's ++i takes the last step past the entity. Text already replaced is not
          // looked at again, so "&amp;lt;" becomes "&lt;" and not "<".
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
