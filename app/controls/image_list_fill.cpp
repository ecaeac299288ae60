// Filling the picture list from a folder: its pictures, the folders and pictures its shortcuts name,
// and its subfolders when asked, each folder searched and each picture listed once.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/controls/image_list_ctrl.h"
#include "app/shell/shortcut.h"
#include "platform/io/path_finder.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/win/types.h"

namespace {

namespace fs = std::filesystem;

bool NameEndsWithNoCase(std::wstring_view text, std::wstring_view ending) {
  return text.size() >= ending.size() && text::EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}

bool IsShortcut(std::wstring_view name) { return NameEndsWithNoCase(name, L".lnk"); }

bool IsPictureName(std::wstring_view name) {
  for (const wchar_t* ending : {L".BMP", L".PNG", L".GIF", L".JPG", L".JPEG"})
    if (NameEndsWithNoCase(name, ending)) return true;
  return false;
}

std::string Joined(const std::string& folder, const std::string& name) {
  return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

void CImageListCtrl::FillFromFolder(const wchar_t* path, bool descend) {
  if (!path || !*path) return;
  std::deque<std::wstring> work{path, std::wstring(path) + L".lnk"};
  // A shortcut may lead back to a folder already searched, or to a picture already listed.
  std::set<fs::path> searched, listed;
  auto listPicture = [&](const std::string& file) {
    if (!IsPictureName(text::FromUtf8(file))) return;
    std::error_code error;
    const fs::path identity = fs::canonical(file, error);
    if (error || !fs::is_regular_file(identity, error)) return;
    const uintmax_t size = fs::file_size(identity, error);
    // Lengths are 32-bit; a larger file is no picture to show in a tile.
    if (error || size > UINT32_MAX || !listed.insert(identity).second) return;
    InsertItem(GetItemCount(), text::FromUtf8(file).c_str(), 0, static_cast<uint32_t>(size));
  };
  while (!work.empty()) {
    const std::wstring entry = std::move(work.front());
    work.pop_front();
    if (IsShortcut(entry)) {
      wchar_t target[MAX_PATH] = {};
      if (ResolveShortcut(entry.c_str(), target, MAX_PATH)) work.push_front(target);
      continue;
    }
    const std::optional<std::string> native = io::FindPath(entry);
    std::error_code error;
    if (!native) continue;
    if (!fs::is_directory(*native, error)) {
      listPicture(*native);
      continue;
    }
    const fs::path identity = fs::canonical(*native, error);
    if (error || !searched.insert(identity).second) continue;
    // In name order (by bytes), so the tiles come in the same order whatever the file system.
    std::vector<std::pair<std::string, bool>> entries;  // name, and whether it is a folder
    for (fs::directory_iterator it(*native, error), end; !error && it != end; it.increment(error)) {
      std::error_code kind;
      entries.emplace_back(it->path().filename().string(), it->is_directory(kind));
    }
    std::sort(entries.begin(), entries.end());
    for (const auto& [entryName, folder] : entries) {
      const std::string file = Joined(*native, entryName);
      if (IsShortcut(text::FromUtf8(entryName))) work.push_back(text::FromUtf8(file));
      else if (!folder) listPicture(file);
      else if (descend) work.push_back(text::FromUtf8(file));
    }
  }
}
