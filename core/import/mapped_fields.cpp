// Matching a mapping against the wizard's kept mappings.
#include "core/import/mapped_fields.h"

#include <algorithm>

namespace import {

bool MappedFields::Contains(const MappedField& field) const {
  return std::any_of(begin(), end(), [&](const MappedField& other) { return other.IsSameMapping(field); });
}

}  // namespace import
