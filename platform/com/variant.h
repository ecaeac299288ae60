// An automation value as components hand them out and take: empty, a boolean, a 32- or 64-bit whole
// number, a decimal number, a date or a text (a BSTR: null and empty are the same empty text).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/com/ole_date.h"

namespace com {

// The automation type codes of the values a Variant holds.
using VARTYPE = uint16_t;
inline constexpr VARTYPE VT_EMPTY = 0, VT_I4 = 3, VT_R8 = 5, VT_DATE = 7, VT_BSTR = 8, VT_BOOL = 11, VT_I8 = 20;

class Variant {
 public:
  Variant() = default;
  static Variant FromBool(bool value) { return Variant(value); }
  static Variant FromLong(int32_t value) { return Variant(value); }
  static Variant FromInteger(int64_t value) { return Variant(value); }
  static Variant FromDecimal(double value) { return Variant(value); }
  static Variant FromDate(DATE value) { return Variant(DateValue{value}); }
  static Variant FromText(std::wstring value) { return Variant(std::move(value)); }

  VARTYPE Type() const;
  bool operator==(const Variant&) const = default;

  // The value of a boolean, a 32-bit number or a text; false, 0 or the empty text for any other.
  bool Bool() const { return std::holds_alternative<bool>(m_value) && std::get<bool>(m_value); }
  int32_t Long() const { return std::holds_alternative<int32_t>(m_value) ? std::get<int32_t>(m_value) : 0; }
  const std::wstring& Text() const;

  bool IsDate() const { return std::holds_alternative<DateValue>(m_value); }
  // The date of a date value; 0 for any other.
  DATE Date() const { return IsDate() ? std::get<DateValue>(m_value).value : 0.0; }

  // The value converted to text as automation converts it with the English (United States) locale:
  // numbers in decimal (at most 15 significant digits), a date as "M/d/yyyy h:mm:ss tt" without the
  // date on day 0 and without a time at midnight, a boolean as "True" or "False", an empty value as the
  // empty text.
  std::wstring ToText() const;

 private:
  struct DateValue {
    DATE value;
    bool operator==(const DateValue&) const = default;
  };
  template <class T>
  explicit Variant(T value) : m_value(std::move(value)) {}

  std::variant<std::monostate, bool, int32_t, int64_t, double, DateValue, std::wstring> m_value;
};

}  // namespace com
