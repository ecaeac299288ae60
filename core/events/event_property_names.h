// The numbers that identify event properties, their fixed names, and their caption-part bits.
#pragma once

#include <cstdint>
#include <string_view>

namespace KcxTypes {

// Every column of the event grid, every value of an event and every field of the exchange formats.
enum EVENT_PROPERTY : std::int32_t {
  EP_START_DATE = 0,
  EP_START_TIME = 1,
  EP_END_DATE = 2,
  EP_END_TIME = 3,
  EP_NAME = 4,
  EP_PLACE = 5,
  EP_NOTES = 6,
  EP_SOURCES = 7,
  EP_IS_VISIBLE = 8,  // checked (shown) in the first chart
  EP_CATEGORY = 9,
  EP_USER1 = 10,
  EP_USER2 = 11,
  EP_USER3 = 12,
  EP_ATTACHMENT = 13,
  EP_RECURRING = 14,
  EP_MAX_VISIBLE = 15,  // no property: the answer when a name or caption part matches nothing
  EP_SOURCE_LINK = 16,
  EP_SPARE_TEXT_17 = 17,
  EP_SPARE_TEXT_18 = 18,
  EP_CUSTOM = 88,  // the first user-defined column; each custom column has its own number from here up
};

// The fixed name; "Custom" for 88 and up; "" for negative values, 17, 18 and 19 to 87.
// The text is static and lives as long as the process.
const wchar_t* EventPropertyToString(EVENT_PROPERTY property);

// Case-insensitive: "Custom" gives 88, a table name its number (so "" gives 17), anything else 15.
EVENT_PROPERTY StringToEventProperty(std::wstring_view name);

// The parts of an event caption, as bits.
enum CAPTION_PARTS : std::int32_t {
  CP_START_DATE = 1,
  CP_END_DATE = 2,
  CP_NAME = 4,
  CP_PLACE = 8,
  CP_START_TIME = 16,
  CP_END_TIME = 32,
  CP_CATEGORY = 64,
  CP_SOURCES = 128,
  CP_NOTES = 256,
};

// The caption part of properties 0 to 13 (0 for those without one); 0 for every other value.
// The event record answers its static conversions with these two.
CAPTION_PARTS EventPropertyToCaptionPart(EVENT_PROPERTY property);
// The first property 0 to 13 whose part equals the given one (so 0 gives 8); 15 when none does.
EVENT_PROPERTY CaptionPartToEventProperty(CAPTION_PARTS part);

}  // namespace KcxTypes
