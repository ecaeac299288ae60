// The numeric values: the number check, normalisation on the way in and formatting on the way out.
#include "core/events/event_formats.h"
#include "core/events/event_property.h"
#include "core/styles/app_style.h"

namespace {

// Checks number texts, reduces them to a plain stored form and builds the shown form with grouping
// commas and parentheses for negatives. The three steps are separate: ValidateText takes its digit
// limits from the application style, AssignText normalises without checking and hands the result
// to the string base class, and GetDisplayText formats m_text without changing it. Floating and
// currency values share DisplayDecimal and differ in prefix and least number of decimals.
constexpr wchar_t kMinus = L'-';
constexpr wchar_t kFullStop = L'.';

int Limit(Style::VALUE_ID id) { return GetAppStyle()->getInt(id); }

bool IsNumeralDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Removes every leading c; tells whether there was one.
bool StripLeading(std::wstring& text, wchar_t c) {
  // A text made up only of c, or an empty one, gives npos; taking the size instead erases it all,
  // and an empty text still reports false.
  size_t count = text.find_first_not_of(c);
  if (count == std::wstring::npos) count = text.size();
  text.erase(0, count);
  return count > 0;
}

// A comma every three digits of the whole part, counted left from the first full stop.
std::wstring GroupDigits(std::wstring text) {
  size_t firstDigit = 0;
  while (firstDigit < text.size() && !IsNumeralDigit(text[firstDigit])) ++firstDigit;
  size_t point = text.find(kFullStop);
  if (point == std::wstring::npos) point = text.size();
  // "1234567.89" has its point at 7, so commas go in at 4 and then at 1, giving "1,234,567.89".
  // The first comparison also keeps the unsigned subtraction from wrapping when the point stands
  // before the first digit, as in ".5".
  while (point > firstDigit && point - firstDigit > 3) {
    point -= 3;
    text.insert(point, 1, L',');
  }
  return text;
}

std::wstring Negative(const std::wstring& shown) { return L"(" + shown + L")"; }

}  // namespace

bool VKEP_EventPropertyNumericPrototype::IsNumberText(const std::wstring& text, int integerDigits,
                                                      int fractionDigits) {
  // The check reads up to the first zero character; a text holding one is never a number.
  if (text.find(L'\0') != std::wstring::npos) return false;
  return cEventFormats::CheckDigitalValidity(text.c_str(), integerDigits, fractionDigits,
                                             GetAppStyle()->FloatingPointSeparators().GetString(), true);
}

std::wstring VKEP_EventPropertyNumericPrototype::AssignText(const std::wstring& text) {
  // Empty stays empty, meaning no value; the steps below would turn it into "0".
  if (text.empty()) return VKEP_EventPropertyString::AssignText(text);
  std::wstring number = text;
  bool negative = StripLeading(number, kMinus);
  StripLeading(number, L'0');
  // Nothing is left of "000" or "-0", so zero is stored without a sign.
  if (number.empty()) return VKEP_EventPropertyString::AssignText(L"0");
  // Trailing zeros go only after a full stop, or "100" would shrink to "1". "-007.50" ends as
  // "-7.5", and "7.00" is cut to "7." and then completed to "7.0".
  if (number.find(kFullStop) != std::wstring::npos) {
    number.erase(number.find_last_not_of(L'0') + 1);
  }
  if (number == L".") return VKEP_EventPropertyString::AssignText(L"0");
  if (number.front() == kFullStop) number.insert(0, 1, L'0');
  if (number.back() == kFullStop) number.push_back(L'0');
  if (negative) number.insert(0, 1, kMinus);
  return VKEP_EventPropertyString::AssignText(number);
}

std::wstring VKEP_EventPropertyNumericPrototype::DisplayDecimal(const std::wstring& stored,
                                                                size_t leastFractionDigits,
                                                                const std::wstring& prefix) {
  if (stored.empty()) return stored;
  std::wstring number = stored;
  bool negative = StripLeading(number, kMinus);
  // Zero is answered before the sign is used, so it never appears in parentheses.
  if (number.find_first_not_of(L"0.") == std::wstring::npos) {
    return prefix + L"0." + std::wstring(leastFractionDigits, L'0');
  }
  size_t point = number.find(kFullStop);
  if (point == std::wstring::npos) {
    point = number.size();
    number.push_back(kFullStop);
  }
  size_t fraction = number.size() - point - 1;
  // Pads but never cuts or rounds: with two decimals and "$", "-1234.5" shows as "($1,234.50)" and
  // "1.234" as "$1.234".
  if (fraction < leastFractionDigits) number.append(leastFractionDigits - fraction, L'0');
  StripLeading(number, L'0');
  if (number.front() == kFullStop) number.insert(0, 1, L'0');
  std::wstring shown = prefix + GroupDigits(number);
  return negative ? Negative(shown) : shown;
}

std::wstring VKEP_EventPropertyInteger::GetDisplayText() const {
  if (m_text.empty()) return m_text;
  std::wstring number = m_text;
  bool negative = StripLeading(number, kMinus);
  // Unlike DisplayDecimal, no fraction is added: "-1234" shows as "(1,234)", and "-0" as plain
  // "0".
  StripLeading(number, L'0');
  if (number.empty()) return L"0";
  std::wstring shown = GroupDigits(number);
  return negative ? Negative(shown) : shown;
}

bool VKEP_EventPropertyInteger::ValidateText(const std::wstring& text) const {
  return IsNumberText(text, Limit(Style::VID_INTEGER_DIGITS), 0);
}

std::wstring VKEP_EventPropertyFloating::GetDisplayText() const { return DisplayDecimal(m_text, 1, L""); }

bool VKEP_EventPropertyFloating::ValidateText(const std::wstring& text) const {
  return IsNumberText(text, Limit(Style::VID_FLOAT_DIGITS), Limit(Style::VID_FLOAT_DECIMALS));
}

std::wstring VKEP_EventPropertyCurrency::GetDisplayText() const { return DisplayDecimal(m_text, 2, L"$"); }

bool VKEP_EventPropertyCurrency::ValidateText(const std::wstring& text) const {
  return IsNumberText(text, Limit(Style::VID_CURRENCY_DIGITS), Limit(Style::VID_CURRENCY_DECIMALS));
}
