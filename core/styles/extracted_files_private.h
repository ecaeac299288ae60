// The process-wide list of extracted embedded files and the private files and folders they live in.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace extracted {

// A digest of content, so that copies are only compared byte for byte when they may be equal.
class Digest {
 public:
  void Add(const unsigned char* bytes, size_t n);
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;  // FNV-1a, 64 bits
};

void SetFolder(std::wstring folder);

// A new, empty copy for the stored name, created exclusively with mode 0600; its native path goes to
// path. Null (errno set) when no file could be made.
FILE* CreateCopy(const std::wstring& storedName, std::string& path);

// A listed copy with the same name (case ignored), length and digest whose bytes equal the file at
// candidate; a copy that differs is never handed out for another's content.
std::optional<std::string> FindSame(const std::wstring& storedName, uint32_t length, uint64_t digest,
                                    const std::string& candidate);
void Add(const std::wstring& storedName, const std::string& path, uint32_t length, uint64_t digest);

bool DeleteAll();

}  // namespace extracted
