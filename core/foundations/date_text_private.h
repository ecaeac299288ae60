// Helpers of the date texts: copying into callers' buffers and the text forms of buffer operations.
#pragma once

#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>

#include "platform/win/cstring.h"

namespace date_text {

constexpr int kTextCapacity = 1024;

inline bool CopyOut(std::wstring_view text, wchar_t* output, int capacity) {
  if (!output || capacity < 1) return false;
  size_t n = std::min(text.size(), static_cast<size_t>(capacity - 1));
  std::wmemcpy(output, text.data(), n);
  output[n] = L'\0';
  return true;
}

// Runs a buffer form into a CString of the library's usual 1023 characters.
template <typename Fill>
inline CString AsText(Fill fill) {
  wchar_t buffer[kTextCapacity];
  return fill(buffer, kTextCapacity) ? CString(buffer) : CString();
}

}  // namespace date_text
