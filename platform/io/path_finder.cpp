// Stored paths to existing native files: separators, drive letters, UNC prefixes and letter case.
#include "platform/io/path_finder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "platform/io/native_path.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace io {
namespace {

bool Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The entry of the folder whose name equals the component without regard to case; the first in byte
// order when several do, so the answer does not depend on the order the folder lists them in.
std::optional<std::string> MatchNoCase(const std::string& folder, const std::string& component) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  std::wstring wanted = text::FromUtf8(component);
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!text::EqualsNoCase(text::FromUtf8(name), wanted)) continue;
    if (!best || name < *best) best = name;
  }
  ::closedir(dir);
  return best;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// Walks the components from root ("/" or "" for the current folder).
std::optional<std::string> Resolve(const std::string& root, const std::vector<std::string>& parts) {
  std::string found = root;
  for (const std::string& part : parts) {
    std::string exact = Join(found, part);
    if (part == "." || part == ".." || Exists(exact)) {
      found = exact;
      continue;
    }
    std::optional<std::string> match = MatchNoCase(found, part);
    if (!match) return std::nullopt;
    found = Join(found, *match);
  }
  if (found.empty() || !Exists(found)) return std::nullopt;
  return found;
}

bool StartsWithUnc(std::wstring_view path) {
  auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
  return path.size() > 2 && separator(path[0]) && separator(path[1]) && !separator(path[2]);
}

}  // namespace

std::optional<std::string> FindPath(std::wstring_view stored) {
  if (stored.empty()) return std::nullopt;
  std::string native = NativePath(stored);
  std::string root = native.front() == '/' ? "/" : "";
  std::vector<std::string> parts = Components(native);
  if (StartsWithUnc(stored) && parts.size() >= 2) {
    if (auto kept = Resolve(root, parts)) return kept;
    std::vector<std::string> rest(parts.begin() + 2, parts.end());
    if (rest.empty()) return std::nullopt;
    return Resolve("/", rest);
  }
  return Resolve(root, parts);
}

std::wstring FindPathWide(std::wstring_view stored) {
  std::optional<std::string> found = FindPath(stored);
  return found ? text::FromUtf8(*found) : std::wstring();
}

}  // namespace io
