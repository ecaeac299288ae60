// The caption language: placeholders replaced by an event record's values, then shortened to fit.
#include "core/engine/event_caption.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "core/engine/graphic_event.h"
#include "core/events/event.h"

namespace {

using KcxTypes::CAPTION_PARTS;

struct Placeholder {
  const wchar_t* name;
  CAPTION_PARTS part;
  bool cutOnInsertion;
};

// Compared in this order; the first whose whole name matches wins.
constexpr Placeholder kPlaceholders[] = {
    {L"%STARTDATE%", KcxTypes::CP_START_DATE, false}, {L"%STARTTIME%", KcxTypes::CP_START_TIME, false},
    {L"%ENDDATE%", KcxTypes::CP_END_DATE, false},     {L"%ENDTIME%", KcxTypes::CP_END_TIME, false},
    {L"%EVENT%", KcxTypes::CP_NAME, true},            {L"%PLACE%", KcxTypes::CP_PLACE, true},
    {L"%CATEGORY%", KcxTypes::CP_CATEGORY, false},    {L"%SOURCE%", KcxTypes::CP_SOURCES, true},
    {L"%NOTES%", KcxTypes::CP_NOTES, true},
};

// A segment counts its own length, which stays what the shortening made it even where "..." is longer.
struct Segment {
  size_t position;  // where in the template it came from
  std::wstring text;
  size_t length;
};

bool MatchesAt(const std::wstring& format, size_t at, const wchar_t* name) {
  for (size_t i = 0; name[i]; ++i)
    if (at + i >= format.size() || std::towupper(format[at + i]) != static_cast<wint_t>(name[i])) return false;
  return true;
}

class FieldValues {
 public:
  FieldValues(const cEVENT& event, const wchar_t* dateFormat, const wchar_t* timeFormat)
      : m_Event(event), m_DateFormat(dateFormat ? dateFormat : L""), m_TimeFormat(timeFormat ? timeFormat : L"") {}

  std::wstring Value(CAPTION_PARTS part) const {
    switch (part) {
      case KcxTypes::CP_START_DATE:
        return Start().FormatDate(m_DateFormat).GetString();
      case KcxTypes::CP_START_TIME:
        return Start().FormatTime(m_TimeFormat).GetString();
      case KcxTypes::CP_END_DATE:
        return End().FormatDate(m_DateFormat).GetString();
      case KcxTypes::CP_END_TIME:
        return End().FormatTime(m_TimeFormat).GetString();
      default:
        return CaptionPartText(m_Event, part);
    }
  }

 private:
  CFuzzyDateTime Start() const { return F_fuzzyform(m_Event, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME); }
  CFuzzyDateTime End() const { return F_fuzzyform(m_Event, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME); }

  const cEVENT& m_Event;
  const wchar_t* m_DateFormat;
  const wchar_t* m_TimeFormat;
};

std::vector<Segment> Cut(const std::wstring& format, const FieldValues& values, size_t maxLength) {
  std::vector<Segment> segments;
  for (size_t at = 0; at < format.size();) {
    if (format[at] == L'%' && at + 1 < format.size() && format[at + 1] == L'%') {
      segments.push_back({at, L"%", 1});
      at += 2;
      continue;
    }
    const Placeholder* found = nullptr;
    if (format[at] == L'%')
      for (const Placeholder& placeholder : kPlaceholders)
        if (MatchesAt(format, at, placeholder.name)) {
          found = &placeholder;
          break;
        }
    if (!found) {
      segments.push_back({at, std::wstring(1, format[at]), 1});
      ++at;
      continue;
    }
    std::wstring value = values.Value(found->part);
    if (found->cutOnInsertion && value.size() > maxLength) value.resize(maxLength);
    const size_t length = value.size();
    segments.push_back({at, std::move(value), length});
    at += std::wcslen(found->name);
  }
  return segments;
}

// A segment at its new length: its first characters and "...", or "..." alone below three characters.
void ShortenTo(Segment& segment, size_t length) {
  segment.length = length;
  segment.text = length < 3 ? std::wstring(L"...") : segment.text.substr(0, length - 3) + L"...";
}

// The longest segments give way first, equally long ones together, the earlier of them one character
// more where the cut does not divide evenly. Each round takes at least one character while the lengths
// add up past the maximum, so the loop ends.
void Shorten(std::vector<Segment>& segments, size_t maxLength) {
  size_t total = 0;
  for (const Segment& segment : segments) total += segment.length;
  std::vector<Segment*> order;
  for (Segment& segment : segments) order.push_back(&segment);
  while (total > maxLength) {
    std::sort(order.begin(), order.end(), [](const Segment* a, const Segment* b) {
      if (a->length != b->length) return a->length > b->length;
      return a->position < b->position;
    });
    const size_t longest = order.front()->length;
    size_t count = 0;
    while (count < order.size() && order[count]->length == longest) ++count;
    const size_t next = count < order.size() ? order[count]->length : 0;
    const size_t cut = std::min(count * (longest - next), total - maxLength);
    for (size_t i = 0; i < count; ++i) {
      const size_t loss = cut / count + (i < cut % count ? 1 : 0);
      if (loss > 0) ShortenTo(*order[i], longest - loss);
    }
    total -= cut;
  }
}

}  // namespace

const wchar_t* CaptionPlaceholder(CAPTION_PARTS part) {
  for (const Placeholder& placeholder : kPlaceholders)
    if (placeholder.part == part) return placeholder.name;
  return L"";
}

std::wstring CaptionPartText(const cEVENT& event, CAPTION_PARTS part) {
  switch (part) {
    case KcxTypes::CP_CATEGORY: {
      const wchar_t* description = event.GetCategoryDesc();
      return description ? description : L"";
    }
    case KcxTypes::CP_SOURCES: {
      std::wstring display;
      event.GetTextAndLinkFor(KcxTypes::EP_SOURCES, &display, nullptr, 0);
      return display;
    }
    default:
      return CaptionPlaceholder(part)[0] ? event.Extractor(cEVENT::CaptionPartToEventProperty(part)) : L"";
  }
}

CString ExpandCaptionTemplate(const cEVENT& event, const wchar_t* format, const wchar_t* dateFormat,
                              const wchar_t* timeFormat, int maxLength) {
  // A negative maximum counts as 0: the shortening could never bring the lengths below it.
  const size_t limit = maxLength > 0 ? static_cast<size_t>(maxLength) : 0;
  std::vector<Segment> segments = Cut(format ? format : L"", FieldValues(event, dateFormat, timeFormat), limit);
  Shorten(segments, limit);
  std::wstring caption;
  for (const Segment& segment : segments) caption += segment.text;
  return CString(std::move(caption));
}

CString CGBaseEvent::BuildCaption(const cEVENT* event, const wchar_t* format, const wchar_t* dateFormat,
                                  const wchar_t* timeFormat, int maxLength) {
  if (!event) return CString();
  return ExpandCaptionTemplate(*event, format, dateFormat, timeFormat, maxLength);
}
