// The element walk behind every form of the event XML codec, on views so that no step copies the rest.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/events/event_property_names.h"
#include "core/foundations/array.h"

namespace xml_detail {

// Where the first element of a name lies in a text, as offsets into it.
struct Chunk {
  bool found = false;   // the opening tag is there
  bool closed = false;  // a closing tag follows it, so the inner text is known
  size_t innerBegin = 0;
  size_t innerEnd = 0;
  size_t next = 0;  // where the text after the element (or after an unclosed opening tag) begins
};

Chunk FindChunk(std::wstring_view text, std::wstring_view name);
// The name between the first "<" and the next ">"; false when there is none.
bool NextFieldName(std::wstring_view text, std::wstring_view& name);

// Calls visit(name, value) for each element of the text in order. An unclosed element is visited with
// the value of the element before it (empty for the first), as the tag format has always been read.
// True when any element was visited.
template <class Visit>
bool ForEachElement(std::wstring_view text, Visit&& visit) {
  std::wstring_view name;
  std::wstring_view value;
  bool any = false;
  while (NextFieldName(text, name)) {
    const Chunk chunk = FindChunk(text, name);
    if (!chunk.found) break;  // cannot happen: the tag just named is there
    if (chunk.closed) value = text.substr(chunk.innerBegin, chunk.innerEnd - chunk.innerBegin);
    text = text.substr(chunk.next);
    any = true;
    visit(name, value);
  }
  return any;
}

// The occurrences of the tag in the text, at most `most`.
int32_t CountTag(std::wstring_view text, std::wstring_view tag, int32_t most);
// Calls visit with each EVENT element's properties and values in file order, as the list form of
// fromXML reads them, without holding every element's lists at once; the lists are the call's own and
// last until the next element.
void ForEachEvent(std::wstring_view text,
                  const std::function<void(const ARRAY<KcxTypes::EVENT_PROPERTY>&, const ARRAY<std::wstring>&)>& visit);

}  // namespace xml_detail
