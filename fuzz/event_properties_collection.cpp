// Reads an event's typed values from arbitrary archive bytes, then uses what was read.
#include <cereal/archives/binary.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "core/events/event_properties_collection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  EventPropertiesCollection collection;
  try {
    cereal::BinaryInputArchive archive(in);
    archive(collection);
  } catch (const cereal::Exception&) {
    // A damaged body fails cleanly; what was read before the fault stays usable.
  }
  // Whatever was read is in ascending order, each property once, and found by its property.
  bool first = true;
  KcxTypes::EVENT_PROPERTY previous{};
  for (const auto& [property, value] : collection) {
    std::shared_ptr<VKEP_EventProperty> found;
    if (!first && property <= previous) __builtin_trap();
    if (!collection.FindProperty(property, found) || found != value) __builtin_trap();
    first = false;
    previous = property;
  }
  EventPropertiesCollection copy = collection;
  copy.Empty();
  for (const auto& [property, value] : copy) {
    value->GetDisplayText();
    value->Clone()->SetText(value->GetText());
  }
  std::ostringstream out;
  cereal::BinaryOutputArchive archive(out);
  archive(copy);
  return 0;
}
