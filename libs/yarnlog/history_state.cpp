// yarnlog's one state, and the conversions between callers' wide texts and stored UTF-16 units.
#include "libs/yarnlog/history_state.h"

#include <cwchar>

#include "platform/text/encoding.h"

namespace yarnlog {

State& TheState() {
  static State state;
  return state;
}

std::u16string CutUnits(std::u16string units, size_t keep) {
  if (units.size() <= keep) return units;
  units.resize(keep);
  if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
  return units;
}

int StoreUnits(const std::u16string& units, wchar_t* buffer, int size) {
  const std::u16string kept = CutUnits(units, static_cast<size_t>(size - 1));
  // A character takes one wchar_t and at least one unit, so the buffer always has room.
  const std::wstring wide = text::FromUtf16(kept);
  std::wmemcpy(buffer, wide.data(), wide.size());
  buffer[wide.size()] = L'\0';
  return static_cast<int>(kept.size());
}

std::u16string TakeText(wchar_t* text) {
  size_t length = std::wcslen(text);
  while (length > 0 && text[length - 1] == L' ') text[--length] = L'\0';
  return text::ToUtf16(std::wstring_view(text, length));
}

}  // namespace yarnlog
