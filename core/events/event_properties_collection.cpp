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
  for (const auto& [property, value] : other.m_properties) m_properties.emplace(property, value->Clone());
  return *this;
}

void EventPropertiesCollection::AddProperty(KcxTypes::EVENT_PROPERTY property,
                                            std::shared_ptr<VKEP_EventProperty> value) {
  m_properties[property] = std::move(value);
}

bool EventPropertiesCollection::FindProperty(KcxTypes::EVENT_PROPERTY property,
                                             std::shared_ptr<VKEP_EventProperty>& value) const {
  auto found = m_properties.find(property);
  if (found == m_properties.end()) return false;
  value = found->second;
  return true;
}

bool EventPropertiesCollection::HaveProperty(KcxTypes::EVENT_PROPERTY property) const {
  return m_properties.count(property) != 0;
}

std::wstring EventPropertiesCollection::Get(KcxTypes::EVENT_PROPERTY property) const {
  auto found = m_properties.find(property);
  return found == m_properties.end() ? std::wstring() : found->second->GetDisplayText();
}

bool EventPropertiesCollection::Set(KcxTypes::EVENT_PROPERTY property, const std::wstring& text) {
  std::shared_ptr<VKEP_EventProperty>& value = m_properties[property];
  if (!value) value = VKEP_EventProperty::CreateEventProperty(RequestConformance()->Type(property));
  return value->SetText(text);
}

void EventPropertiesCollection::RemoveProperty(KcxTypes::EVENT_PROPERTY property) { m_properties.erase(property); }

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
  ArchivedValues seen;
  // Bounded by the body: every entry takes at least eight bytes, and a short read throws.
  for (cereal::size_type i = 0; i < count; ++i) {
    std::int32_t property = 0;
    archive(property);
    std::shared_ptr<VKEP_EventProperty> value = LoadArchivedValue(archive, seen);
    if (value) m_properties.emplace(static_cast<KcxTypes::EVENT_PROPERTY>(property), std::move(value));
  }
}

template void EventPropertiesCollection::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void EventPropertiesCollection::load(cereal::BinaryInputArchive&, std::uint32_t);
