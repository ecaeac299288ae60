// The typed values of one event, keyed by property number, and their archive form.
#pragma once

#include <cereal/types/polymorphic.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/event_property.h"
#include "core/events/event_property_names.h"

// Owns its values through shared pointers; copies clone every value, so two collections never share
// one. Values handed out by FindProperty are shared with the caller. The entries lie in one block in
// ascending property order: an event holds a handful, and sorts read them for every event in the list.
class EventPropertiesCollection {
 public:
  using Entry = std::pair<KcxTypes::EVENT_PROPERTY, std::shared_ptr<VKEP_EventProperty>>;
  using Entries = std::vector<Entry>;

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
  // The held value's stored or display text without a copy where it can (VKEP_EventProperty's views);
  // empty when there is none.
  std::wstring_view TextView(KcxTypes::EVENT_PROPERTY property, std::wstring& scratch) const;
  std::wstring_view DisplayTextView(KcxTypes::EVENT_PROPERTY property, std::wstring& scratch) const;
  // The held value's SetText. Without one, an empty value of the column's kind is stored first, so a
  // refused text still leaves an empty value of the right kind behind.
  bool Set(KcxTypes::EVENT_PROPERTY property, const std::wstring& text);
  // The same, taking the text's characters where the value keeps them as they are.
  bool Set(KcxTypes::EVENT_PROPERTY property, std::wstring&& text);
  // Room for this many values more, so that filling an event's columns takes one block.
  void Reserve(size_t more) { m_properties.reserve(m_properties.size() + more); }
  void RemoveProperty(KcxTypes::EVENT_PROPERTY property);
  // True when every held value is empty, and for no values at all.
  bool Empty() const;

  // In ascending property order.
  Entries::const_iterator begin() const { return m_properties.begin(); }
  Entries::const_iterator end() const { return m_properties.end(); }

 private:
  friend class cereal::access;
  // Body: a u64 entry count, then per entry the property (i32) and the value as a polymorphic pointer.
  // Loading empties the collection first; a property read twice keeps its first value. Archive faults
  // throw cereal::Exception and may leave the entries read before the fault.
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  // The entry of the property, or where it would go.
  Entries::iterator Position(KcxTypes::EVENT_PROPERTY property);
  Entries::const_iterator Position(KcxTypes::EVENT_PROPERTY property) const;
  // The held value, or an empty one of the column's kind stored under the key first.
  VKEP_EventProperty& ValueToSet(KcxTypes::EVENT_PROPERTY property);

  Entries m_properties;
};

// Keeps the value classes' polymorphic registrations in every program that uses this header.
CEREAL_FORCE_DYNAMIC_INIT(chartcore_event_properties)
