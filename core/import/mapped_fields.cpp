// Look-ups in the sister product's field mapping and record values.
#include "core/import/mapped_fields.h"

#include <algorithm>

namespace import {

bool MappedFields::HasMatch(const Entry& entry) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& other) {
    return other.property == entry.property && other.type == entry.type && other.extra == entry.extra &&
           other.name == entry.name;
  });
}

const FieldValues::Value* FieldValues::Find(const std::wstring& key) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? nullptr : &found->second;
}

}  // namespace import
