// Extracted embedded files: where they are made, how they are found again, and their deletion.
#include "core/styles/extracted_files_private.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include "platform/io/file_system.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace extracted {
namespace {

constexpr int kMaxNameCounter = 0x10000;
constexpr size_t kMaxExtensionCharacters = 16;

struct Entry {
  std::wstring storedName;
  std::string path;
  uint32_t length;
  uint64_t digest;
};

struct State {
  std::wstring folder;                              // as the host set it
  std::map<std::string, std::string> privateFolders;  // base folder -> our folder inside it
  std::vector<Entry> entries;
};

State& Shared() {
  static State state;
  return state;
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder the host named when it exists, else the user's temporary folder.
std::string BaseFolder() {
  std::string named = text::ToUtf8(Shared().folder);
  if (!named.empty() && IsFolder(named)) return named;
  return text::ToUtf8(io::TempFolder());
}

// Our own folder inside the base: only this process's user can list or enter it, so names in it
// cannot be guessed or raced by others.
std::string PrivateFolder() {
  std::string base = BaseFolder();
  if (base.empty()) return {};
  std::string& mine = Shared().privateFolders[base];
  if (!mine.empty() && IsFolder(mine)) return mine;
  std::string pattern = base + "/vz-embedded-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    mine.clear();
    return {};
  }
  mine = pattern;
  return mine;
}

// ".ext" when the stored name's extension is letters and digits only; nothing else of a name taken
// from a document reaches the file system.
std::string SafeExtension(const std::wstring& storedName) {
  size_t separator = storedName.find_last_of(L"\\/");
  std::wstring last = separator == std::wstring::npos ? storedName : storedName.substr(separator + 1);
  size_t dot = last.rfind(L'.');
  if (dot == std::wstring::npos) return {};
  std::wstring extension = last.substr(dot + 1);
  if (extension.empty() || extension.size() > kMaxExtensionCharacters) return {};
  for (wchar_t c : extension) {
    bool alphanumeric = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
    if (!alphanumeric) return {};
  }
  return "." + text::ToUtf8(extension);
}

bool SameFileBytes(const std::string& a, const std::string& b) {
  FILE* first = std::fopen(a.c_str(), "rb");
  FILE* second = first ? std::fopen(b.c_str(), "rb") : nullptr;
  bool same = first && second;
  unsigned char x[4096], y[4096];
  while (same) {
    size_t n = std::fread(x, 1, sizeof x, first);
    size_t m = std::fread(y, 1, sizeof y, second);
    same = n == m && std::memcmp(x, y, n) == 0;
    if (n < sizeof x) break;
  }
  if (first) std::fclose(first);
  if (second) std::fclose(second);
  return same;
}

}  // namespace

void Digest::Add(const unsigned char* bytes, size_t n) {
  for (size_t i = 0; i < n; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001B3ull;
}

void SetFolder(std::wstring folder) { Shared().folder = std::move(folder); }

FILE* CreateCopy(const std::wstring& storedName, std::string& path) {
  std::string folder = PrivateFolder();
  if (folder.empty()) return nullptr;
  std::string extension = SafeExtension(storedName);
  for (int n = 0; n < kMaxNameCounter; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "~TOVKE%04X", static_cast<unsigned>(n));
    std::string candidate = folder + "/" + name + extension;
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
      ::close(fd);
      ::unlink(candidate.c_str());
      return nullptr;
    }
    path = candidate;
    return file;
  }
  errno = EEXIST;
  return nullptr;
}

std::optional<std::string> FindSame(const std::wstring& storedName, uint32_t length, uint64_t digest,
                                    const std::string& candidate) {
  for (const Entry& entry : Shared().entries) {
    if (entry.length != length || entry.digest != digest) continue;
    if (!text::EqualsNoCase(entry.storedName, storedName)) continue;
    if (SameFileBytes(entry.path, candidate)) return entry.path;
  }
  return std::nullopt;
}

void Add(const std::wstring& storedName, const std::string& path, uint32_t length, uint64_t digest) {
  Shared().entries.push_back({storedName, path, length, digest});
}

bool DeleteAll() {
  State& state = Shared();
  bool all = true;
  for (size_t i = state.entries.size(); i-- > 0;) {
    const std::string& path = state.entries[i].path;
    if (!path.empty() && ::unlink(path.c_str()) != 0 && errno != ENOENT) {
      all = false;
      continue;
    }
    state.entries.erase(state.entries.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (auto it = state.privateFolders.begin(); it != state.privateFolders.end();) {
    // A folder that still holds a copy that would not go stays for the next attempt.
    if (it->second.empty() || ::rmdir(it->second.c_str()) == 0 || errno == ENOENT) {
      it = state.privateFolders.erase(it);
    } else {
      ++it;
    }
  }
  return all;
}

}  // namespace extracted
