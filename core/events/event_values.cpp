// An event's values as texts, setting them from texts, its start and end, and comparing events.
#include "core/events/event.h"

#include <bit>
#include <cmath>
#include <cwchar>
#include <limits>

#include "core/events/column_type_conformance.h"
#include "core/events/doc_type_names.h"
#include "core/foundations/date_locale.h"
#include "core/import/event_xml_parser.h"
#include "platform/text/case_fold.h"

namespace {

using KcxTypes::EVENT_PROPERTY;

uint64_t g_dateEpoch = 1;  // bumped by InvalidateParsedDates; every cache older than it is stale

void TrimBlanks(std::wstring& text) {
  const size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) {
    text.clear();
    return;
  }
  text.erase(text.find_last_not_of(L' ') + 1);
  text.erase(0, first);
}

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
    if (c == L',' && scale == 0.0) continue;
    if (c == L'.' && scale == 0.0) {
      scale = 1.0;
      continue;
    }
    if (c < L'0' || c > L'9') return std::numeric_limits<double>::quiet_NaN();
    digits = true;
    if (scale == 0.0) {
      value = value * 10.0 + (c - L'0');
    } else {
      scale /= 10.0;
      value += (c - L'0') * scale;
    }
  }
  if (!digits) return std::numeric_limits<double>::quiet_NaN();
  return negative ? -value : value;
}

// Numbers first in their order, then every text that is not a number, all equal to each other.
int CompareNumbers(double a, double b) {
  const bool aNan = std::isnan(a), bNan = std::isnan(b);
  if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? 1 : -1);
  return a < b ? -1 : (a > b ? 1 : 0);
}

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int CompareEarliest(const CFuzzyDateTime& a, const CFuzzyDateTime& b, bool withDate) {
  if (withDate) {
    const int byDate = Sign(a.earliest.Compare(b.earliest));
    if (byDate != 0) return byDate;
  }
  return Sign(a.earliestTime.Compare(b.earliestTime));
}

std::wstring StoredText(const EventPropertiesCollection& properties, EVENT_PROPERTY property) {
  std::shared_ptr<VKEP_EventProperty> value;
  return properties.FindProperty(property, value) ? value->GetText() : std::wstring();
}

// A custom date column's value as a date alone, or a time column's as a time alone.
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

// Texts held outside the value collection change without Set, so they are never kept as keys.
bool IsHeldOutside(EVENT_PROPERTY property) {
  return property == KcxTypes::EP_IS_VISIBLE || (property >= KcxTypes::EP_USER1 && property <= KcxTypes::EP_USER3) ||
         property == KcxTypes::EP_SPARE_TEXT_17 || property == KcxTypes::EP_SPARE_TEXT_18;
}

// Order keys (cEVENT::GetOrderKey): each agrees with the comparison of its kind of value.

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

const wchar_t* kRecurrenceNames[] = {L"daily", L"weekly", L"monthly", L"yearly"};

}  // namespace

std::wstring cEVENT::ToString(EVENT_PROPERTY property, bool) const {
  FillEmptyFormats();
  switch (property) {
    case KcxTypes::EP_IS_VISIBLE: return IsUseable(0) ? L"1" : L"0";
    case KcxTypes::EP_CATEGORY: return GetCategoryDesc();
    case KcxTypes::EP_USER1: return m_szUser1;
    case KcxTypes::EP_USER2: return m_szUser2;
    case KcxTypes::EP_USER3: return m_szUser3;
    case KcxTypes::EP_SPARE_TEXT_17: return m_szText17;
    case KcxTypes::EP_SPARE_TEXT_18: return m_szText18;
    case KcxTypes::EP_ATTACHMENT: return m_Attachments.Length() > 0 ? L"1" : L"0";
    case KcxTypes::EP_RECURRING:
      return m_nRecurrence >= 1 && m_nRecurrence <= 4 ? kRecurrenceNames[m_nRecurrence - 1] : L"";
    default: return m_Properties.Get(property);
  }
}

std::wstring cEVENT::AttachmentsAsText() const {
  std::wstring text;
  for (int32_t i = 0; i < m_Attachments.Length(); ++i) {
    const CAttachment& a = m_Attachments[i];
    text += L"<Link><Path>" + EventXmlParser::Escape(a.m_szPath) + L"</Path><Nickname>" +
            EventXmlParser::Escape(a.m_szNickname) + L"</Nickname><Type>" + DocTypeNames::DocTypeToString(a.m_DocType) +
            L"</Type></Link>";
  }
  return text;
}

