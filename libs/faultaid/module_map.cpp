// Reading /proc/self/maps in fixed buffers to find the file mapped at an address.
#include "libs/faultaid/module_map.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace faultaid {

namespace {

const char* ParseHex(const char* at, const char* end, ULONG_PTR& value) {
  value = 0;
  for (; at < end; ++at) {
    const char c = *at;
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else break;
    value = value * 16 + static_cast<ULONG_PTR>(digit);
  }
  return at;
}

const char* SkipField(const char* at, const char* end) {
  while (at < end && *at == ' ') ++at;
  while (at < end && *at != ' ') ++at;
  return at;
}

// Walks the mapping lines, remembering where the current file's mappings began: a library's segments
// come one after another, with at most anonymous lines (its zero-filled data) between them.
class MapsScan {
 public:
  explicit MapsScan(ULONG_PTR address) : m_address(address) {}

  // True when this line holds the address inside a file's mapping.
  bool Line(const char* line, const char* end, LoadedModule& module) {
    ULONG_PTR start = 0, stop = 0;
    const char* at = ParseHex(line, end, start);
    if (at >= end || *at != '-') return false;
    at = ParseHex(at + 1, end, stop);
    for (int field = 0; field < 4; ++field) at = SkipField(at, end);  // perms, offset, device, inode
    while (at < end && *at == ' ') ++at;
    if (at >= end || *at != '/') return false;
    const size_t length = static_cast<size_t>(end - at) < kModulePathChars - 1 ? static_cast<size_t>(end - at)
                                                                                : kModulePathChars - 1;
    if (length != std::strlen(m_path) || std::memcmp(m_path, at, length) != 0) {
      std::memcpy(m_path, at, length);
      m_path[length] = '\0';
      m_base = start;
    }
    if (m_address < start || m_address >= stop) return false;
    std::memcpy(module.path, m_path, sizeof m_path);
    module.base = m_base;
    return true;
  }

 private:
  ULONG_PTR m_address;
  char m_path[kModulePathChars] = {};
  ULONG_PTR m_base = 0;
};

}  // namespace

bool FindModule(ULONG_PTR address, LoadedModule& module) {
  const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  MapsScan scan(address);
  char buffer[8192];
  size_t kept = 0;        // bytes of an unfinished line at the start of the buffer
  bool skipping = false;  // inside a line too long for the buffer
  bool found = false;
  while (!found) {
    const ssize_t got = ::read(fd, buffer + kept, sizeof buffer - kept);
    if (got <= 0) break;
    const char* end = buffer + kept + got;
    const char* line = buffer;
    for (const char* at = line; at < end && !found; ++at) {
      if (*at != '\n') continue;
      if (!skipping) found = scan.Line(line, at, module);
      skipping = false;
      line = at + 1;
    }
    if (found) break;
    kept = static_cast<size_t>(end - line);
    if (kept == sizeof buffer) {
      skipping = true;
      kept = 0;
    } else {
      std::memmove(buffer, line, kept);
    }
  }
  ::close(fd);
  return found;
}

}  // namespace faultaid
