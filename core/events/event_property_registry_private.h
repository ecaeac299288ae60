// Reading a typed value back from where an archive keeps a polymorphic shared pointer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/events/event_property.h"

namespace cereal {
class BinaryInputArchive;
}

// The values read so far under their archive object ids, so a repeated id shares the value it names.
using ArchivedValues = std::map<std::uint32_t, std::shared_ptr<VKEP_EventProperty>>;

// Reads the framing the archive writes for a polymorphic shared pointer (type id, class name on first
// use, object id, class version on first use, body) and the value; an empty pointer gives null.
// Throws cereal::Exception for a name that is not a registered value class, an unknown id, or a short body.
std::shared_ptr<VKEP_EventProperty> LoadArchivedValue(cereal::BinaryInputArchive& archive, ArchivedValues& seen);
