// The sister product's records as the event model reads them: which record field fills which event
// property (MappedFields), and the values of one record by field key (FieldValues).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/events/event_property.h"
#include "core/events/event_property_names.h"

namespace import {

class MappedFields {
 public:
  struct Entry {
    KcxTypes::EVENT_PROPERTY property;
    VKEP_EventProperty::SUBTYPE type;
    std::wstring key;   // of the field in the record's values
    std::wstring name;  // the field's name
    int32_t extra = 0;
  };

  void Add(const Entry& entry) { m_entries.push_back(entry); }
  // An entry of the same property, kind, extra integer and name.
  bool HasMatch(const Entry& entry) const;

  std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

 private:
  std::vector<Entry> m_entries;
};

class FieldValues {
 public:
  struct Link {
    std::wstring display;
    std::wstring link;
    std::wstring qlyLink;
  };
  // One of the three is used, by the field's kind: a text, a list of texts, or a list of links.
  struct Value {
    std::wstring text;
    std::vector<std::wstring> list;
    std::vector<Link> links;
  };

  void Set(const std::wstring& key, const Value& value) { m_values[key] = value; }
  // Null when the record has no value for the key.
  const Value* Find(const std::wstring& key) const;

 private:
  std::map<std::wstring, Value> m_values;
};

}  // namespace import
