// The event XML codec's forms: events, charts, linked files and link lists.
#include <optional>

#include "core/engine/doc_list.h"
#include "core/events/attachment.h"
#include "core/events/event.h"
#include "core/import/event_xml_parser.h"
#include "core/import/event_xml_parser_private.h"
#include "platform/text/case_fold.h"

namespace {

using KcxChartTypes::CHART_PROPERTY;
using KcxTypes::EVENT_PROPERTY;

// Eight or more digits written together ("20010515") are year, month and day.
void HyphenateDate(std::wstring& value) {
  // Only the length and the absence of a separator are checked, not that the characters are
  // digits. "2001-05-15" has a hyphen and stays as it is.
  if (value.size() < 8 || value.find_first_of(L"\\/- ") != std::wstring::npos) return;
  // The later position goes first, so that the earlier one still holds: "20010515" becomes
  // "200105-15", then "2001-05-15".
  value.insert(6, 1, L'-');
  value.insert(4, 1, L'-');
}

// EP_MAX_VISIBLE is the look-up's answer for an unknown name. As nullopt it makes ReadChildren
// pass the child over.
std::optional<EVENT_PROPERTY> EventProperty(std::wstring_view name) {
  const EVENT_PROPERTY property = KcxTypes::StringToEventProperty(name);
  if (property == KcxTypes::EP_MAX_VISIBLE) return std::nullopt;
  return property;
}

std::optional<CHART_PROPERTY> ChartProperty(std::wstring_view name) {
  // The look-up takes a C string, and a view into the file's text has no terminator of its own,
  // hence the copy.
  const CHART_PROPERTY property = KcxChartTypes::StringToChartProperty(std::wstring(name).c_str());
  if (property == KcxChartTypes::CP_NONE) return std::nullopt;
  return property;
}

// The children of the text's first element; the body stays the whole text when that element is unclosed.
template <class P, class Map>
bool ReadChildren(std::wstring_view text, ARRAY<P>& properties, ARRAY<std::wstring>& values, Map map) {
  // Clearing comes before the first return, so a false result leaves both lists empty and a caller
  // can reuse them from one element to the next.
  properties.Clear();
  values.Clear();
  std::wstring_view name;
  if (!xml_detail::NextFieldName(text, name)) return false;
  std::wstring_view body = text;
  const xml_detail::Chunk first = xml_detail::FindChunk(text, name);
  if (first.closed) body = text.substr(first.innerBegin, first.innerEnd - first.innerBegin);
  return xml_detail::ForEachElement(body, [&](std::wstring_view child, std::wstring_view value) {
    const std::optional<P> property = map(child);
    if (!property) return;
    // Unescaping waits until the elements are split, so "&lt;" inside a value cannot be taken for
    // the start of a tag.
    std::wstring text = EventXmlParser::Unescape(std::wstring(value));
    if constexpr (std::is_same_v<P, EVENT_PROPERTY>) {
      if (*property == KcxTypes::EP_START_DATE || *property == KcxTypes::EP_END_DATE) HyphenateDate(text);
    }
    // Both lists grow together, which keeps a property and its value at the same index.
    properties.Insert(*property);
    values.Insert(text);
  });
}

// Each element that opens with the tag, read from its opening tag on, in order.
template <class P, class Map, class Visit>
void ForEachElementOf(std::wstring_view text, std::wstring_view tag, Map map, Visit&& visit) {
  // One pair of lists serves all elements and is refilled for each, so a visitor must copy what it
  // wants to keep.
  ARRAY<P> one;
  ARRAY<std::wstring> oneValues;
  // The search resumes one character past the opening tag, not past the element, so an unclosed
  // element does not hide those after it. Elements without a usable child are not visited.
  for (size_t at = text.find(tag); at != std::wstring_view::npos; at = text.find(tag, at + 1))
    if (ReadChildren(text.substr(at), one, oneValues, map)) visit(one, oneValues);
}

// One pair of lists per element that opens with the tag.
template <class P, class Map>
bool ReadEvery(std::wstring_view text, std::wstring_view tag, ARRAY<ARRAY<P>>& properties,
               ARRAY<ARRAY<std::wstring>>& values, Map map) {
  properties.Clear();
  values.Clear();
  // Room for every element at once: growing a list one element at a time copies its slots each time.
  const int32_t elements = xml_detail::CountTag(text, tag, ARRAY<P>::kMaxCapacity);
  // The count is an upper bound, since elements that yield no child get no entry. Lists that
  // already have the room are left alone.
  if (elements > properties.MemAllocated()) properties.Resize(elements - properties.MemAllocated());
  if (elements > values.MemAllocated()) values.Resize(elements - values.MemAllocated());
  ForEachElementOf<P>(text, tag, map, [&](const ARRAY<P>& one, const ARRAY<std::wstring>& oneValues) {
    properties.Insert(one);
    values.Insert(oneValues);
  });
  // True even when the tag never occurs; callers learn that from the empty lists.
  return true;
}

}  // namespace

