// The list values: a simple list of texts and a list of links kept as triples.
#include "core/events/event_property.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t kTextsPerLink = 3;  // display text, link, QLY link

}  // namespace

std::shared_ptr<VKEP_EventProperty> VKEP_SimpleList::Clone() const {
  auto copy = std::make_shared<VKEP_SimpleList>();
  copy->m_values = m_values;
  return copy;
}

void VKEP_SimpleList::GetValues(std::vector<std::wstring>& values) const { values = m_values; }

std::wstring VKEP_SimpleList::JoinLines(size_t firstIndex, size_t step) const {
  std::wstring joined;
  for (size_t i = firstIndex; i < m_values.size(); i += step) {
    if (!joined.empty()) joined.push_back(m_separator);
    joined += m_values[i];
  }
  return joined;
}

std::wstring VKEP_SimpleList::GetText() const { return JoinLines(0, 1); }

std::wstring VKEP_SimpleList::GetDisplayText() const { return GetText(); }

bool VKEP_SimpleList::ValidateValues(const std::vector<std::wstring>&) const { return true; }

bool VKEP_SimpleList::ValidateText(const std::wstring&) const { return true; }

bool VKEP_SimpleList::SetValues(const std::vector<std::wstring>& values) {
  if (!ValidateValues(values)) return false;
  m_values = values;
  return true;
}

bool VKEP_SimpleList::TakeValues(std::vector<std::wstring>&& values) {
  if (!ValidateValues(values)) return false;
  m_values = std::move(values);
  return true;
}

bool VKEP_SimpleList::SetText(const std::wstring& text) {
  std::vector<std::wstring> lines;
  SeparateValueByLine(text, lines);
  TakeValues(std::move(lines));
  return true;
}

bool VKEP_SimpleList::IsEmpty() const {
  return std::all_of(m_values.begin(), m_values.end(), [](const std::wstring& v) { return v.empty(); });
}

std::wstring VKEP_SimpleList::AssignText(const std::wstring& text) {
  if (text.empty()) {
    m_values.clear();
  } else if (!m_values.empty()) {
    m_values.front() = text;
  } else {
    m_values = {text};
  }
  return text;
}

std::shared_ptr<VKEP_EventProperty> VKEP_ActiveLinkList::Clone() const {
  auto copy = std::make_shared<VKEP_ActiveLinkList>();
  copy->m_values = m_values;
  return copy;
}

std::wstring VKEP_ActiveLinkList::GetText() const { return JoinLines(0, kTextsPerLink); }

bool VKEP_ActiveLinkList::ValidateValues(const std::vector<std::wstring>& values) const {
  return values.size() % kTextsPerLink == 0;
}

bool VKEP_ActiveLinkList::SetText(const std::wstring& text) {
  // The lines are read into the list of links itself and spread out to every third slot from the back,
  // where no line is yet to be moved: one list for the whole value.
  std::vector<std::wstring> links;
  links.reserve(kTextsPerLink * (static_cast<size_t>(std::count(text.begin(), text.end(), L'\n')) + 1));
  SeparateValueByLine(text, links);
  const size_t count = links.size();
  links.resize(count * kTextsPerLink);
  for (size_t i = count; i-- > 1;) links[i * kTextsPerLink] = std::move(links[i]);
  for (size_t i = 0; i < count; ++i) {
    links[i * kTextsPerLink + 1].clear();
    links[i * kTextsPerLink + 2].clear();
  }
  TakeValues(std::move(links));
  return true;
}

std::wstring VKEP_ActiveLinkList::AssignText(const std::wstring& text) {
  if (text.empty() || !m_values.empty()) return VKEP_SimpleList::AssignText(text);
  m_values = {text, text, std::wstring()};  // the first link points where its text says
  return text;
}
