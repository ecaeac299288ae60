// The typed values of one event, keyed by property number, and their archive form.
#include "core/events/event_properties_collection.h"

#include <algorithm>
#include <cereal/archives/binary.hpp>

#include "core/events/column_type_conformance.h"
#include "core/events/event_property_registry_private.h"

EventPropertiesCollection::EventPropertiesCollection(const EventPropertiesCollection& other) { *this = other; }

EventPropertiesCollection::EventPropertiesCollection(EventPropertiesCollection&& other) noexcept
    : m_properties(std::move(other.m_properties)) {
  other.m_properties.clear();
}

EventPropertiesCollection& EventPropertiesCollection::operator=(const EventPropertiesCollection& other) {
  if (this == &other) return *this;
  m_properties.clear();
  m_properties.reserve(other.m_properties.size());
  for (const auto& [property, value] : other.m_properties) m_properties.emplace_back(property, value->Clone());
  return *this;
}

EventPropertiesCollection::Entries::iterator EventPropertiesCollection::Position(KcxTypes::EVENT_PROPERTY property) {
  return std::lower_bound(m_properties.begin(), m_properties.end(), property,
                          [](const Entry& entry, KcxTypes::EVENT_PROPERTY p) { return entry.first < p; });
}

EventPropertiesCollection::Entries::const_iterator EventPropertiesCollection::Position(
    KcxTypes::EVENT_PROPERTY property) const {
  return const_cast<EventPropertiesCollection*>(this)->Position(property);
}

void EventPropertiesCollection::AddProperty(KcxTypes::EVENT_PROPERTY property,
                                            std::shared_ptr<VKEP_EventProperty> value) {
  auto position = Position(property);
  if (position != m_properties.end() && position->first == property) position->second = std::move(value);
  else m_properties.emplace(position, property, std::move(value));
}

bool EventPropertiesCollection::FindProperty(KcxTypes::EVENT_PROPERTY property,
                                             std::shared_ptr<VKEP_EventProperty>& value) const {
  auto found = Position(property);
  if (found == m_properties.end() || found->first != property) return false;
  value = found->second;
  return true;
}

bool EventPropertiesCollection::HaveProperty(KcxTypes::EVENT_PROPERTY property) const {
  auto found = Position(property);
  return found != m_properties.end() && found->first == property;
}

std::wstring EventPropertiesCollection::Get(KcxTypes::EVENT_PROPERTY property) const {
  auto found = Position(property);
  return found == m_properties.end() || found->first != property ? std::wstring() : found->second->GetDisplayText();
}

std::wstring_view EventPropertiesCollection::TextView(KcxTypes::EVENT_PROPERTY property, std::wstring& scratch) const {
  auto found = Position(property);
  return found == m_properties.end() || found->first != property ? std::wstring_view() : found->second->TextView(scratch);
}

std::wstring_view EventPropertiesCollection::DisplayTextView(KcxTypes::EVENT_PROPERTY property,
                                                             std::wstring& scratch) const {
  auto found = Position(property);
  return found == m_properties.end() || found->first != property ? std::wstring_view()
                                                                 : found->second->DisplayTextView(scratch);
}

VKEP_EventProperty& EventPropertiesCollection::ValueToSet(KcxTypes::EVENT_PROPERTY property) {
  auto position = Position(property);
  if (position == m_properties.end() || position->first != property)
    position = m_properties.emplace(position, property,
                                    VKEP_EventProperty::CreateEventProperty(RequestConformance()->Type(property)));
  return *position->second;
}

bool EventPropertiesCollection::Set(KcxTypes::EVENT_PROPERTY property, const std::wstring& text) {
  return ValueToSet(property).SetText(text);
}

bool EventPropertiesCollection::Set(KcxTypes::EVENT_PROPERTY property, std::wstring&& text) {
  return ValueToSet(property).TakeText(std::move(text));
}

void EventPropertiesCollection::RemoveProperty(KcxTypes::EVENT_PROPERTY property) {
  auto found = Position(property);
  if (found != m_properties.end() && found->first == property) m_properties.erase(found);
}

bool EventPropertiesCollection::Empty() const {
  return std::all_of(m_properties.begin(), m_properties.end(),
                     [](const auto& entry) { return entry.second->IsEmpty(); });
}

template <class Archive>
void EventPropertiesCollection::save(Archive& archive, std::uint32_t) const {
  archive(cereal::make_size_tag(static_cast<cereal::size_type>(m_properties.size())));
  for (const auto& [property, value] : m_properties) {
    archive(static_cast<std::int32_t>(property));
    archive(value);
  }
}

template <class Archive>
void EventPropertiesCollection::load(Archive& archive, std::uint32_t) {
  cereal::size_type count = 0;
  archive(cereal::make_size_tag(count));
  m_properties.clear();
  // Entries come in any order; the stable sort keeps a repeated property's first value in front for
  // unique. Runs on a fault too, so the entries read before it are left in order.
  struct Ordered {
    Entries& entries;
    ~Ordered() {
      std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
      entries.erase(std::unique(entries.begin(), entries.end(),
                                [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                    entries.end());
    }
  } ordered{m_properties};
  ArchivedValues seen;
  // Bounded by the body: every entry takes at least eight bytes, and a short read throws.
  for (cereal::size_type i = 0; i < count; ++i) {
    std::int32_t property = 0;
    archive(property);
    std::shared_ptr<VKEP_EventProperty> value = LoadArchivedValue(archive, seen);
    if (value) m_properties.emplace_back(static_cast<KcxTypes::EVENT_PROPERTY>(property), std::move(value));
  }
}

template void EventPropertiesCollection::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void EventPropertiesCollection::load(cereal::BinaryInputArchive&, std::uint32_t);