// Steps through the text just as ForEachElementOf does, so the count covers each element that one
// tries. It stops at `most`, which keeps the request for room within the list's capacity.
int32_t xml_detail::CountTag(std::wstring_view text, std::wstring_view tag, int32_t most) {
  int32_t count = 0;
  for (size_t at = text.find(tag); at != std::wstring_view::npos && count < most; at = text.find(tag, at + 1)) ++count;
  return count;
}

// Hands over one event at a time, so a large file's events need not all be held as ReadEvery holds
// them. The lists passed to `visit` are overwritten by the next event.
void xml_detail::ForEachEvent(
    std::wstring_view text,
    const std::function<void(const ARRAY<EVENT_PROPERTY>&, const ARRAY<std::wstring>&)>& visit) {
  ForEachElementOf<EVENT_PROPERTY>(text, L"<EVENT>", EventProperty, visit);
}

bool EventXmlParser::fromXML(const std::wstring& text, ARRAY<EVENT_PROPERTY>& properties, ARRAY<std::wstring>& values) {
  return ReadChildren(text, properties, values, EventProperty);
}

bool EventXmlParser::fromXML(const std::wstring& text, ARRAY<ARRAY<EVENT_PROPERTY>>& properties,
                             ARRAY<ARRAY<std::wstring>>& values) {
  return ReadEvery(text, L"<EVENT>", properties, values, EventProperty);
}

bool EventXmlParser::chartFromXML(const std::wstring& text, ARRAY<CHART_PROPERTY>& properties,
                                  ARRAY<std::wstring>& values) {
  return ReadChildren(text, properties, values, ChartProperty);
}

bool EventXmlParser::chartFromXML(const std::wstring& text, ARRAY<ARRAY<CHART_PROPERTY>>& properties,
                                  ARRAY<ARRAY<std::wstring>>& values) {
  return ReadEvery(text, L"<CHART>", properties, values, ChartProperty);
}

// Replaces what `text` held. Only values are escaped; names come from the property table.
bool EventXmlParser::toXML(const ARRAY<EVENT_PROPERTY>& columns, const ARRAY<std::wstring>& values, std::wstring& text) {
  text = L"<EVENT>";
  for (int32_t i = 0; i < columns.Length() && i < values.Length(); ++i) {
    const std::wstring name = KcxTypes::EventPropertyToString(columns[i]);
    text += L"<" + name + L">" + Escape(values[i]) + L"</" + name + L">";
  }
  text += L"</EVENT>";
  return true;
}

bool EventXmlParser::toEvent(const std::wstring& text, cEVENT* event) {
  if (!event) return false;
  ARRAY<EVENT_PROPERTY> properties;
  ARRAY<std::wstring> values;
  // The text is read in full before the event is touched, so a text without a usable child leaves
  // the event unchanged.
  if (!fromXML(text, properties, values)) return false;
  cEVENT::Set(*event, properties, values);
  return true;
}

bool EventXmlParser::toAttachment(const std::wstring& text, CAttachment* attachment) {
  if (!attachment) return false;
  // Reads the elements of the text itself, not the children of its first element as toEvent does.
  // Fields whose element is absent keep their earlier values.
  const bool any = xml_detail::ForEachElement(text, [&](std::wstring_view name, std::wstring_view value) {
    if (text::EqualsNoCase(name, L"Type")) attachment->m_DocType = CGDocList::StringToDocType(Unescape(std::wstring(value)));
    if (text::EqualsNoCase(name, L"Nickname")) attachment->m_szNickname = Unescape(std::wstring(value));
    if (text::EqualsNoCase(name, L"Path")) attachment->m_szPath = Unescape(std::wstring(value));
  });
  // This waits until all elements are read because Nickname may come before or after Path.
  if (!attachment->m_szPath.empty() && attachment->m_szNickname.empty()) attachment->m_szNickname = attachment->m_szPath;
  return any;
}

// `links` is not cleared first, so calls can add to one list. Other elements are passed over
// without adding a link.
bool EventXmlParser::toLinkList(const std::wstring& text, std::vector<std::wstring>& links) {
  return xml_detail::ForEachElement(text, [&](std::wstring_view name, std::wstring_view value) {
    if (text::EqualsNoCase(name, L"Name") || text::EqualsNoCase(name, L"Path") || text::EqualsNoCase(name, L"QLYLink"))
      links.push_back(Unescape(std::wstring(value)));
  });
}
