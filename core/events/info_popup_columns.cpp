// Which event properties the information pop-up shows after its fixed ones, in which order.
#include "core/events/info_popup_columns.h"

#include <algorithm>
#include <cereal/archives/binary.hpp>
#include <utility>

using namespace KcxTypes;

// Keeps an ordered list of event properties, each with a shown flag, and derives the pop-up's
// columns from it. A new collection starts with the default entries, which callers then add to,
// remove, toggle or swap. GetShownColumns puts the fixed properties in front and leaves hidden
// entries out. The cereal templates at the end write the list and read it back, and loading
// replaces the entries held before.
CInfoPopupColumnsCollection::CInfoPopupColumnsCollection() { SetDefaultColumns(); }

bool CInfoPopupColumnsCollection::operator!=(const CInfoPopupColumnsCollection& other) const {
  auto same = [](const InfoPopupColumn& a, const InfoPopupColumn& b) {
    return a.GetProperty() == b.GetProperty() && a.IsShown() == b.IsShown();
  };
  // Passing both ends lets std::equal find a difference in count; with only the start of the other
  // list, a shorter one would be read past its end.
  return !std::equal(m_columns.begin(), m_columns.end(), other.m_columns.begin(), other.m_columns.end(), same);
}

void CInfoPopupColumnsCollection::SetDefaultColumns() {
  m_columns = {{EP_NOTES, true}, {EP_SOURCES, true}, {EP_CATEGORY, false}, {EP_PLACE, false}};
}

void CInfoPopupColumnsCollection::Clear() { m_columns.clear(); }

void CInfoPopupColumnsCollection::AddColumn(EVENT_PROPERTY property, bool shown) {
  auto present = std::find_if(m_columns.begin(), m_columns.end(),
                              [property](const InfoPopupColumn& c) { return c.GetProperty() == property; });
  if (present == m_columns.end()) m_columns.emplace_back(property, shown);
}

void CInfoPopupColumnsCollection::RemoveColumn(EVENT_PROPERTY property) {
  auto present = std::find_if(m_columns.begin(), m_columns.end(),
                              [property](const InfoPopupColumn& c) { return c.GetProperty() == property; });
  // The check is needed because erasing end() is undefined. The remaining entries keep their
  // order.
  if (present != m_columns.end()) m_columns.erase(present);
}

void CInfoPopupColumnsCollection::SetShown(size_t index, bool shown) {
  if (index < m_columns.size()) m_columns[index].SetShown(shown);
}

void CInfoPopupColumnsCollection::ToggleShown(size_t index) {
  if (index < m_columns.size()) m_columns[index].SetShown(!m_columns[index].IsShown());
}

void CInfoPopupColumnsCollection::SwapColumns(size_t first, size_t second) {
  if (first < m_columns.size() && second < m_columns.size()) std::swap(m_columns[first], m_columns[second]);
}

void CInfoPopupColumnsCollection::GetShownColumns(std::vector<EVENT_PROPERTY>& columns) const {
  // The assignment drops whatever the caller's vector held before.
  columns = {EP_NAME, EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME};
  for (const InfoPopupColumn& c : m_columns) {
    if (c.IsShown()) columns.push_back(c.GetProperty());
  }
}

template <class Archive>
void CInfoPopupColumnsCollection::InfoPopupColumn::save(Archive& archive, std::uint32_t) const {
  // The casts fix the width of both values, whatever size the enum and bool have. The load below
  // must read the same types in the same order.
  archive(static_cast<std::int32_t>(m_property), static_cast<std::uint8_t>(m_shown ? 1 : 0));
}

template <class Archive>
void CInfoPopupColumnsCollection::InfoPopupColumn::load(Archive& archive, std::uint32_t) {
  std::int32_t property = 0;
  std::uint8_t shown = 0;
  // Reads into locals of the stored widths before converting; a flag byte other than 0 counts as
  // shown.
  archive(property, shown);
  m_property = static_cast<EVENT_PROPERTY>(property);
  m_shown = shown != 0;
}

template <class Archive>
void CInfoPopupColumnsCollection::save(Archive& archive, std::uint32_t) const {
  archive(cereal::make_size_tag(static_cast<cereal::size_type>(m_columns.size())));
  for (const InfoPopupColumn& c : m_columns) archive(c);
}

template <class Archive>
void CInfoPopupColumnsCollection::load(Archive& archive, std::uint32_t) {
  cereal::size_type count = 0;
  archive(cereal::make_size_tag(count));
  // Cleared only after the count was read, so a failure there keeps the old entries. A failure
  // inside the loop leaves the entries read so far.
  m_columns.clear();
  // No reserve: the count comes from outside; a short body throws before it runs out.
  for (cereal::size_type i = 0; i < count; ++i) {
    InfoPopupColumn column;
    archive(column);
    m_columns.push_back(column);
  }
}

// The template bodies are visible in this source file only, so each archive type in use needs an
// instantiation here; another archive would otherwise fail to link. The entry's own save and load
// are instantiated through these.
template void CInfoPopupColumnsCollection::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void CInfoPopupColumnsCollection::load(cereal::BinaryInputArchive&, std::uint32_t);