bool cEVENT::Get(EVENT_PROPERTY property, std::wstring& text) const {
  text = property == KcxTypes::EP_ATTACHMENT ? AttachmentsAsText() : ToString(property);
  TrimBlanks(text);
  return !text.empty();
}

unsigned long cEVENT::Get(EVENT_PROPERTY property, wchar_t* buffer, unsigned long size) const {
  std::wstring text;
  if (!Get(property, text)) return 0;
  const unsigned long needed = static_cast<unsigned long>(text.size()) + 1;
  if (!buffer || size < needed) return needed;
  std::wmemcpy(buffer, text.c_str(), needed);
  return 0;
}

void cEVENT::Get(const cEVENT& event, const ARRAY<EVENT_PROPERTY>& properties, ARRAY<std::wstring>& texts) {
  texts.Clear();
  for (int32_t i = 0; i < properties.Length(); ++i) {
    std::wstring text;
    event.Get(properties[i], text);
    texts.Insert(text);
  }
}

std::wstring cEVENT::Extractor(EVENT_PROPERTY property) const {
  std::wstring text;
  Get(property, text);
  return text;
}

bool cEVENT::Set(EVENT_PROPERTY property, const std::wstring& source) {
  std::wstring text = source;
  for (wchar_t& c : text) {
    if (c == L'\t') c = L' ';
  }
  TrimBlanks(text);
  switch (property) {
    case KcxTypes::EP_IS_VISIBLE:
      SetUseable(0, text.empty() || text == L"0" ? 0u : 1u);
      return true;
    case KcxTypes::EP_CATEGORY: m_szCategory = text; return true;
    case KcxTypes::EP_USER1: m_szUser1 = text; return true;
    case KcxTypes::EP_USER2: m_szUser2 = text; return true;
    case KcxTypes::EP_USER3: m_szUser3 = text; return true;
    case KcxTypes::EP_SPARE_TEXT_17: m_szText17 = text; return true;
    case KcxTypes::EP_SPARE_TEXT_18: m_szText18 = text; return true;
    case KcxTypes::EP_ATTACHMENT:
      m_Attachments.Clear();
      AddXmlAttachment(text);
      return true;
    case KcxTypes::EP_RECURRING:
      m_nRecurrence = static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10));
      return true;
    default:
      DropParsedDates();
      return m_Properties.Set(property, text);
  }
}

bool cEVENT::Set(cEVENT& event, const ARRAY<EVENT_PROPERTY>& properties, const ARRAY<std::wstring>& texts) {
  bool all = true;
  const int32_t n = std::min(properties.Length(), texts.Length());
  for (int32_t i = 0; i < n; ++i) all = event.Set(properties[i], texts[i]) && all;
  return all;
}

CFuzzyDateTime F_fuzzyform(const cEVENT& event, EVENT_PROPERTY date, EVENT_PROPERTY time) {
  CFuzzyDateTime value;
  value.Parse(event.Extractor(date).c_str(), event.Extractor(time).c_str(), nullptr, nullptr);
  return value;
}

std::wstring F_fuzzyDateToday(const cEVENT& event, EVENT_PROPERTY property) {
  std::wstring text = event.Extractor(property);
  if (text.empty()) text = CFuzzyDate::Today().Expand().FormatDefault(false).str();
  return text;
}

void cEVENT::InvalidateParsedDates() { ++g_dateEpoch; }

std::wstring cEVENT::DateText(EVENT_PROPERTY property, CFuzzyDate& date, bool& known) const {
  known = false;
  std::shared_ptr<VKEP_EventProperty> value;
  if (!m_Properties.FindProperty(property, value)) return Extractor(property);
  const auto* held = dynamic_cast<const VKEP_EventPropertyDate*>(value.get());
  if (!held) return Extractor(property);
  FillEmptyFormats();  // as ToString does before any text
  std::wstring text;
  known = held->DisplayTextAndDate(text, date);
  const size_t shown = text.size();
  TrimBlanks(text);
  known = known && text.size() == shown;
  return text;
}

