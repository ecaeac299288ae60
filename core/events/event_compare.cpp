// Comparing two events by one property or by a list of them.
#include "core/events/event.h"

#include <cmath>
#include <limits>

#include "core/events/column_type_conformance.h"
#include "core/events/event_private.h"
#include "platform/text/case_fold.h"

using KcxTypes::EVENT_PROPERTY;
using event_private::ComparesWithDate;
using event_private::g_dateEpoch;
using event_private::IsHeldOutside;
using event_private::StoredDate;

namespace {

// A stored number by the typed values' rules (optional "-", digits, one full stop), digit-grouping
// commas skipped. NaN for a text that is not a number; 0 for the empty text.
double StoredNumber(std::wstring_view text) {
  if (text.empty()) return 0.0;
  size_t i = 0;
  const bool negative = text[0] == L'-';
  if (negative) ++i;
  double value = 0.0, scale = 0.0;
  bool digits = false;
  for (; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // A comma is skipped only before the full stop: "1,234.5" gives 1234.5, while the comma in
    // "1.2,3" reaches the digit test and gives NaN.
    if (c == L',' && scale == 0.0) continue;
    // A scale of 0 means that no full stop has been met, so a second one falls through to the
    // digit test and gives NaN.
    if (c == L'.' && scale == 0.0) {
      scale = 1.0;
      continue;
    }
    if (c < L'0' || c > L'9') return std::numeric_limits<double>::quiet_NaN();
    digits = true;
    if (scale == 0.0) {
      value = value * 10.0 + (c - L'0');
    } else {
      // The scale shrinks before it is used: for ".25" it is 0.1 at the 2 and 0.01 at the 5, which
      // gives 0.25.
      scale /= 10.0;
      value += (c - L'0') * scale;
    }
  }
  // Catches texts such as "-" or "." that pass the loop without a digit.
  if (!digits) return std::numeric_limits<double>::quiet_NaN();
  return negative ? -value : value;
}

// Numbers first in their order, then every text that is not a number, all equal to each other.
int CompareNumbers(double a, double b) {
  // NaN is neither less nor greater than a number, so without this test it would tie with each of
  // them and the sort would have no consistent order.
  const bool aNan = std::isnan(a), bNan = std::isnan(b);
  if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? 1 : -1);
  return a < b ? -1 : (a > b ? 1 : 0);
}

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Only the earliest moment counts. Without the date, two events on different days at the same time
// are equal.
int CompareEarliest(const CFuzzyDateTime& a, const CFuzzyDateTime& b, bool withDate) {
  if (withDate) {
    const int byDate = Sign(a.earliest.Compare(b.earliest));
    if (byDate != 0) return byDate;
  }
  return Sign(a.earliestTime.Compare(b.earliestTime));
}

std::wstring StoredText(const EventPropertiesCollection& properties, EVENT_PROPERTY property) {
  std::wstring scratch;
  // The view may lie in scratch, which ends with this call, so the caller gets a copy.
  return std::wstring(properties.TextView(property, scratch));
}

}  // namespace

namespace event_private {

// Parses the text anew on each call, unlike the event's own start and end, which Compare takes
// from the kept Parsed().
CFuzzyDateTime StoredDate(const EventPropertiesCollection& properties, EVENT_PROPERTY property, bool date) {
  CFuzzyDateTime value;
  const std::wstring text = StoredText(properties, property);
  if (date) value.Parse(text.c_str(), nullptr, nullptr, nullptr);
  else value.ParseTime(text.c_str(), nullptr);
  return value;
}

bool ComparesWithDate(EVENT_PROPERTY property) {
  return property == KcxTypes::EP_START_DATE || property == KcxTypes::EP_END_DATE;
}

}  // namespace event_private

// The reference points into this event's kept dates and changes when they are read again. An empty
// side is replaced by the other, so an event with one end still sorts by it in both columns.
const CFuzzyDateTime& cEVENT::ComparedDate(EVENT_PROPERTY property) const {
  const ParsedDates& parsed = Parsed();
  const bool byStart = property == KcxTypes::EP_START_DATE || property == KcxTypes::EP_START_TIME;
  const CFuzzyDateTime& own = byStart ? parsed.start : parsed.end;
  return own.IsEmpty() ? (byStart ? parsed.end : parsed.start) : own;
}

