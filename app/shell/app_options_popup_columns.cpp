// The information popup's columns in section "EVENT_INFO" of the options' INI file.
#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/app_options_keys.h"
#include "platform/io/private_profile.h"
#include "platform/text/case_fold.h"

namespace app_options {
namespace {

constexpr const wchar_t* kEventInfoSection = L"EVENT_INFO";
constexpr const wchar_t* kSize = L"EVENTINFO_SIZE";
constexpr std::wstring_view kIdKey = L"COLUMN_ID";
constexpr std::wstring_view kDisplayKey = L"COLUMN_DISPLAY";
constexpr INT kNoColumn = 0x7FFFFFFF;

std::wstring Numbered(std::wstring_view key, int n) { return std::wstring(key) + L"_" + std::to_wstring(n); }

// The names of the section's keys.
std::vector<std::wstring> KeyNames(const wchar_t* iniPath) {
  for (DWORD room = 4096;; room *= 2) {
    std::wstring list(room, L'\0');
    const DWORD copied = GetPrivateProfileStringW(kEventInfoSection, nullptr, L"", list.data(), room, iniPath);
    if (copied + 2 >= room && room < (1u << 22)) continue;
    std::vector<std::wstring> names;
    for (size_t at = 0; at < copied;) {
      const size_t end = list.find(L'\0', at);
      names.push_back(list.substr(at, end - at));
      at = end + 1;
    }
    return names;
  }
}

// n when the name is the column id key of n (as "%s_%d" makes it, letters in any case), else 0.
int IdKeyNumber(const std::wstring& name) {
  const std::wstring prefix = std::wstring(kIdKey) + L"_";
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 10) return 0;
  if (!text::EqualsNoCase(std::wstring_view(name).substr(0, prefix.size()), prefix)) return 0;
  const std::wstring digits = name.substr(prefix.size());
  if (digits[0] == L'0' || !std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
    return 0;
  const long long n = std::stoll(digits);
  return n <= 0x7FFFFFFF ? static_cast<int>(n) : 0;
}

}  // namespace

void ReadPopupColumns(const wchar_t* iniPath, CInfoPopupColumnsCollection& columns) {
  columns = CInfoPopupColumnsCollection();
  const int size = static_cast<int>(GetPrivateProfileIntW(kEventInfoSection, kSize, 0, iniPath));
  if (size == 0) return;
  columns.Clear();
  // Columns 1 to size, of which only those with an id key can be there: the file's own keys bound the
  // work, whatever size it claims.
  std::vector<int> present;
  for (const std::wstring& name : KeyNames(iniPath)) {
    const int n = IdKeyNumber(name);
    if (n >= 1 && n <= size) present.push_back(n);
  }
  std::sort(present.begin(), present.end());
  present.erase(std::unique(present.begin(), present.end()), present.end());
  for (int n : present) {
    const INT id = static_cast<INT>(GetPrivateProfileIntW(kEventInfoSection, Numbered(kIdKey, n).c_str(), kNoColumn, iniPath));
    const INT shown = static_cast<INT>(GetPrivateProfileIntW(kEventInfoSection, Numbered(kDisplayKey, n).c_str(), 0, iniPath));
    if (id != kNoColumn) columns.AddColumn(static_cast<KcxTypes::EVENT_PROPERTY>(id), shown != 0);
  }
}

bool WritePopupColumns(const wchar_t* iniPath, const CInfoPopupColumnsCollection& columns) {
  // An empty list writes nothing, so the columns saved before stay and come back on the next load.
  if (columns.GetCount() == 0) return true;
  auto write = [iniPath](const std::wstring& key, int value) {
    return WritePrivateProfileStringW(kEventInfoSection, key.c_str(), std::to_wstring(value).c_str(), iniPath) != FALSE;
  };
  if (!write(kSize, static_cast<int>(columns.GetCount()))) return false;
  for (size_t i = 0; i < columns.GetCount(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const auto& column = columns.GetAt(i);
    if (!write(Numbered(kIdKey, n), static_cast<int>(column.GetProperty())) ||
        !write(Numbered(kDisplayKey, n), column.IsShown() ? 1 : 0))
      return false;
  }
  return true;
}

}  // namespace app_options
