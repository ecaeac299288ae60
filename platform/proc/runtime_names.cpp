// File names of shared named objects in the runtime folder.
#include "platform/proc/runtime_names.h"

#include <cstdint>
#include <cstdio>

#include "platform/io/private_folder.h"
#include "platform/io/shell_folders.h"
#include "platform/proc/named_mutex.h"
#include "platform/text/encoding.h"

namespace proc {

namespace {

uint64_t Fnv1a(std::string_view bytes) {
  uint64_t hash = 1469598103934665603ull;
  for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string Hex(uint64_t value) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
  return digits;
}

}  // namespace

bool IsRuntimeObjectName(std::wstring_view name) {
  return !name.empty() && name != L"." && name != L".." && name.find(L'/') == std::wstring_view::npos &&
         name.find(L'\0') == std::wstring_view::npos;
}

std::string RuntimeObjectFileName(std::wstring_view name, std::string_view suffix) {
  constexpr size_t kKept = 200;
  std::string file = text::ToUtf8(name);
  if (file.size() <= kKept) return file + std::string(suffix);
  size_t cut = kKept;
  while (cut > 0 && (static_cast<unsigned char>(file[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  return file.substr(0, cut) + "-" + Hex(Fnv1a(file)) + std::string(suffix);
}

std::string PrivateRuntimeSubfolder(std::string_view sub) {
  const std::string runtime = RuntimeFolder();
  if (runtime.empty()) return {};
  wchar_t data[260] = {};
  const std::string key = SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, data) == S_OK
                              ? text::ToUtf8(data)
                              : std::string();
  const std::string folder = runtime + "/" + std::string(sub) + "-" + Hex(Fnv1a(key));
  return io::EnsurePrivateFolder(folder) ? folder : std::string();
}

}  // namespace proc
