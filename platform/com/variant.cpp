// Automation values: their types and their text.
#include "platform/com/variant.h"

#include <cwchar>
#include <type_traits>

#include "platform/text/locale_en_us.h"

namespace com {
namespace {

// Gives the type code of a Variant and turns its value into text. Type and ToText both go by which
// alternative the value holds, and ToText passes dates on to DateText. Conversion leaves the value
// unchanged, and a date that cannot be split becomes a fixed text instead of an error.
std::wstring DateText(DATE value) {
  OleDateParts parts{};
  if (!SplitOleDate(value, parts)) return L"Invalid DateTime";
  wchar_t text[64];
  std::wstring out;
  const bool onDayZero = parts.year == 1899 && parts.month == 12 && parts.day == 30;
  const bool atMidnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0;
  if (!onDayZero) {
    std::swprintf(text, 64, L"%d/%d/%d", parts.month, parts.day, parts.year);
    out = text;
  }
  // Day 0 has no date part, so its time is written even at midnight and the text is not empty: 0.0
  // gives "12:00:00 AM" and 0.75 gives "6:00:00 PM".
  if (onDayZero || !atMidnight) {
    // The 12-hour clock has no hour 0: 0 and 12 both show as 12, and 13 shows as 1.
    const int hour = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
    const auto designator = text::LocaleValue(parts.hour < 12 ? text::LocaleItem::AmDesignator : text::LocaleItem::PmDesignator);
    std::swprintf(text, 64, L"%d:%02d:%02d %ls", hour, parts.minute, parts.second, std::wstring(designator).c_str());
    if (!out.empty()) out += L' ';
    out += text;
  }
  return out;
}

}  // namespace

VARTYPE Variant::Type() const {
  // The codes stand in the order of the alternatives of m_value, whose index picks one: an int64_t
  // has index 3 and gives VT_I8. A change to one list needs the same change in the other.
  static constexpr VARTYPE kTypes[] = {VT_EMPTY, VT_BOOL, VT_I4, VT_I8, VT_R8, VT_DATE, VT_BSTR};
  return kTypes[m_value.index()];
}

const std::wstring& Variant::Text() const {
  // The result is a reference, so values that are not text need an empty string that outlives the
  // call.
  static const std::wstring kNoText;
  return std::holds_alternative<std::wstring>(m_value) ? std::get<std::wstring>(m_value) : kNoText;
}

std::wstring Variant::ToText() const {
  return std::visit(
      [](const auto& value) -> std::wstring {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? L"True" : L"False";
        } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
          return std::to_wstring(value);
        } else if constexpr (std::is_same_v<T, double>) {
          wchar_t text[64];
          // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives "0.3". From 1e15
          // on, the format changes to an exponent: "1E+15".
          std::swprintf(text, 64, L"%.15G", value);
          return text;
        } else if constexpr (std::is_same_v<T, DateValue>) {
          return DateText(value.value);
        } else {
          return value;
        }
      },
      m_value);
}

}  // namespace com
