// The INI family over IniText: a process-wide cache of parsed files, and writes under a lock file.
#include "platform/io/private_profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/io/atomic_file.h"
#include "platform/io/ini_text.h"
#include "platform/io/native_path.h"
#include "platform/io/sibling_lock.h"

namespace io {
namespace {

// An INI file is a few kilobytes; a larger one is not read (and not rewritten), so a stray huge file
// never fills the memory.
constexpr off_t kLargestFile = 16 << 20;

// What tells one state of a file from another: a write renames a new file into place.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};

  static FileStamp Of(const struct stat& s) { return {s.st_dev, s.st_ino, s.st_size, s.st_mtim, s.st_ctim}; }
  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

struct Parsed {
  std::string native;  // the file's native path, made once
  FileStamp stamp;
  std::shared_ptr<const IniText> text;
};

// By the path as callers give it, so a read of a known file converts nothing.
std::mutex g_cacheMutex;
std::map<std::wstring, Parsed, std::less<>>& Cache() {
  static auto* cache = new std::map<std::wstring, Parsed, std::less<>>;
  return *cache;
}

std::shared_ptr<const IniText> Empty() {
  static const auto empty = std::make_shared<const IniText>();
  return empty;
}

// Reads and parses the file as it is now; a missing file is an empty one. Null when the file exists but
// cannot be read whole.
std::shared_ptr<const IniText> ReadFresh(const std::string& path, FileStamp* stamp) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Empty() : nullptr;
  struct stat status {};
  std::string bytes;
  bool whole = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestFile;
  if (whole) {
    bytes.resize(static_cast<size_t>(status.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    whole = done == bytes.size();
  }
  ::close(fd);
  if (!whole) return nullptr;
  *stamp = FileStamp::Of(status);
  return std::make_shared<const IniText>(IniText::Parse(bytes));
}

void Remember(std::wstring_view file, const std::string& path, const FileStamp& stamp,
              std::shared_ptr<const IniText> text) {
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  Cache()[std::wstring(file)] = {path, stamp, std::move(text)};
}

// The parsed file, from the cache while the file is unchanged. Never null.
std::shared_ptr<const IniText> Current(std::wstring_view file) {
  Parsed known;
  {
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto it = Cache().find(file);
    if (it != Cache().end()) known = it->second;
  }
  const std::string path = known.text ? known.native : NativePath(file);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return Empty();
  if (known.text && known.stamp == FileStamp::Of(status)) return known.text;
  FileStamp stamp;
  std::shared_ptr<const IniText> text = ReadFresh(path, &stamp);
  if (!text) return Empty();
  Remember(file, path, stamp, text);
  return text;
}

bool Change(const wchar_t* file, const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  const std::string path = NativePath(file);
  SiblingLock lock(path, LOCK_EX);
  if (!lock.Held()) return false;
  // Always read afresh under the lock: the cache may be a moment behind another process's write.
  FileStamp stamp;
  std::shared_ptr<const IniText> current = ReadFresh(path, &stamp);
  if (!current) return false;
  // A file without its owner's write permission is read-only, as the attribute makes it elsewhere: the
  // rename would replace it (for any user who may write the folder), so it is refused here.
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && (existing.st_mode & S_IWUSR) == 0) return false;
  auto changed = std::make_shared<IniText>(*current);
  if (!key) {
    changed->RemoveSection(section);
  } else if (!value) {
    changed->RemoveKey(section, key);
  } else {
    changed->Set(section, key, value);
  }
  AtomicFile out(file);
  if (!out.file()) return false;
  const std::string bytes = changed->Serialize();
  if (std::fwrite(bytes.data(), 1, bytes.size(), out.file()) != bytes.size() || !out.Commit()) return false;
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) Remember(file, path, FileStamp::Of(status), std::move(changed));
  return true;
}

std::wstring_view WithoutQuotes(std::wstring_view value) {
  if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Names ended by a null each, the list by a second one, cut to size - 2 characters.
DWORD CopyList(const std::vector<std::wstring>& names, wchar_t* buffer, DWORD size) {
  std::wstring list;
  for (const std::wstring& name : names) {
    list += name;
    list += L'\0';
  }
  if (size < 2) {
    buffer[0] = L'\0';
    return 0;
  }
  if (list.size() + 1 > size) list.resize(size - 2);
  std::wmemcpy(buffer, list.data(), list.size());
  buffer[list.size()] = L'\0';
  buffer[list.size() + 1] = L'\0';
  return static_cast<DWORD>(list.size());
}

}  // namespace

std::optional<std::wstring> ReadProfileValue(std::wstring_view file, std::wstring_view section,
                                             std::wstring_view key) {
  const std::shared_ptr<const IniText> text = Current(file);
  const std::wstring* value = text->Find(section, key);
  if (!value) return std::nullopt;
  return std::wstring(WithoutQuotes(*value));
}

}  // namespace io

DWORD GetPrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                               wchar_t* buffer, DWORD size, const wchar_t* file) {
  if (!buffer || size == 0) return 0;
  const std::shared_ptr<const io::IniText> text = file ? io::Current(file) : io::Empty();
  if (!section) return io::CopyList(text->SectionNames(), buffer, size);
  if (!key) return io::CopyList(text->KeyNames(section), buffer, size);
  std::wstring_view value;
  if (const std::wstring* found = text->Find(section, key)) {
    value = io::WithoutQuotes(*found);
  } else {
    value = fallback ? fallback : L"";
    value = value.substr(0, value.find_last_not_of(L' ') + 1);
  }
  const size_t copied = std::min<size_t>(value.size(), size - 1);
  std::wmemcpy(buffer, value.data(), copied);
  buffer[copied] = L'\0';
  return static_cast<DWORD>(copied);
}

UINT GetPrivateProfileIntW(const wchar_t* section, const wchar_t* key, INT fallback, const wchar_t* file) {
  if (!file || !section || !key) return static_cast<UINT>(fallback);
  const std::optional<std::wstring> value = io::ReadProfileValue(file, section, key);
  if (!value || value->empty()) return static_cast<UINT>(fallback);
  const wchar_t* p = value->c_str();
  const bool negative = *p == L'-';
  if (*p == L'-' || *p == L'+') ++p;
  int base = 10;
  if (p[0] == L'0' && (p[1] == L'x' || p[1] == L'X')) {
    base = 16;
    p += 2;
  }
  uint32_t number = 0;
  for (;; ++p) {
    int digit = -1;
    if (*p >= L'0' && *p <= L'9') digit = *p - L'0';
    if (base == 16 && *p >= L'a' && *p <= L'f') digit = *p - L'a' + 10;
    if (base == 16 && *p >= L'A' && *p <= L'F') digit = *p - L'A' + 10;
    if (digit < 0) break;
    number = number * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
  }
  return negative ? 0u - number : number;
}

BOOL WritePrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                const wchar_t* file) {
  if (!file || !*file || !section || !io::IniText::CanStore(section, key, value)) return FALSE;
  return io::Change(file, section, key, value) ? TRUE : FALSE;
}
