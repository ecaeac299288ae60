// The value classes registered for polymorphic archives under their class names, and reading them back.
#include <cereal/archives/binary.hpp>
#include <cereal/types/polymorphic.hpp>
#include <string>

#include "core/events/event_property.h"
#include "core/events/event_property_registry_private.h"

CEREAL_REGISTER_TYPE_WITH_NAME(VKEP_EventPropertyString, "VKEP_EventPropertyString")
CEREAL_REGISTER_TYPE_WITH_NAME(VKEP_EventPropertyDate, "VKEP_EventPropertyDate")
CEREAL_REGISTER_TYPE_WITH_NAME(VKEP_EventPropertyTime, "VKEP_EventPropertyTime")
CEREAL_REGISTER_TYPE_WITH_NAME(VKEP_SimpleList, "VKEP_SimpleList")
CEREAL_REGISTER_TYPE_WITH_NAME(VKEP_ActiveLinkList, "VKEP_ActiveLinkList")
CEREAL_REGISTER_TYPE_WITH_NAME(VKEP_EventPropertyInteger, "VKEP_EventPropertyInteger")
CEREAL_REGISTER_TYPE_WITH_NAME(VKEP_EventPropertyFloating, "VKEP_EventPropertyFloating")
CEREAL_REGISTER_TYPE_WITH_NAME(VKEP_EventPropertyCurrency, "VKEP_EventPropertyCurrency")

CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_EventProperty, VKEP_EventPropertyString)
CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_EventProperty, VKEP_SimpleList)
CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_EventPropertyString, VKEP_EventPropertyDate)
CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_EventPropertyString, VKEP_EventPropertyTime)
CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_EventPropertyString, VKEP_EventPropertyNumericPrototype)
CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_EventPropertyNumericPrototype, VKEP_EventPropertyInteger)
CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_EventPropertyNumericPrototype, VKEP_EventPropertyFloating)
CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_EventPropertyNumericPrototype, VKEP_EventPropertyCurrency)
CEREAL_REGISTER_POLYMORPHIC_RELATION(VKEP_SimpleList, VKEP_ActiveLinkList)

// Referenced from the collection's header, so that every program using the collection links this file
// even where the core library is linked statically and nothing else here is called.
CEREAL_REGISTER_DYNAMIC_INIT(chartcore_event_properties)

namespace {

using Loader = std::shared_ptr<VKEP_EventProperty> (*)(cereal::BinaryInputArchive&);

template <class Value>
std::shared_ptr<VKEP_EventProperty> LoadBody(cereal::BinaryInputArchive& archive) {
  auto value = std::make_shared<Value>();
  archive(*value);
  return value;
}

struct RegisteredClass {
  const char* name;
  Loader load;
};

// The same names as above; only these can come back from an archive as values.
const RegisteredClass kClasses[] = {
    {"VKEP_EventPropertyString", LoadBody<VKEP_EventPropertyString>},
    {"VKEP_EventPropertyDate", LoadBody<VKEP_EventPropertyDate>},
    {"VKEP_EventPropertyTime", LoadBody<VKEP_EventPropertyTime>},
    {"VKEP_SimpleList", LoadBody<VKEP_SimpleList>},
    {"VKEP_ActiveLinkList", LoadBody<VKEP_ActiveLinkList>},
    {"VKEP_EventPropertyInteger", LoadBody<VKEP_EventPropertyInteger>},
    {"VKEP_EventPropertyFloating", LoadBody<VKEP_EventPropertyFloating>},
    {"VKEP_EventPropertyCurrency", LoadBody<VKEP_EventPropertyCurrency>},
};

constexpr std::uint32_t kFirstUse = 0x80000000;   // the high bit: a name or object seen for the first time
constexpr std::uint32_t kStaticType = 0x40000000;  // the pointer's own class, never an abstract base
constexpr std::uint64_t kLongestName = 64;

[[noreturn]] void Unregistered(const std::string& name) {
  throw cereal::Exception("Trying to load an unregistered polymorphic type (" + name + ")");
}

const RegisteredClass& FindClass(const std::string& name) {
  const auto& bindings =
      cereal::detail::StaticObject<cereal::detail::InputBindingMap<cereal::BinaryInputArchive>>::getInstance().map;
  if (bindings.find(name) == bindings.end()) Unregistered(name);
  for (const RegisteredClass& c : kClasses) {
    if (name == c.name) return c;
  }
  Unregistered(name);
}

std::string ReadClassName(cereal::BinaryInputArchive& archive) {
  std::uint64_t length = 0;
  archive(cereal::make_size_tag(length));
  if (length > kLongestName) Unregistered("a name of " + std::to_string(length) + " bytes");
  std::string name(static_cast<size_t>(length), '\0');
  archive(cereal::binary_data(name.data(), name.size()));
  return name;
}

}  // namespace

// The library's own reader of this framing would trust the name's length before reading it, and would
// cast a repeated object id to whatever class the archive names; a damaged body must fail instead.
std::shared_ptr<VKEP_EventProperty> LoadArchivedValue(cereal::BinaryInputArchive& archive, ArchivedValues& seen) {
  std::uint32_t typeId = 0;
  archive(typeId);
  if (typeId == 0) return nullptr;
  std::string name;
  if (typeId & kFirstUse) {
    name = ReadClassName(archive);
    archive.registerPolymorphicName(typeId, name);
  } else if (typeId & kStaticType) {
    throw cereal::Exception("a value must name its class");
  } else {
    name = archive.getPolymorphicName(typeId);
  }
  const RegisteredClass& registered = FindClass(name);

  std::uint32_t objectId = 0;
  archive(objectId);
  if (!(objectId & kFirstUse)) {
    auto earlier = seen.find(objectId);
    if (earlier == seen.end()) throw cereal::Exception("unknown value id " + std::to_string(objectId));
    return earlier->second;
  }
  std::shared_ptr<VKEP_EventProperty> value = registered.load(archive);
  seen[objectId & ~kFirstUse] = value;
  return value;
}
