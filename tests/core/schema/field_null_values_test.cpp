// The value classes the schema names: each name gives its class, holding its null value, which shows
// in the bytes it writes.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/schema/field_null_values.h"
#include "tests/core/schema/record_file_fixture.h"
#include "tests/support/field_streams.h"

using record_test::Hex;

namespace {

std::string NullBytes(std::string_view valueClass, uint32_t version) {
  std::unique_ptr<CFieldData> value = NewNullValue(valueClass);
  if (!value) return "no such class";
  schema_test::WrittenBytes out;
  EXPECT_EQ(value->Write(out.stream(), version), 0);
  const std::string bytes = out.bytes();
  EXPECT_EQ(value->Size(version), static_cast<int64_t>(bytes.size()));
  return bytes;
}

TEST(FieldNullValues, EveryNumberKindHoldsTheAllOnesPatternInItsWidth) {
  const std::string ones4 = Hex("FF FF FF FF");
  const struct {
    const char* valueClass;
    std::string bytes;
  } cases[] = {
      {"CNumberField<unsigned char>", Hex("FF")},
      {"CNumberField<short>", Hex("FF FF")},
      {"CNumberField<unsigned short>", Hex("FF FF")},
      {"CNumberField<int>", ones4},
      {"CNumberField<unsigned int>", ones4},
      {"CNumberField<long>", ones4},
      {"CNumberField<unsigned long>", ones4},
      {"CNumberField<__int64>", Hex("FF FF FF FF FF FF FF FF")},
      // Two to the power 64, the all-ones pattern converted to a float or a double.
      {"CNumberField<float>", Hex("00 00 80 5F")},
      {"CNumberField<double>", Hex("00 00 00 00 00 00 F0 43")},
      {"CNumberField<bool>", Hex("01")},
      {"CNumberField<ANN_POSITION>", ones4},
      {"CNumberField<BIGDATE::DATE_QUAL>", ones4},
      {"CNumberField<DIRECTION>", ones4},
      {"CNumberField<CGDocList::DOC_TYPE>", ones4},
      {"CNumberField<KcxTypes::EVENT_PROPERTY>", ones4},
      {"CNumberField<EVENT_TEXT_POS>", ones4},
      {"CNumberField<EV_USEABLE>", ones4},
      {"CNumberField<NODE_TYPE>", ones4},
      {"CNumberField<VKEP_EventProperty::SUBTYPE>", ones4},
      {"CNumberField<TILE_MODES>", ones4},
      {"CNumberField<KcxTypes::KCX_REPORT_TYPES>", ones4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NullBytes(c.valueClass, 768), c.bytes) << c.valueClass;
  }
}

TEST(FieldNullValues, TheOtherClassesHoldNothing) {
  const struct {
    const char* valueClass;
    uint32_t version;
    std::string bytes;
  } cases[] = {
      {"CBlobField<char, 32>", 768, std::string(32, '\0')},
      {"CBlobField<char, 256>", 768, std::string(256, '\0')},
      {"CBlobField<unsigned char, 128>", 768, std::string(128, '\0')},
      {"CMemoField", 768, ""},
      // Empty earliest and latest dates (day, month, 64-bit year) and the extra word.
      {"CDateField", 768, std::string(24, '\0')},
      {"CDateField", 258, std::string(8, '\0')},
      {"CDateTimeField", 768, std::string(38, '\0')},
      // The path's count with its terminator alone, offset and length 0.
      {"CImageField", 768, Hex("01000000 00 00000000 00000000")},
      // The stored name's count with its terminator alone, no content.
      {"CEmbedFileField", 768, Hex("01000000 00 00000000")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NullBytes(c.valueClass, c.version), c.bytes) << c.valueClass << " at " << c.version;
  }
  // A default placement, in its short and its long form.
  EXPECT_EQ(NullBytes("CBindingObjField", 285).size(), 42u);
  EXPECT_EQ(NullBytes("CBindingObjField", 768).size(), 115u);
}

TEST(FieldNullValues, NamesOutsideTheSchemaGiveNoValue) {
  for (const char* name : {"", "CNumberField<long long>", "CNumberField<long> ", "cmemofield", "CBlobField<char,32>"}) {
    EXPECT_EQ(NewNullValue(name), nullptr) << name;
  }
}

}  // namespace