const cEVENT::ParsedDates& cEVENT::Parsed() const {
  if (m_parsed.epoch == g_dateEpoch) return m_parsed;
  // A date text that is its value's stored text reads as the date already read for its display text,
  // which saves reading every such text twice.
  CFuzzyDate startRead, endRead;
  bool startKnown = false, endKnown = false;
  const std::wstring startDate = DateText(KcxTypes::EP_START_DATE, startRead, startKnown);
  const std::wstring startTime = Extractor(KcxTypes::EP_START_TIME);
  const std::wstring endDate = DateText(KcxTypes::EP_END_DATE, endRead, endKnown);
  const std::wstring endTime = Extractor(KcxTypes::EP_END_TIME);
  ParsedDates* parsed = &m_parsed;
  parsed->epoch = g_dateEpoch;
  const bool noStart = startDate.empty(), noEnd = endDate.empty();
  const std::wstring& fromDate = noStart ? endDate : startDate;
  const std::wstring& fromTime = noStart && startTime.empty() ? endTime : startTime;
  const std::wstring& toDate = noEnd ? startDate : endDate;
  const std::wstring& toTime = noEnd && endTime.empty() ? startTime : endTime;
  // As CFuzzyDateTime::Parse(date, time, nullptr, nullptr): the date part from the date text alone,
  // the times from the time text alone.
  auto read = [](CFuzzyDateTime& into, const std::wstring& date, const std::wstring& time, const CFuzzyDate* known) {
    if (!known) {
      into.Parse(date.c_str(), time.c_str(), nullptr, nullptr);
      return;
    }
    into.ParseTime(time.c_str(), nullptr);
    static_cast<CFuzzyDate&>(into) = *known;
  };
  const CFuzzyDate* fromKnown = noStart ? (endKnown ? &endRead : nullptr) : (startKnown ? &startRead : nullptr);
  const CFuzzyDate* toKnown = noEnd ? (startKnown ? &startRead : nullptr) : (endKnown ? &endRead : nullptr);
  read(parsed->start, fromDate, fromTime, fromKnown);
  // Most events have no end of their own: the same texts need no second parse.
  if (&fromDate == &toDate && fromTime == toTime) {
    parsed->end = parsed->start;
  } else {
    read(parsed->end, toDate, toTime, toKnown);
  }
  return m_parsed;
}

CFuzzyDateTime cEVENT::GetStartDate() const { return Parsed().start; }

CFuzzyDateTime cEVENT::GetEndDate() const { return Parsed().end; }

bool cEVENT::HasDate() const { return !Parsed().start.earliest.IsEmpty(); }

bool cEVENT::IsLesserDate(const cEVENT& other) const {
  return Parsed().start.Expand().GetEarliest() < other.Parsed().start.Expand().GetEarliest();
}

bool cEVENT::IsGreaterDate(const cEVENT& other) const {
  return Parsed().end.Expand().GetLatest() > other.Parsed().end.Expand().GetLatest();
}

bool cEVENT::Intersects(const CFuzzyDateTime& start, const CFuzzyDateTime& end, bool inclusive) const {
  const ParsedDates& parsed = Parsed();
  if (parsed.start.IsEmpty()) return false;
  const tagBIGDATETIME s = parsed.start.Expand().GetEarliest();
  const tagBIGDATETIME e = parsed.end.Expand().GetLatest();
  const tagBIGDATETIME rangeStart = start.Expand().GetEarliest();
  const tagBIGDATETIME rangeEnd = end.Expand().GetLatest();
  if (inclusive) return s <= rangeEnd && e >= rangeStart;
  return (s < rangeEnd && e > rangeStart) || (s == rangeStart && e == rangeEnd);
}

void cEVENT::GetDateAsStrings(std::wstring& startDate, std::wstring& startTime, std::wstring& endDate,
                              std::wstring& endTime) const {
  Get(KcxTypes::EP_START_DATE, startDate);
  Get(KcxTypes::EP_START_TIME, startTime);
  Get(KcxTypes::EP_END_DATE, endDate);
  Get(KcxTypes::EP_END_TIME, endTime);
  SetDateFormat(GetDefaultDateFormat().GetString());
  SetTimeFormat(GetDefaultTimeFormat().GetString());
}

bool cEVENT::set_date(CFuzzyDateTime& value, const std::wstring& text) {
  CFuzzyDate date;
  if (!date.Parse(text.c_str()) || date.IsEmpty() || !date.IsValid()) {
    value.ClearDates();
    return false;
  }
  value.SetDates(date.earliest, date.latest);
  return true;
}

bool cEVENT::set_time(CFuzzyDateTime& value, const std::wstring& text) {
  CFuzzyDateTime time;
  if (text.empty() || !time.ParseTime(text.c_str(), nullptr)) {
    value.ClearTimes();
    return false;
  }
  value.earliestTime = time.earliestTime;
  return true;
}

