// The wizard's mapping of source fields to event properties (MappedField, MappedFields) and its list
// of the document's events from earlier imports of the sister product (ImportedEvents).
#pragma once

#include <string>
#include <vector>

#include "core/events/event_property_names.h"

class cEVENT;

namespace import {

struct MappedField {
  // The same mapping: target, type, key and source name equal (the source number may differ).
  bool IsSameMapping(const MappedField& other) const {
    return m_target == other.m_target && m_type == other.m_type && m_key == other.m_key &&
           m_sourceName == other.m_sourceName;
  }

  KcxTypes::EVENT_PROPERTY m_target{};
  int m_type = 0;          // the target's VKEP_EventProperty::SUBTYPE
  int m_sourceNumber = 0;  // of the field in the preview's rows
  std::wstring m_sourceName;
  int m_key = 0;           // the wizard's own
};

class MappedFields : public std::vector<MappedField> {
 public:
  bool Contains(const MappedField& field) const;
};

struct ImportedEvents {
  struct Entry {
    std::wstring m_caseKey;    // the event's property 17: repository, ":" and case
    std::wstring m_keyfactId;  // its property 18
    long m_position = -1;      // in the document's events
    const cEVENT* m_event = nullptr;  // the document's, not owned
  };

  std::vector<Entry> m_entries;
};

}  // namespace import
