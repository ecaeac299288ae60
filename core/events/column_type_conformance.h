// The kind of every custom column of the open document.
#pragma once

#include <cstdint>
#include <map>

#include "core/events/event_property.h"
#include "core/events/event_property_names.h"

// One instance per process, from RequestConformance; it starts empty.
class ColumnTypeConformance {
 public:
  using SUBTYPE = VKEP_EventProperty::SUBTYPE;

  // Kind first, column second; replaces an earlier entry.
  void SetTypeForColumn(SUBTYPE type, KcxTypes::EVENT_PROPERTY property);
  // A standard column (below 88) has its fixed kind whatever was recorded for it; a custom column the
  // recorded kind, or plain text when none was.
  SUBTYPE Type(KcxTypes::EVENT_PROPERTY property) const;
  void RemoveColumnType(KcxTypes::EVENT_PROPERTY property);
  void Clear();

 private:
  friend ColumnTypeConformance* RequestConformance();
  friend class cereal::access;
  ColumnTypeConformance() = default;

  // Body: a u64 entry count, then per entry the property (i32) and the kind (i32).
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  std::map<KcxTypes::EVENT_PROPERTY, SUBTYPE> m_types;
};

// The process-wide conformance, created empty on the first call.
ColumnTypeConformance* RequestConformance();
