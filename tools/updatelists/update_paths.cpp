// Where the names of the update lists lead, checked before any of them becomes a path.
#include "tools/updatelists/update_paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace {

// Decides whether names from the update lists may become paths, and which permission bits a placed
// file gets. Both name checks first turn "\" into "/", so one set of rules covers either spelling.
// They work on text alone and do not look at the disk, and a refused name comes back as nullopt.
std::string WithForwardSlashes(std::string_view value) {
  std::string path(value);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool IsElfFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char magic[4] = {};
  // The literal is split because "E" is a hexadecimal digit and would otherwise join the \x7F
  // escape. A file shorter than four bytes is not ELF.
  const bool elf = std::fread(magic, 1, sizeof magic, file) == sizeof magic && std::memcmp(magic, "\x7F" "ELF", 4) == 0;
  std::fclose(file);
  return elf;
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + std::string(name);
}

bool HasControlCharacter(std::string_view text) {
  // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count as
  // control characters.
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::optional<std::string> PathInsideFolder(std::string_view folder, std::string_view value) {
  const std::string relative = WithForwardSlashes(value);
  if (relative.empty() || relative.front() == '/' || HasControlCharacter(relative)) return std::nullopt;
  if (relative.size() >= 2 && relative[1] == ':') return std::nullopt;
  size_t start = 0;
  std::string_view last;
  // The bound includes the size itself so that a trailing "/" yields an empty last component:
  // "bin/" gives "bin" and then "", which is refused below.
  while (start <= relative.size()) {
    const size_t end = std::min(relative.find('/', start), relative.size());
    last = std::string_view(relative).substr(start, end - start);
    if (last == "..") return std::nullopt;
    start = end + 1;
  }
  if (last.empty() || last == ".") return std::nullopt;
  return JoinPath(folder, relative);
}

std::optional<std::string> ListedFileName(std::string_view value) {
  const std::string path = WithForwardSlashes(value);
  // Without a "/" rfind returns npos, and adding 1 wraps to 0, which keeps the whole name.
  const std::string name = path.substr(path.rfind('/') + 1);
  if (name.empty() || name == "." || name == ".." || HasControlCharacter(name)) return std::nullopt;
  const std::wstring wide = text::FromUtf8(name);
  for (std::string_view own : {kFlipListName, kRevisionsCopyName, kSessionLogName}) {
    if (text::EqualsNoCase(wide, text::FromUtf8(own))) return std::nullopt;
  }
  return name;
}

void ResetToNormal(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0) ::chmod(path.c_str(), status.st_mode | S_IWUSR);
}

unsigned PlacedFileMode(const std::string& replaced, const std::string& replacement) {
  struct stat status {};
  if (::stat(replaced.c_str(), &status) == 0) return status.st_mode & 07777;
  if (::stat(replacement.c_str(), &status) != 0) return 0600;
  // A new ELF file downloaded with mode 0644 gets 0744.
  return (status.st_mode & 07777) | (IsElfFile(replacement) ? S_IXUSR : 0);
}
