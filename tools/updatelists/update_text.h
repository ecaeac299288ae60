// The update programs' log and message texts, formatted as the C library formats them and kept whole
// however long the paths in them are.
#pragma once

#include <cstdio>
#include <string>

template <class... Values>
std::string FormattedText(const char* format, Values... values) {
  const int length = std::snprintf(nullptr, 0, format, values...);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, values...);
  text.pop_back();
  return text;
}
