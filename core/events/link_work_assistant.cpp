// The link-list editor's model over the flat list of texts of a link-list value.
#include "core/events/link_work_assistant.h"

#include <algorithm>
#include <utility>

namespace {

// Turns the flat texts of a link-list value into link objects, lets them be edited, and flattens
// them again. The constructor cuts the list into triples and FillLinksForProperty writes them in
// the same order. Nothing here writes to the value itself, so edits reach it only when the caller
// passes the filled list on.
std::wstring TrimBlanksAndTabs(const std::wstring& text) {
  size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  size_t last = text.find_last_not_of(L" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

LinkWorkAssistant::SingleLink::SingleLink(const std::wstring& display, const std::wstring& link,
                                          const std::wstring& qlyLink) {
  // With the link in place first, an empty display text can fall back on it: a blank display with
  // "a.pdf" shows "a.pdf".
  SetLink(link);
  SetDisplayText(display);
  SetQLYLink(qlyLink);
}

LinkWorkAssistant::SingleLink::SingleLink(const std::wstring& display, const std::wstring& link)
    : SingleLink(display, link, std::wstring()) {}

LinkWorkAssistant::SingleLink::SingleLink(const std::wstring& link) { SetLink(link); }

void LinkWorkAssistant::SingleLink::SetLink(const std::wstring& link) {
  m_link = TrimBlanksAndTabs(link);
  // Fills an empty display text only; one taken from an earlier link stays when the link changes.
  if (m_display.empty()) m_display = m_link;
}

void LinkWorkAssistant::SingleLink::SetDisplayText(const std::wstring& display) {
  m_display = TrimBlanksAndTabs(display);
  if (m_display.empty()) m_display = m_link;
}

LinkWorkAssistant::LinkWorkAssistant(const std::shared_ptr<VKEP_EventProperty>& value) {
  if (!value || value->Type() != VKEP_EventProperty::ST_LINK_LIST) return;
  std::vector<std::wstring> texts;
  value->GetValues(texts);
  // Seven texts give the triples at 0 and 3 and drop the seventh. Testing i <= size - 3 instead
  // would wrap around for fewer than three texts.
  for (size_t i = 0; i + 3 <= texts.size(); i += 3) {
    m_links.push_back(std::make_shared<SingleLink>(texts[i], texts[i + 1], texts[i + 2]));
  }
}

std::shared_ptr<LinkWorkAssistant::SingleLink> LinkWorkAssistant::operator[](size_t index) const {
  return index < m_links.size() ? m_links[index] : nullptr;
}

void LinkWorkAssistant::AddLinkAt(const SingleLink& link, size_t index) {
  // A separate object, so later changes to the caller's link do not reach the list.
  auto copy = std::make_shared<SingleLink>(link.TextDisplay(), link.TextLink(), link.QLYLink());
  m_links.insert(m_links.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_links.size())), copy);
}

void LinkWorkAssistant::UpdateLinkAt(const SingleLink& link, size_t index) {
  if (index >= m_links.size()) return;
  // Changes the object in place, so a holder of its shared pointer sees the new texts.
  m_links[index]->SetDisplayText(link.TextDisplay());
  m_links[index]->SetLink(link.TextLink());
}

void LinkWorkAssistant::RemoveLinkAt(size_t index) {
  if (index < m_links.size()) m_links.erase(m_links.begin() + static_cast<std::ptrdiff_t>(index));
}

void LinkWorkAssistant::SwapLinks(size_t first, size_t second) {
  // Exchanges the pointers only; pointers handed out earlier still lead to the same links.
  if (first < m_links.size() && second < m_links.size()) std::swap(m_links[first], m_links[second]);
}

void LinkWorkAssistant::FillLinksForProperty(std::vector<std::wstring>& values) const {
  values.clear();
  for (const auto& link : m_links) {
    values.push_back(link->TextDisplay());
    values.push_back(link->TextLink());
    values.push_back(link->QLYLink());
  }
}
