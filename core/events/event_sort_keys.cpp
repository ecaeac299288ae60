// The order keys by which the event list's sort reads events: each agrees with cEVENT::Compare.
#include "core/events/event.h"

#include <bit>
#include <cmath>

#include "core/events/event_private.h"
#include "platform/text/case_fold.h"

using KcxTypes::EVENT_PROPERTY;
using event_private::ComparesWithDate;
using event_private::IsHeldOutside;
using event_private::StoredDate;

namespace {

// The fields in BIGTIME::Compare's order, hour most significant, each in its stored width.
uint64_t TimeKey(const BIGTIME& time) {
  const int fields[][2] = {{time.Hour(), 5},         {time.Minute(), 6},      {time.Second(), 6},
                           {time.Millisecond(), 10}, {time.Microsecond(), 10}, {time.Nanosecond(), 10},
                           {time.Picosecond(), 10}};
  uint64_t key = 0;
  for (const auto& [value, width] : fields) key = key << width | static_cast<uint64_t>(value);
  return key;
}

// Earliest date (year, month, day), then earliest time, as CompareEarliest reads them.
cEVENT::OrderKey DateKey(const CFuzzyDateTime& value, bool withDate) {
  const uint64_t year = static_cast<uint64_t>(value.earliest.year) ^ (uint64_t{1} << 63);
  const uint64_t monthDay = uint64_t{value.earliest.month} << 8 | value.earliest.day;
  return {{withDate ? year : 0, withDate ? monthDay : 0, TimeKey(value.earliestTime)}};
}

// Numbers in their order (-0 and 0 alike), then every text that is not a number, as CompareNumbers.
cEVENT::OrderKey NumberKey(double value) {
  if (std::isnan(value)) return {{1, 0, 0}};
  const uint64_t bits = std::bit_cast<uint64_t>(value + 0.0);
  return {{0, bits >> 63 ? ~bits : bits | (uint64_t{1} << 63), 0}};
}

// Characters [12 part, 12 part + 12) of a folded text, 16 bits each. Three parts at most: texts that
// share their first 36 characters are left to the full comparison, so that long texts with a common
// beginning cost few passes. A character from U+FFFF up is keyed 0xFFFF and ends the key, so two such
// texts key equal there and the full texts decide. A character below 1 (NUL, or a negative unit no
// decoder makes) ends the key like the end of the text: below every character the key holds.
cEVENT::OrderKey TextKey(std::wstring_view folded, size_t part) {
  constexpr size_t kUnits = 12, kParts = 3;
  cEVENT::OrderKey key;
  const std::wstring_view slice = part > folded.size() / kUnits ? std::wstring_view() : folded.substr(part * kUnits);
  for (size_t i = 0; i < slice.size(); ++i) {
    if (i == kUnits) {
      key.tail = part + 1 < kParts ? cEVENT::OrderKey::kMore : cEVENT::OrderKey::kUnknown;
      break;
    }
    const wchar_t c = slice[i];
    const bool ends = c < 1 || c >= 0xFFFF;
    if (c >= 1) key.words[i / 4] |= static_cast<uint64_t>(ends ? 0xFFFF : c) << (48 - 16 * (i % 4));
    if (ends) {
      key.tail = cEVENT::OrderKey::kUnknown;
      break;
    }
  }
  return key;
}

}  // namespace

cEVENT::OrderKey cEVENT::GetOrderKey(EVENT_PROPERTY property, VKEP_EventProperty::SUBTYPE kind, size_t part) const {
  switch (property) {
    case KcxTypes::EP_START_DATE:
    case KcxTypes::EP_START_TIME:
    case KcxTypes::EP_END_DATE:
    case KcxTypes::EP_END_TIME: return DateKey(ComparedDate(property), ComparesWithDate(property));
    case KcxTypes::EP_CATEGORY: return TextKey(text::FoldCase(ComparedCategory()), part);
    case KcxTypes::EP_ATTACHMENT: return {{static_cast<uint64_t>(Attachments().Length()), 0, 0}};
    case KcxTypes::EP_RECURRING: return {{static_cast<uint32_t>(Extras().m_nRecurrence) ^ 0x80000000u, 0, 0}};
    default: break;
  }
  switch (kind) {
    case VKEP_EventProperty::ST_INTEGER:
    case VKEP_EventProperty::ST_FLOATING:
    case VKEP_EventProperty::ST_CURRENCY: return NumberKey(KeyFor(property, kind).number);
    case VKEP_EventProperty::ST_DATE:
    case VKEP_EventProperty::ST_TIME: {
      const bool date = kind == VKEP_EventProperty::ST_DATE;
      return DateKey(StoredDate(m_Properties, property, date), date);
    }
    default: break;
  }
  if (IsHeldOutside(property)) return TextKey(text::FoldCase(ToString(property)), part);
  return TextKey(KeyFor(property, kind).text, part);
}
