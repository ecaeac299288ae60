// The kind of every custom column of the open document.
#include "core/events/column_type_conformance.h"

#include <cereal/archives/binary.hpp>
#include <memory>

#include "core/events/column_types.h"

// Keeps recorded column kinds in a map and answers for standard columns from the fixed table of
// ColumnTypes. Type chooses between the two by the property's number, so an entry recorded for a
// standard column is stored and saved but has no effect on the answer. save and load pass the
// whole map through cereal, in ascending property order.
void ColumnTypeConformance::SetTypeForColumn(SUBTYPE type, KcxTypes::EVENT_PROPERTY property) {
  m_types[property] = type;
}

ColumnTypeConformance::SUBTYPE ColumnTypeConformance::Type(KcxTypes::EVENT_PROPERTY property) const {
  if (property < KcxTypes::EP_CUSTOM) return GetColumnTypes()->TypeForStandardColumn(property);
  auto found = m_types.find(property);
  return found == m_types.end() ? VKEP_EventProperty::ST_TEXT : found->second;
}

void ColumnTypeConformance::RemoveColumnType(KcxTypes::EVENT_PROPERTY property) { m_types.erase(property); }

void ColumnTypeConformance::Clear() { m_types.clear(); }

template <class Archive>
void ColumnTypeConformance::save(Archive& archive, std::uint32_t) const {
  archive(cereal::make_size_tag(static_cast<cereal::size_type>(m_types.size())));
  for (const auto& [property, type] : m_types) {
    archive(static_cast<std::int32_t>(property), static_cast<std::int32_t>(type));
  }
}

template <class Archive>
void ColumnTypeConformance::load(Archive& archive, std::uint32_t) {
  cereal::size_type count = 0;
  archive(cereal::make_size_tag(count));
  // Emptied only once the count has been read: a throw there keeps the old entries, a later one
  // leaves those loaded so far.
  m_types.clear();
  for (cereal::size_type i = 0; i < count; ++i) {  // a short body throws before the count runs out
    std::int32_t property = 0;
    std::int32_t type = 0;
    archive(property, type);
    // emplace keeps the first entry when a property repeats, whereas SetTypeForColumn lets the
    // last one win.
    m_types.emplace(static_cast<KcxTypes::EVENT_PROPERTY>(property), static_cast<SUBTYPE>(type));
  }
}

// The template bodies are visible in this source file alone, so each archive type used elsewhere
// needs its instantiation here.
template void ColumnTypeConformance::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void ColumnTypeConformance::load(cereal::BinaryInputArchive&, std::uint32_t);

ColumnTypeConformance* RequestConformance() {
  static std::shared_ptr<ColumnTypeConformance> instance(new ColumnTypeConformance);
  return instance.get();
}
