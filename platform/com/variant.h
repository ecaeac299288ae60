// An automation value as components hand them out: empty, a whole number, a decimal number, a date or
// a text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/com/ole_date.h"

namespace com {

class Variant {
 public:
  Variant() = default;
  static Variant FromInteger(int64_t value) { return Variant(value); }
  static Variant FromDecimal(double value) { return Variant(value); }
  static Variant FromDate(DATE value) { return Variant(DateValue{value}); }
  static Variant FromText(std::wstring value) { return Variant(std::move(value)); }

  bool IsDate() const { return std::holds_alternative<DateValue>(m_value); }
  // The date of a date value; 0 for any other.
  DATE Date() const { return IsDate() ? std::get<DateValue>(m_value).value : 0.0; }

  // The value converted to text as automation converts it with the English (United States) locale:
  // numbers in decimal (at most 15 significant digits), a date as "M/d/yyyy h:mm:ss tt" without the
  // date on day 0 and without a time at midnight, an empty value as the empty text.
  std::wstring ToText() const;

 private:
  struct DateValue {
    DATE value;
  };
  template <class T>
  explicit Variant(T value) : m_value(std::move(value)) {}

  std::variant<std::monostate, int64_t, double, DateValue, std::wstring> m_value;
};

}  // namespace com
