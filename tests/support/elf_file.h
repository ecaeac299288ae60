// Small 64-bit ELF files written field by field for the readers of version sections: a header, the
// section names, the sections' bytes and the section table, nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline void PutLe(std::string& out, size_t at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Sections by name and content; the section-name table is added last.
inline std::string ElfWithSections(const std::vector<std::pair<std::string, std::string>>& sections) {
  std::string names(1, '\0');
  std::vector<uint32_t> nameOffsets;
  for (const auto& [name, content] : sections) {
    nameOffsets.push_back(static_cast<uint32_t>(names.size()));
    names += name + '\0';
  }
  const uint32_t namesName = static_cast<uint32_t>(names.size());
  names += std::string(".shstrtab") + '\0';
  std::string file(64, '\0');
  file.replace(0, 6, "\x7F" "ELF\x02\x01");
  std::vector<std::pair<uint64_t, uint64_t>> placed;  // offset and size of each section's bytes
  for (const auto& section : sections) {
    placed.emplace_back(file.size(), section.second.size());
    file += section.second;
  }
  placed.emplace_back(file.size(), names.size());
  file += names;
  const uint64_t table = file.size();
  const size_t count = sections.size() + 2;  // the null section first
  file.resize(table + count * 64, '\0');
  for (size_t i = 0; i + 1 < count; ++i) {
    const size_t at = table + (i + 1) * 64;
    PutLe(file, at, i < sections.size() ? nameOffsets[i] : namesName, 4);
    PutLe(file, at + 4, i < sections.size() ? 1 : 3, 4);  // program bits, or the string table
    PutLe(file, at + 24, placed[i].first, 8);
    PutLe(file, at + 32, placed[i].second, 8);
  }
  PutLe(file, 0x28, table, 8);
  PutLe(file, 0x3A, 64, 2);
  PutLe(file, 0x3C, count, 2);
  PutLe(file, 0x3E, count - 1, 2);
  return file;
}

// A version section holding the pairs.
inline std::string VersionSection(const std::vector<std::pair<std::string, std::string>>& strings) {
  std::string section("VZVERSION1\0", 11);
  for (const auto& [name, value] : strings) section += name + '\0' + value + '\0';
  return section + '\0';
}

}  // namespace testing_support
