// The schema's names of the value classes, and the classes they stand for.
#include "core/schema/field_null_values.h"

#include <cstdint>

#include "core/engine/doc_list.h"
#include "core/engine/report_types.h"
#include "core/events/event_property.h"
#include "core/events/event_property_names.h"
#include "core/events/event_useable.h"
#include "core/foundations/big_date.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/blob_field.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"
#include "core/schema/image_field.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "core/styles/device_types.h"
#include "core/styles/direction.h"
#include "core/styles/embed_file_field.h"
#include "platform/win/types.h"

// The positions of an annotation's text and picture in its box, and of a bar event's caption beside
// its box: the boxed node and the bar event define their values; the file holds them as 32 bits.
enum ANN_POSITION : uint32_t;
// The fixed underlying type makes the enumeration complete without its enumerators, which is
// enough to instantiate CNumberField on it. It must match the type in the full definition, or a
// file that sees both will not compile.
enum EVENT_TEXT_POS : int32_t;

namespace {

// Pairs a class name with a function that makes the class. A plain function pointer keeps the
// table a compile-time constant, with nothing to construct at startup.
struct ValueClass {
  std::string_view name;
  CFieldData* (*make)();
};

// Gives every class the same signature, so one table can hold them all. The null value is whatever
// V's default constructor sets up; for CDateField that is both words 0 and the empty range. The
// caller owns the object.
template <typename V>
CFieldData* Make() {
  return new V();
}

// A class named in the schema table needs an entry here, or BuildDocumentTemplates throws on its
// first row. Names are matched as text, so they keep the schema's spelling down to the space in
// "CBlobField<char, 32>". Types that are equally wide still have separate entries, such as int and
// long, because the schema tells them apart by name.
constexpr ValueClass kValueClasses[] = {
    {"CNumberField<unsigned char>", Make<CNumberField<uint8_t>>},
    {"CNumberField<short>", Make<CNumberField<int16_t>>},
    {"CNumberField<unsigned short>", Make<CNumberField<uint16_t>>},
    {"CNumberField<int>", Make<CNumberField<int32_t>>},
    {"CNumberField<unsigned int>", Make<CNumberField<uint32_t>>},
    {"CNumberField<long>", Make<CNumberField<LONG>>},
    {"CNumberField<unsigned long>", Make<CNumberField<ULONG>>},
    {"CNumberField<__int64>", Make<CNumberField<int64_t>>},
    {"CNumberField<float>", Make<CNumberField<float>>},
    {"CNumberField<double>", Make<CNumberField<double>>},
    {"CNumberField<bool>", Make<CNumberField<bool>>},
    {"CNumberField<ANN_POSITION>", Make<CNumberField<ANN_POSITION>>},
    {"CNumberField<BIGDATE::DATE_QUAL>", Make<CNumberField<BIGDATE::DATE_QUAL>>},
    {"CNumberField<DIRECTION>", Make<CNumberField<DIRECTION>>},
    {"CNumberField<CGDocList::DOC_TYPE>", Make<CNumberField<CGDocList::DOC_TYPE>>},
    {"CNumberField<KcxTypes::EVENT_PROPERTY>", Make<CNumberField<KcxTypes::EVENT_PROPERTY>>},
    {"CNumberField<EVENT_TEXT_POS>", Make<CNumberField<EVENT_TEXT_POS>>},
    {"CNumberField<EV_USEABLE>", Make<CNumberField<EV_USEABLE>>},
    {"CNumberField<NODE_TYPE>", Make<CNumberField<NODE_TYPE>>},
    {"CNumberField<VKEP_EventProperty::SUBTYPE>", Make<CNumberField<VKEP_EventProperty::SUBTYPE>>},
    {"CNumberField<TILE_MODES>", Make<CNumberField<TILE_MODES>>},
    {"CNumberField<KcxTypes::KCX_REPORT_TYPES>", Make<CNumberField<KcxTypes::KCX_REPORT_TYPES>>},
    {"CBlobField<char, 32>", Make<CBlobField<char, 32>>},
    {"CBlobField<char, 256>", Make<CBlobField<char, 256>>},
    {"CBlobField<unsigned char, 128>", Make<CBlobField<unsigned char, 128>>},
    {"CMemoField", Make<CMemoField>},
    {"CDateField", Make<CDateField>},
    {"CDateTimeField", Make<CDateTimeField>},
    {"CImageField", Make<CImageField>},
    {"CEmbedFileField", Make<CEmbedFileField>},
    {"CBindingObjField", Make<CBindingObjField>},
};

}  // namespace

// Searches the table from the top and compares whole names, so a difference in case or spacing
// counts as unknown. An unknown name gives null instead of throwing, which leaves the caller to
// report it; BuildDocumentTemplates does so with the name in its message.
std::unique_ptr<CFieldData> NewNullValue(std::string_view valueClass) {
  for (const ValueClass& known : kValueClasses) {
    // The raw pointer from make goes straight into the unique_ptr, so nothing can leak in between.
    if (known.name == valueClass) return std::unique_ptr<CFieldData>(known.make());
  }
  return nullptr;
}
