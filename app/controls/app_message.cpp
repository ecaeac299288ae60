// The process-wide table of private message names and their numbers.
#include "app/controls/app_message.h"

#include <cwchar>
#include <string>

#include "core/foundations/array.h"
#include "platform/text/encoding.h"

namespace {

// Gives each distinct name one number through a single table inside the wide overload; the narrow
// overload converts its text and forwards it, so both spellings of a name meet in the same entry.
struct AppMessageEntry {
  std::wstring name;
  uint16_t number = 0;
};

int CompareAppMessageNames(const AppMessageEntry* const* a, const AppMessageEntry* const* b) {
  return std::wcscmp((*a)->name.c_str(), (*b)->name.c_str());
}

constexpr uint16_t kFirstAppMessage = 1024;  // WM_USER

}  // namespace

uint16_t RegisterAppMessage(const wchar_t* name) {
  static ARRAY<AppMessageEntry> table;
  static uint16_t next = kFirstAppMessage;
  table.SetCompareFunction(&CompareAppMessageNames);
  const AppMessageEntry key{name ? name : L"", 0};
  const int32_t found = table.Find(key);
  if (found >= 0) return table[found].number;
  const AppMessageEntry entry{key.name, next++};
  table.InsertInPlace(entry);
  return entry.number;
}

uint16_t RegisterAppMessage(const char* name) {
  // Null skips the conversion; the wide overload then looks it up as the empty name, which gets a
  // number like other names.
  if (!name) return RegisterAppMessage(static_cast<const wchar_t*>(nullptr));
  const std::wstring wide = text::FromAnsi(name);
  return RegisterAppMessage(wide.c_str());
}
