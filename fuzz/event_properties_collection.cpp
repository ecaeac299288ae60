// Reads an event's typed values from arbitrary archive bytes, then uses what was read.
#include <cereal/archives/binary.hpp>
#include <cstddef>
#include <cstdint>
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
