// The archive bodies of the typed values.
#include <cereal/archives/binary.hpp>
#include <typeinfo>

#include "core/events/archive_text.h"
#include "core/events/event_property.h"

void VKEP_EventProperty::SetTypeFromArchive(std::int32_t type) {
  // Clone and the factory choose a class by kind, so a kind that belongs to another class would turn
  // the value into a different one on its first copy.
  std::shared_ptr<VKEP_EventProperty> probe = CreateEventProperty(static_cast<SUBTYPE>(type));
  const VKEP_EventProperty& chosen = *probe;
  if (typeid(chosen) != typeid(*this)) throw cereal::Exception("archived kind does not match its class");
  m_type = static_cast<SUBTYPE>(type);
}

template <class Archive>
void VKEP_EventPropertyString::save(Archive& archive, std::uint32_t) const {
  archive(static_cast<std::int32_t>(m_type));
  SaveArchiveText(archive, GetText());
}

template <class Archive>
void VKEP_EventPropertyString::load(Archive& archive, std::uint32_t) {
  std::int32_t type = 0;
  archive(type);
  SetTypeFromArchive(type);
  AssignText(LoadArchiveText(archive));
}

template <class Archive>
void VKEP_SimpleList::save(Archive& archive, std::uint32_t) const {
  archive(static_cast<std::int32_t>(m_type));
  std::vector<std::wstring> values;
  GetValues(values);
  SaveArchiveTexts(archive, values);
}

template <class Archive>
void VKEP_SimpleList::load(Archive& archive, std::uint32_t) {
  std::int32_t type = 0;
  archive(type);
  SetTypeFromArchive(type);
  SetValues(LoadArchiveTexts(archive));
}

template void VKEP_EventPropertyString::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void VKEP_EventPropertyString::load(cereal::BinaryInputArchive&, std::uint32_t);
template void VKEP_SimpleList::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void VKEP_SimpleList::load(cereal::BinaryInputArchive&, std::uint32_t);