const CFuzzyDateTime& cEVENT::ComparedDate(EVENT_PROPERTY property) const {
  const ParsedDates& parsed = Parsed();
  const bool byStart = property == KcxTypes::EP_START_DATE || property == KcxTypes::EP_START_TIME;
  const CFuzzyDateTime& own = byStart ? parsed.start : parsed.end;
  return own.IsEmpty() ? (byStart ? parsed.end : parsed.start) : own;
}

std::wstring_view cEVENT::ComparedCategory() const {
  const std::wstring_view description = GetCategoryDesc();
  return description.empty() ? std::wstring_view(m_szCategory) : description;
}

int cEVENT::Compare(const cEVENT& other, EVENT_PROPERTY property) const {
  switch (property) {
    case KcxTypes::EP_START_DATE:
    case KcxTypes::EP_START_TIME:
    case KcxTypes::EP_END_DATE:
    case KcxTypes::EP_END_TIME:
      return CompareEarliest(ComparedDate(property), other.ComparedDate(property), ComparesWithDate(property));
    case KcxTypes::EP_CATEGORY: return text::CompareNoCase(ComparedCategory(), other.ComparedCategory());
    case KcxTypes::EP_ATTACHMENT: return m_Attachments.Length() - other.m_Attachments.Length();
    case KcxTypes::EP_RECURRING:
      return m_nRecurrence == other.m_nRecurrence ? 0 : (m_nRecurrence < other.m_nRecurrence ? -1 : 1);
    default: break;
  }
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
  if (IsHeldOutside(property)) return text::CompareNoCase(ToString(property), other.ToString(property));
  // Keys are folded already, so plain order on them is the order without regard to case.
  return Sign(KeyFor(property, kind).text.compare(other.KeyFor(property, kind).text));
}

cEVENT::OrderKey cEVENT::GetOrderKey(EVENT_PROPERTY property, VKEP_EventProperty::SUBTYPE kind, size_t part) const {
  switch (property) {
    case KcxTypes::EP_START_DATE:
    case KcxTypes::EP_START_TIME:
    case KcxTypes::EP_END_DATE:
    case KcxTypes::EP_END_TIME: return DateKey(ComparedDate(property), ComparesWithDate(property));
    case KcxTypes::EP_CATEGORY: return TextKey(text::FoldCase(ComparedCategory()), part);
    case KcxTypes::EP_ATTACHMENT: return {{static_cast<uint64_t>(m_Attachments.Length()), 0, 0}};
    case KcxTypes::EP_RECURRING: return {{static_cast<uint32_t>(m_nRecurrence) ^ 0x80000000u, 0, 0}};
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

const cEVENT::SortKey& cEVENT::KeyFor(EVENT_PROPERTY property, VKEP_EventProperty::SUBTYPE kind) const {
  if (m_sortKey.epoch == g_dateEpoch && m_sortKey.property == property) return m_sortKey;
  m_sortKey.epoch = g_dateEpoch;
  m_sortKey.property = property;
  const bool numeric = kind == VKEP_EventProperty::ST_INTEGER || kind == VKEP_EventProperty::ST_FLOATING ||
                       kind == VKEP_EventProperty::ST_CURRENCY;
  // Read in place and folded into the kept buffer: a first sort keys every event.
  std::wstring scratch;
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

int cEVENT::Compare(const cEVENT& other, const EVENT_PROPERTY* properties, int count) const {
  for (int i = 0; properties && i < count; ++i) {
    if (const int result = Compare(other, properties[i])) return result;
  }
  return 0;
}

bool cEVENT::IsEmpty() const {
  return m_Properties.Empty() && m_szText17.empty() && m_szText18.empty() && m_szCategory.empty() &&
         *GetCategoryDesc() == L'\0' && m_Attachments.Length() == 0;
}

long cEVENT::GetAttachmentsOfType(uint32_t docType, ARRAY<const CAttachment*>& found) const {
  found.Clear();
  for (int32_t i = 0; i < m_Attachments.Length(); ++i) {
    if (m_Attachments[i].m_DocType == docType) found.Insert(&m_Attachments[i]);
  }
  return found.Length();
}

void cEVENT::AddXmlAttachment(const std::wstring& text) {
  std::wstring name;
  std::wstring rest = text;
  while (EventXmlParser::getNextFieldName(rest, name) && text::EqualsNoCase(name, L"LINK")) {
    std::wstring inner;
    rest = EventXmlParser::getXmlChunk(rest, name, inner);
    CAttachment attachment;
    EventXmlParser::toAttachment(inner, &attachment);
    if (!attachment.m_szPath.empty()) m_Attachments.Insert(attachment);
  }
}
