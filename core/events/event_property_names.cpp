// The numbers that identify event properties, their fixed names, and their caption-part bits.
#include "core/events/event_property_names.h"

#include <array>

#include "platform/text/case_fold.h"

namespace KcxTypes {
namespace {

// Names are at most 31 characters: the exchange formats keep them in 32-character slots.
constexpr std::array<const wchar_t*, 19> kNames = {
    L"StartDate", L"StartTime", L"EndDate",  L"EndTime",   L"Name",       L"Place",   L"Notes",
    L"Sources",   L"IsVisible", L"Category", L"User1",     L"User2",      L"User3",   L"Attachment",
    L"Recurring", L"Max-Visible", L"sourceLink", L"", L""};

// Kept out of kNames because positions there are property numbers: EP_CUSTOM is 88, far past the
// table's last index, 18.
constexpr wchar_t kCustomName[] = L"Custom";

// Indexed by property 0 to 13.
constexpr std::array<CAPTION_PARTS, 14> kCaptionParts = {
    CP_START_DATE, CP_START_TIME, CP_END_DATE, CP_END_TIME, CP_NAME,
    CP_PLACE,      CP_NOTES,      CP_SOURCES,  CAPTION_PARTS{0}, CP_CATEGORY,
    CAPTION_PARTS{0}, CAPTION_PARTS{0}, CAPTION_PARTS{0}, CAPTION_PARTS{0}};

}  // namespace

const wchar_t* EventPropertyToString(EVENT_PROPERTY property) {
  if (property < 0) return L"";
  // Must precede the size check, which would answer "" for 88 and up.
  if (property >= EP_CUSTOM) return kCustomName;
  if (static_cast<size_t>(property) >= kNames.size()) return L"";
  return kNames[static_cast<size_t>(property)];
}

EVENT_PROPERTY StringToEventProperty(std::wstring_view name) {
  // Custom columns share one name, so the way back loses the column: 90 becomes "Custom", and
  // "Custom" gives 88.
  if (text::EqualsNoCase(name, kCustomName)) return EP_CUSTOM;
  // The first match wins, so of the two empty names at 17 and 18 the second is never returned.
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (text::EqualsNoCase(name, kNames[i])) return static_cast<EVENT_PROPERTY>(i);
  }
  return EP_MAX_VISIBLE;
}

CAPTION_PARTS EventPropertyToCaptionPart(EVENT_PROPERTY property) {
  // Properties 14 to 18 have names but no entry here, so the bound is this table's own size.
  if (property < 0 || static_cast<size_t>(property) >= kCaptionParts.size()) return CAPTION_PARTS{0};
  return kCaptionParts[static_cast<size_t>(property)];
}

EVENT_PROPERTY CaptionPartToEventProperty(CAPTION_PARTS part) {
  for (size_t i = 0; i < kCaptionParts.size(); ++i) {
    // Compares the whole value, not single bits: CP_NAME | CP_PLACE is 12, equals no entry and
    // gives EP_MAX_VISIBLE.
    if (kCaptionParts[i] == part) return static_cast<EVENT_PROPERTY>(i);
  }
  return EP_MAX_VISIBLE;
}

}  // namespace KcxTypes
