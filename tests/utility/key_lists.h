// Key lists for the registry tests: names joined by zeros and ended by an empty name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace utility_test {

inline std::wstring KeyList(std::initializer_list<std::wstring_view> names) {
  std::wstring list;
  for (const std::wstring_view name : names) {
    list += name;
    list += L'\0';
  }
  return list + L'\0';
}

}  // namespace utility_test
