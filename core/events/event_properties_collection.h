// The typed values of one event, keyed by property number, and their archive form.
#pragma once

#include <cereal/types/polymorphic.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/events/event_property.h"
#include "core/events/event_property_names.h"

// Owns its values through shared pointers; copies clone every value, so two collections never share
// one. Values handed out by FindProperty are shared with the caller.
class EventPropertiesCollection {
 public:
  using Map = std::map<KcxTypes::EVENT_PROPERTY, std::shared_ptr<VKEP_EventProperty>>;

  EventPropertiesCollection() = default;
  EventPropertiesCollection(const EventPropertiesCollection& other);
  EventPropertiesCollection(EventPropertiesCollection&& other) noexcept;  // the source is left empty
  EventPropertiesCollection& operator=(const EventPropertiesCollection& other);
  ~EventPropertiesCollection() = default;

  // Stores the pointer itself (not a clone), replacing any value held under the key. Never null.
  void AddProperty(KcxTypes::EVENT_PROPERTY property, std::shared_ptr<VKEP_EventProperty> value);
  // True and the shared value when one is held; otherwise false and the pointer unchanged.
  bool FindProperty(KcxTypes::EVENT_PROPERTY property, std::shared_ptr<VKEP_EventProperty>& value) const;
  bool HaveProperty(KcxTypes::EVENT_PROPERTY property) const;
  // The held value's display text; empty when there is none.
  std::wstring Get(KcxTypes::EVENT_PROPERTY property) const;
  // The held value's SetText. Without one, an empty value of the column's kind is stored first, so a
  // refused text still leaves an empty value of the right kind behind.
  bool Set(KcxTypes::EVENT_PROPERTY property, const std::wstring& text);
  void RemoveProperty(KcxTypes::EVENT_PROPERTY property);
  // True when every held value is empty, and for no values at all.
  bool Empty() const;

  // In ascending property order.
  Map::const_iterator begin() const { return m_properties.begin(); }
  Map::const_iterator end() const { return m_properties.end(); }

 private:
  friend class cereal::access;
  // Body: a u64 entry count, then per entry the property (i32) and the value as a polymorphic pointer.
  // Loading empties the collection first; a property read twice keeps its first value. Archive faults
  // throw cereal::Exception and may leave the entries read before the fault.
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  Map m_properties;
};

// Keeps the value classes' polymorphic registrations in every program that uses this header.
CEREAL_FORCE_DYNAMIC_INIT(chartcore_event_properties)
