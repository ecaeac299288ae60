// File names of shared named objects in the runtime folder.
#include "platform/proc/runtime_names.h"

#include "platform/io/private_folder.h"
#include "platform/io/shell_folders.h"
#include "platform/text/encoding.h"

namespace proc {

// Turns object names into file names and finds the private folder that holds such files. Callers
// check a name here first, since the file name builder does not refuse a "/" itself; the folder's
// name carries a digest of the application data path, which keeps different user data folders
// apart.
bool IsRuntimeObjectName(std::wstring_view name) {
  return !name.empty() && name != L"." && name != L".." && name.find(L'/') == std::wstring_view::npos &&
         name.find(L'\0') == std::wstring_view::npos;
}

std::string RuntimeObjectFileName(std::wstring_view name, std::string_view suffix) {
  constexpr size_t kKept = 200;
  std::string file = text::ToUtf8(name);
  if (file.size() <= kKept) return file + std::string(suffix);
  // Steps back from a continuation byte: when a three-byte character fills bytes 199 to 201, cut
  // goes from 200 to 199 and the character is dropped whole.
  size_t cut = kKept;
  while (cut > 0 && (static_cast<unsigned char>(file[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  return file.substr(0, cut) + "-" + io::NameDigest(file) + std::string(suffix);
}

std::string PrivateRuntimeSubfolder(std::string_view sub) {
  const std::string runtime = io::RuntimeFolder();
  if (runtime.empty()) return {};
  wchar_t data[260] = {};
  const std::string key = SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, data) == S_OK
                              ? text::ToUtf8(data)
                              : std::string();
  const std::string folder = runtime + "/" + std::string(sub) + "-" + io::NameDigest(key);
  return io::EnsurePrivateFolder(folder) ? folder : std::string();
}

}  // namespace proc
