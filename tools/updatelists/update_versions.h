// Version numbers of the update lists: read from a header or a VERSION value, packed, and compared.
#pragma once

#include <cstdint>
#include <string_view>

struct UpdateVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t build = 0;

  bool IsZero() const { return major == 0 && minor == 0 && build == 0; }
};

// The numbers of a header ("[7.2]") or a VERSION value ("7.2.15"): up to three, separated by any of
// point, blank, CR, LF, "[" and "]", each its leading decimal digits (0 when none). count tells how
// many were written.
struct VersionNumbers {
  int values[3] = {0, 0, 0};
  int count = 0;
};
VersionNumbers ReadVersionNumbers(std::string_view text);
UpdateVersion ToUpdateVersion(const VersionNumbers& numbers);

// Whether a section header names the installed version: the first number equals the major, a second
// one (when there is one) the minor, a third the build.
bool HeaderMatches(const VersionNumbers& header, const UpdateVersion& installed);

// (major << 8 | minor) << 8 | build on 32-bit values, as the flip list and the log show it: a minor or
// build above 255 spills into the part before it, so the packed form must not be compared.
uint32_t PackUpdateVersion(int major, int minor, int build);
uint32_t PackUpdateVersion(const UpdateVersion& version);

// Part by part: major, then minor, then build.
bool IsNewerVersion(const UpdateVersion& candidate, const UpdateVersion& installed);