// The view points into the event or its description, so it must not outlive a change to either.
std::wstring_view cEVENT::ComparedCategory() const {
  const std::wstring_view description = GetCategoryDesc();
  return description.empty() ? std::wstring_view(m_szCategory) : description;
}

// Callers may rely on the sign alone: attachment lengths of 5 and 2 give 3, not 1.
int cEVENT::Compare(const cEVENT& other, EVENT_PROPERTY property) const {
  switch (property) {
    case KcxTypes::EP_START_DATE:
    case KcxTypes::EP_START_TIME:
    case KcxTypes::EP_END_DATE:
    case KcxTypes::EP_END_TIME:
      return CompareEarliest(ComparedDate(property), other.ComparedDate(property), ComparesWithDate(property));
    case KcxTypes::EP_CATEGORY: return text::CompareNoCase(ComparedCategory(), other.ComparedCategory());
    case KcxTypes::EP_ATTACHMENT: return Attachments().Length() - other.Attachments().Length();
    case KcxTypes::EP_RECURRING: {
      const int32_t mine = Extras().m_nRecurrence, theirs = other.Extras().m_nRecurrence;
      return mine == theirs ? 0 : (mine < theirs ? -1 : 1);
    }
    default: break;
  }
  // The kind comes from the column and not from either event, so both sides are compared by the
  // same rule.
  const VKEP_EventProperty::SUBTYPE kind = RequestConformance()->Type(property);
  switch (kind) {
    case VKEP_EventProperty::ST_INTEGER:
    case VKEP_EventProperty::ST_FLOATING:
    case VKEP_EventProperty::ST_CURRENCY:
      return CompareNumbers(KeyFor(property, kind).number, other.KeyFor(property, kind).number);
    case VKEP_EventProperty::ST_DATE:
    case VKEP_EventProperty::ST_TIME: {
      const bool date = kind == VKEP_EventProperty::ST_DATE;
      return CompareEarliest(StoredDate(m_Properties, property, date), StoredDate(other.m_Properties, property, date),
                             date);
    }
    default: break;
  }
  // KeyFor reads only m_Properties, so a text kept elsewhere in the event has to be compared
  // through ToString.
  if (IsHeldOutside(property)) return text::CompareNoCase(ToString(property), other.ToString(property));
  // Keys are folded already, so plain order on them is the order without regard to case.
  return Sign(KeyFor(property, kind).text.compare(other.KeyFor(property, kind).text));
}

// Each event keeps one key, for the property compared last. A tie-break on another property
// overwrites it, and the returned reference then shows the new key. The kind is not part of the
// test, so a changed kind for the same property is noticed only once g_dateEpoch has moved on.
const cEVENT::SortKey& cEVENT::KeyFor(EVENT_PROPERTY property, VKEP_EventProperty::SUBTYPE kind) const {
  if (m_sortKey.epoch == g_dateEpoch && m_sortKey.property == property) return m_sortKey;
  m_sortKey.epoch = g_dateEpoch;
  m_sortKey.property = property;
  const bool numeric = kind == VKEP_EventProperty::ST_INTEGER || kind == VKEP_EventProperty::ST_FLOATING ||
                       kind == VKEP_EventProperty::ST_CURRENCY;
  // Read in place and folded into the kept buffer: a first sort keys every event.
  thread_local std::wstring scratch;
  // Both halves are reset because the last key may have been of the other kind; clear() keeps the
  // buffer for the next text.
  m_sortKey.text.clear();
  m_sortKey.number = 0.0;
  if (numeric) {
    m_sortKey.number = StoredNumber(m_Properties.TextView(property, scratch));
  } else {
    FillEmptyFormats();
    m_sortKey.text.assign(m_Properties.DisplayTextView(property, scratch));
    for (wchar_t& c : m_sortKey.text) c = text::FoldCase(c);
  }
  return m_sortKey;
}

// The first property that differs decides. A null list or a count of 0 makes the events equal.
int cEVENT::Compare(const cEVENT& other, const EVENT_PROPERTY* properties, int count) const {
  for (int i = 0; properties && i < count; ++i) {
    if (const int result = Compare(other, properties[i])) return result;
  }
  return 0;
}
