// The date and time values: kept as typed, checked by the date library, shown in the current formats.
#include "core/events/event_formats.h"
#include "core/events/event_property.h"
#include "core/events/event_value_checks_private.h"
#include "core/foundations/date_parse.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date_time.h"

namespace {

// Room for any text the date library makes: at most 1023 characters and the terminating zero.
constexpr int kShownCapacity = 1024;

// The date library reads texts up to their first zero character; such a text is never a date or a time.
bool HasZero(const std::wstring& text) { return text.find(L'\0') != std::wstring::npos; }

// The display text of a date text from what it read as (null when it did not read as a date), and whether
// the display text is the text itself. `date` is left as it was for a text that did not read.
bool ShownDate(const std::wstring& text, const CFuzzyDate* read, std::wstring& display, CFuzzyDate& date) {
  if (!read) {
    display = text;
    return false;
  }
  wchar_t shown[kShownCapacity];  // made on the stack: the caller's string keeps the room it has
  read->Format(GetDLLDateFormat().GetString(), shown, kShownCapacity, false);
  display.assign(shown);
  date = *read;
  return display == text;
}

}  // namespace

std::wstring VKEP_EventPropertyDate::GetDisplayText() const {
  std::wstring display;
  CFuzzyDate date;
  DisplayTextAndDate(display, date);
  return display;
}

std::wstring_view VKEP_EventPropertyDate::DisplayTextView(std::wstring& scratch) const {
  CFuzzyDate date;
  DisplayTextAndDate(scratch, date);
  return scratch;
}

bool VKEP_EventPropertyDate::DisplayTextAndDate(std::wstring& display, CFuzzyDate& date) const {
  // The empty text reads as the empty date, which every picture shows as the empty text; most events
  // have an empty end, so their start and end are shown and read the faster.
  if (m_text.empty()) {
    display.clear();
    date = CFuzzyDate();
    return true;
  }
  CFuzzyDate read;
  const bool readable = !HasZero(m_text) && read.Parse(m_text.c_str());
  return ShownDate(m_text, readable ? &read : nullptr, display, date);
}

bool ReadDateValueText(const std::wstring& text, std::wstring& display, CFuzzyDate& date, bool& known) {
  if (text.empty()) {
    display.clear();
    date = CFuzzyDate();
    known = true;
    return true;
  }
  if (HasZero(text)) return false;
  CFuzzyDate read;
  bool exists = false;
  const bool readable = read.ParseExisting(text.c_str(), exists);
  if (!exists) return false;
  known = ShownDate(text, readable ? &read : nullptr, display, date);
  return true;
}

bool IsDateValueText(const std::wstring& text) {
  return text.empty() || (!HasZero(text) && IsValidDateText(text.c_str()));
}

bool VKEP_EventPropertyDate::ValidateText(const std::wstring& text) const { return IsDateValueText(text); }

std::wstring VKEP_EventPropertyTime::GetDisplayText() const {
  std::wstring display;
  return std::wstring(DisplayTextView(display));
}

std::wstring_view VKEP_EventPropertyTime::DisplayTextView(std::wstring& scratch) const {
  // The empty text reads as no time, which every picture shows as the empty text.
  if (m_text.empty()) {
    cEventFormats::FillEmptyFormats();
    return m_text;
  }
  CFuzzyDateTime time;
  if (HasZero(m_text) || !time.ParseTime(m_text.c_str(), nullptr)) return m_text;
  cEventFormats::FillEmptyFormats();  // as for any event text: an unset format comes from the locale
  wchar_t shown[kShownCapacity];  // made on the stack: the caller's string keeps the room it has
  time.FormatTime(cEventFormats::GetStringTimeFormat().GetString(), shown, kShownCapacity);
  scratch.assign(shown);
  return scratch;
}

bool IsTimeValueText(const std::wstring& text) {
  if (text.empty()) return true;
  int second = 0, minute = 0, hour = 0;
  return !HasZero(text) && ParseTimeText(text.c_str(), second, minute, hour);
}

bool VKEP_EventPropertyTime::ValidateText(const std::wstring& text) const { return IsTimeValueText(text); }
