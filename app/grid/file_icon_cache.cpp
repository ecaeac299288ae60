// CFileIconCache's lookups: the extension's file type and its DefaultIcon in the registry file, the
// icons of the file it names, else the desktop's icon for the name.
#include "app/grid/file_icon_cache.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/case_fold.h"
#include "platform/wxui/shell_icons.h"
#include "utility/registry_keys.h"

namespace {

constexpr DWORD kTypeValueBytes = 200, kIconValueBytes = 520;

// "\\" counts as a folder separator, as stored paths are read.
bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// The name's extension with its dot: after the last dot of its last part; empty without one.
std::wstring ExtensionOf(const std::wstring& name) {
  size_t start = name.size();
  while (start > 0 && !IsSeparator(name[start - 1])) --start;
  const size_t dot = name.find_last_of(L'.');
  return dot == std::wstring::npos || dot < start ? std::wstring() : name.substr(dot);
}

bool IsAddress(const std::wstring& text) {
  for (const wchar_t* scheme : {L"http://", L"ftp://", L"https://"}) {
    const size_t n = std::wcslen(scheme);
    if (text.size() >= n && text::CompareNoCase(text.substr(0, n), scheme) == 0) return true;
  }
  return false;
}

// The default value of the key path below the root (key names separated by "\\"), as text.
std::wstring DefaultValue(HKEY root, const std::wstring& path, DWORD capacity) {
  // A key list: each key name, then the value name (one blank: the key's default), then an empty name.
  std::wstring list;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find(L'\\', start), path.size());
    list.append(path, start, end - start);
    list.push_back(L'\0');
    start = end + 1;
  }
  list += L" ";
  list.push_back(L'\0');
  list.push_back(L'\0');
  std::vector<BYTE> data(capacity + sizeof(wchar_t), 0);
  DWORD size = capacity;
  if (!GetRegistryValue(root, list.c_str(), data.data(), &size, KEY_READ)) return {};
  std::wstring value(reinterpret_cast<const wchar_t*>(data.data()),
                     std::min<size_t>(size / sizeof(wchar_t), capacity / sizeof(wchar_t)));
  value.resize(std::wcslen(value.c_str()));
  return value;
}

// A location names a file with both a folder and an extension, optionally ",index".
bool IsIconLocation(const std::wstring& location) {
  const std::wstring file = location.substr(0, location.find_last_of(L','));
  const bool folder = file.find_first_of(L"/\\") != std::wstring::npos;
  return folder && !ExtensionOf(file).empty();
}

// The small icon at the index of the location's file: a copy of it, or null.
HICON IconFromLocation(const std::wstring& location) {
  const size_t comma = location.find_last_of(L',');
  const std::wstring file = location.substr(0, comma);
  const int index =
      comma == std::wstring::npos ? 0 : static_cast<int>(std::wcstol(location.c_str() + comma + 1, nullptr, 10));
  const UINT count = ExtractIconExW(file.c_str(), -1, nullptr, nullptr, 0);
  if (count == 0) return nullptr;
  std::vector<HICON> large(count, nullptr), small(count, nullptr);
  const UINT made = ExtractIconExW(file.c_str(), index < 0 ? index : 0, large.data(), small.data(), count);
  const UINT at = index < 0 ? 0 : static_cast<UINT>(index);
  HICON copy = at < made ? CopyIcon(small[at]) : nullptr;
  for (UINT i = 0; i < made; ++i) {
    DestroyIcon(large[i]);
    DestroyIcon(small[i]);
  }
  return copy;
}

int CompareExtensions(const CString& a, const CString& b) {
  return text::CompareNoCase(std::wstring_view(a.GetString()), std::wstring_view(b.GetString()));
}

}  // namespace

HICON CFileIconCache::LoadIcon(const std::wstring& text) {
  const bool address = IsAddress(text);
  const std::wstring extension = address ? L".html" : ExtensionOf(text);
  const std::wstring type =
      extension.empty() ? std::wstring() : DefaultValue(HKEY_CLASSES_ROOT, extension, kTypeValueBytes);
  std::wstring location;
  if (!type.empty()) {
    location = DefaultValue(HKEY_CLASSES_ROOT, type + L"\\DefaultIcon", kIconValueBytes);
    if (location.empty())
      location = DefaultValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\" + type + L"\\DefaultIcon", kIconValueBytes);
  }
  if (!location.empty() && IsIconLocation(location))
    if (HICON icon = IconFromLocation(location)) return icon;
  SHFILEINFOW info{};
  const std::wstring name = address ? std::wstring(L"test.html") : text;
  SHGetFileInfoW(name.c_str(), 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES);
  return info.hIcon;
}

CFileIconCache::Entry* CFileIconCache::GetIconForFile(const wchar_t* pathOrAddress) {
  const std::wstring text = pathOrAddress ? pathOrAddress : L"";
  const CString extension = ExtensionOf(text).c_str();
  const auto at = std::lower_bound(m_Entries.begin(), m_Entries.end(), extension,
                                   [](const std::unique_ptr<Entry>& entry, const CString& wanted) {
                                     return CompareExtensions(entry->m_strExtension, wanted) < 0;
                                   });
  if (at != m_Entries.end() && CompareExtensions((*at)->m_strExtension, extension) == 0) return at->get();
  auto entry = std::make_unique<Entry>();
  entry->m_strExtension = extension;
  entry->m_hIcon = LoadIcon(text);
  return m_Entries.insert(at, std::move(entry))->get();
}

void CFileIconCache::ResetImageIndexes() {
  for (const std::unique_ptr<Entry>& entry : m_Entries) entry->m_nImageIndex = -1;
}

CFileIconCache::~CFileIconCache() {
  if (m_bKeepsIcons) return;
  for (const std::unique_ptr<Entry>& entry : m_Entries) {
    if (entry->m_hIcon) DestroyIcon(entry->m_hIcon);
  }
}

CFileIconCache& CFileIconCache::Instance() {
  static CFileIconCache cache(true);
  return cache;
}
