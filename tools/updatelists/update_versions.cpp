// Version numbers of the update lists: reading, packing and comparing them.
#include "tools/updatelists/update_versions.h"

#include <cstdlib>
#include <string>
#include <tuple>

namespace {

// Reads version numbers from list text and compares them with the installed version.
// ReadVersionNumbers splits at these separators, so a bracketed header and a plain VERSION value
// go through the same code. Its count lets HeaderMatches treat parts that were left out as
// matching anything.
bool IsVersionSeparator(char c) { return c == '.' || c == ' ' || c == '\r' || c == '\n' || c == '[' || c == ']'; }

}  // namespace

VersionNumbers ReadVersionNumbers(std::string_view text) {
  VersionNumbers numbers;
  size_t at = 0;
  while (numbers.count < 3) {
    while (at < text.size() && IsVersionSeparator(text[at])) ++at;
    if (at == text.size()) break;
    size_t end = at;
    while (end < text.size() && !IsVersionSeparator(text[end])) ++end;
    // The usual decimal conversion: leading blanks and a sign, then digits; anything else reads as 0.
    const std::string piece(text.substr(at, end - at));
    // "7.2.15" gives 7, 2, 15 and a count of 3. A piece without leading digits still counts, as 0,
    // and anything after the third number is ignored.
    numbers.values[numbers.count++] = static_cast<int>(std::strtol(piece.c_str(), nullptr, 10));
    at = end;
  }
  return numbers;
}

UpdateVersion ToUpdateVersion(const VersionNumbers& numbers) {
  return {static_cast<uint32_t>(numbers.values[0]), static_cast<uint32_t>(numbers.values[1]),
          static_cast<uint32_t>(numbers.values[2])};
}

bool HeaderMatches(const VersionNumbers& header, const UpdateVersion& installed) {
  const UpdateVersion wanted = ToUpdateVersion(header);
  if (wanted.major != installed.major) return false;
  // "[7.2]" has a count of 2, so it matches 7.2.15 as well as 7.2.0.
  if (header.count >= 2 && wanted.minor != installed.minor) return false;
  return header.count < 3 || wanted.build == installed.build;
}

uint32_t PackUpdateVersion(int major, int minor, int build) {
  // 7.2.15 becomes 0x07020F, which is 459279.
  return ((static_cast<uint32_t>(major) << 8 | static_cast<uint32_t>(minor)) << 8) | static_cast<uint32_t>(build);
}

uint32_t PackUpdateVersion(const UpdateVersion& version) {
  return PackUpdateVersion(static_cast<int>(version.major), static_cast<int>(version.minor),
                           static_cast<int>(version.build));
}

bool IsNewerVersion(const UpdateVersion& candidate, const UpdateVersion& installed) {
  // The first part that differs decides, so 7.10.0 is newer than 7.9.20; equal versions are not
  // newer.
  return std::tie(candidate.major, candidate.minor, candidate.build) >
         std::tie(installed.major, installed.minor, installed.build);
}
