// The shell folders from the XDG variables and the user's user-dirs.dirs.
#include "platform/io/shell_folders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/encoding.h"

namespace {

// Unset and empty variables look the same to the callers.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// An XDG variable holds an absolute path (or, for a list, absolute paths joined by ':'); anything
// else counts as unset.
std::string XdgFolder(const char* variable, const std::string& fallback) {
  std::string value = Environment(variable);
  // For a list only the first folder counts: "/etc/xdg:/opt/xdg" gives "/etc/xdg". Without a ':'
  // the whole value stays.
  value = value.substr(0, value.find(':'));
  return !value.empty() && value.front() == '/' ? value : fallback;
}

std::string Home() { return Environment("HOME"); }

// With no HOME the fallback is empty, not "/.config" at the root of the file system, and the
// folder then counts as not found.
std::string ConfigHome() { return XdgFolder("XDG_CONFIG_HOME", Home().empty() ? "" : Home() + "/.config"); }

// The folder user-dirs.dirs names for the key (XDG_DOCUMENTS_DIR="$HOME/Documents"), when it names
// one that is not the home folder itself.
std::optional<std::string> UserDir(std::string_view key) {
  // If the file cannot be opened, the loop ends at once and UserFolder falls back.
  std::ifstream in(ConfigHome() + "/user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    // The second compare needs a line at least as long as the key, which the first one ensures.
    // Indented lines and comments do not match.
    if (line.compare(0, key.size(), key) != 0 || line.compare(key.size(), 2, "=\"") != 0) continue;
    std::string value = line.substr(key.size() + 2);
    const size_t quote = value.find('"');
    if (quote == std::string::npos) return std::nullopt;
    value.resize(quote);
    // With HOME at /home/u, "$HOME/Docs" becomes "/home/u/Docs".
    if (value.compare(0, 5, "$HOME") == 0) value = Home() + value.substr(5);
    if (value.empty() || value.front() != '/' || value == Home() || value == Home() + "/") return std::nullopt;
    return value;
  }
  return std::nullopt;
}

// A folder named in user-dirs.dirs is taken without looking whether it exists; the usual one only
// when it does.
std::string UserFolder(std::string_view key, const char* usual) {
  if (const std::optional<std::string> named = UserDir(key)) return *named;
  const std::string home = Home();
  if (home.empty()) return {};
  return IsFolder(home + "/" + usual) ? home + "/" + usual : home;
}

std::string FolderOf(int csidl) {
  switch (csidl) {
    case CSIDL_APPDATA: return ConfigHome();
    case CSIDL_LOCAL_APPDATA: return XdgFolder("XDG_DATA_HOME", Home().empty() ? "" : Home() + "/.local/share");
    case CSIDL_COMMON_APPDATA: return XdgFolder("XDG_CONFIG_DIRS", "/etc/xdg");
    case CSIDL_PERSONAL: return UserFolder("XDG_DOCUMENTS_DIR", "Documents");
    case CSIDL_MYPICTURES: return UserFolder("XDG_PICTURES_DIR", "Pictures");
    default: return {};
  }
}

}  // namespace

HRESULT SHGetFolderPathW(HWND, int csidl, void*, DWORD, wchar_t* path) {
  std::string folder = FolderOf(csidl);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::wstring wide = text::FromUtf8(folder);
  // A length of MAX_PATH is already too long, as the terminator needs the last place. An empty
  // text stands for an unknown number or a folder not found.
  if (!path || wide.empty() || wide.size() >= MAX_PATH) return E_FAIL;
  std::wmemcpy(path, wide.c_str(), wide.size() + 1);
  return S_OK;
}
