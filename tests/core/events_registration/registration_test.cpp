// A program of its own that only uses the collection's header: the value classes' polymorphic
// registrations must reach it without anything here naming them.
#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/event_properties_collection.h"

namespace {

using V = VKEP_EventProperty;

TEST(Registrations, EveryValueClassTravelsThroughAnArchive) {
  const V::SUBTYPE kinds[] = {V::ST_TEXT,     V::ST_DATE,      V::ST_TIME,     V::ST_INTEGER,
                              V::ST_FLOATING, V::ST_CURRENCY,  V::ST_LINK_LIST, V::ST_SIMPLE_LIST};
  EventPropertiesCollection collection;
  int key = KcxTypes::EP_CUSTOM;
  for (V::SUBTYPE kind : kinds) {
    collection.AddProperty(static_cast<KcxTypes::EVENT_PROPERTY>(key++), V::CreateEventProperty(kind, L"12"));
    // 12 reads as a year and as an hour, so every value holds text.
  }
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    ASSERT_NO_THROW(archive(collection));
  }
  std::istringstream in(out.str());
  cereal::BinaryInputArchive archive(in);
  EventPropertiesCollection back;
  ASSERT_NO_THROW(archive(back));

  key = KcxTypes::EP_CUSTOM;
  for (V::SUBTYPE kind : kinds) {
    std::shared_ptr<V> original, loaded;
    auto property = static_cast<KcxTypes::EVENT_PROPERTY>(key++);
    ASSERT_TRUE(collection.FindProperty(property, original));
    ASSERT_TRUE(back.FindProperty(property, loaded)) << kind;
    const auto &loadedValue = *loaded, &originalValue = *original;
    EXPECT_EQ(typeid(loadedValue), typeid(originalValue)) << kind;
    EXPECT_EQ(loaded->GetText(), original->GetText()) << kind;
  }
}

}  // namespace
