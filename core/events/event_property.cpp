// The value factory, line splitting, and the plain-text value.
#include <algorithm>
#include <utility>

#include "core/events/event_property.h"

// Makes value objects by kind, splits texts into lines, and gives the single-text value its
// default behaviour. The factory and Clone both choose the class through CreateSingleValue, so a
// kind and its class stay matched. SetText and SetValues run through the virtual ValidateText and
// AssignText, which lets date, time and number classes change the rules without repeating the
// flow.
std::shared_ptr<VKEP_EventPropertyString> VKEP_EventProperty::CreateSingleValue(SUBTYPE type) {
  switch (type) {
    case ST_DATE:
      return std::make_shared<VKEP_EventPropertyDate>();
    case ST_TIME:
      return std::make_shared<VKEP_EventPropertyTime>();
    case ST_INTEGER:
      return std::make_shared<VKEP_EventPropertyInteger>();
    case ST_FLOATING:
      return std::make_shared<VKEP_EventPropertyFloating>();
    case ST_CURRENCY:
      return std::make_shared<VKEP_EventPropertyCurrency>();
    default:
      return std::make_shared<VKEP_EventPropertyString>();
  }
}

std::shared_ptr<VKEP_EventProperty> VKEP_EventProperty::CreateEventProperty(SUBTYPE type, const std::wstring& text) {
  std::shared_ptr<VKEP_EventProperty> value;
  if (type == ST_SIMPLE_LIST || type == ST_LINK_LIST) {
    if (type == ST_SIMPLE_LIST) value = std::make_shared<VKEP_SimpleList>();
    else value = std::make_shared<VKEP_ActiveLinkList>();
    value->SetText(text);
  } else {
    std::shared_ptr<VKEP_EventPropertyString> single = CreateSingleValue(type);
    // A refused date or time leaves the new value's text empty, since the result of SetText is not
    // looked at.
    if (type == ST_DATE || type == ST_TIME) single->SetText(text);
    else single->m_text = text;  // plain texts and numbers are taken unchecked
    value = single;
  }
  // Several kinds share the plain-text class, whose constructor does not set the kind; Clone later
  // reads it to choose the class.
  value->m_type = type;
  return value;
}

void VKEP_EventProperty::SeparateValueByLine(const std::wstring& text, std::vector<std::wstring>& lines) {
  size_t start = 0;
  // Line feeds plus one is the most lines the text can add; skipped empty lines only leave room
  // unused.
  lines.reserve(lines.size() + static_cast<size_t>(std::count(text.begin(), text.end(), L'\n')) + 1);
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (size_t cr = line.rfind(L'\r'); cr != std::wstring::npos) line.erase(cr, 1);
    if (!line.empty()) lines.push_back(std::move(line));
    // Steps past the line feed: "a\r\n\r\nb" gives "a" and "b", and a final line feed adds no
    // line.
    start = end + 1;
  }
}

std::shared_ptr<VKEP_EventProperty> VKEP_EventPropertyString::Clone() const {
  // Verbatim: a date or time checked again under other settings could come out empty.
  std::shared_ptr<VKEP_EventPropertyString> copy = CreateSingleValue(m_type);
  copy->m_type = m_type;
  copy->m_text = m_text;
  return copy;
}

void VKEP_EventPropertyString::GetValues(std::vector<std::wstring>& values) const {
  values.assign(1, GetDisplayText());
}

std::wstring VKEP_EventPropertyString::GetText() const { return m_text; }

std::wstring VKEP_EventPropertyString::GetDisplayText() const { return GetText(); }

std::wstring_view VKEP_EventPropertyString::TextView(std::wstring&) const { return m_text; }

std::wstring_view VKEP_EventPropertyString::DisplayTextView(std::wstring&) const { return m_text; }

bool VKEP_EventPropertyString::ValidateValues(const std::vector<std::wstring>& values) const {
  return ValidateText(values.empty() ? std::wstring() : values.front());
}

bool VKEP_EventPropertyString::ValidateText(const std::wstring&) const { return true; }

bool VKEP_EventPropertyString::SetValues(const std::vector<std::wstring>& values) {
  // An empty list counts as the empty text, so it clears the value where that text is valid.
  return SetText(values.empty() ? std::wstring() : values.front());
}

bool VKEP_EventPropertyString::SetText(const std::wstring& text) {
  if (!ValidateText(text)) return false;
  AssignText(text);
  return true;
}

bool VKEP_EventPropertyString::TakeText(std::wstring&& text) {
  if (!ValidateText(text)) return false;
  // Bypasses AssignText, so a class that changes texts while storing them must override this too,
  // as the number classes do.
  m_text = std::move(text);
  return true;
}

bool VKEP_EventPropertyString::IsEmpty() const { return m_text.empty(); }

std::wstring VKEP_EventPropertyString::AssignText(const std::wstring& text) {
  m_text = text;
  return m_text;
}
