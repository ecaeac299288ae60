// What the test theme library records of its calls, read by the theme tests through dlsym.
#pragma once

#include <cstdint>

struct UxThemeFixtureRecord {
  int backgroundCalls;
  int part, state;
  int32_t rect[4], clip[4];  // left, top, right, bottom
};

// The answers the test library gives: a theme handle for every class list, S_OK, and this colour.
inline constexpr uint32_t kUxThemeFixtureColour = 0x123456;

// Exported by the library as "UxThemeFixtureCalls"; the record lives as long as the library is mapped.
using UxThemeFixtureRecordFn = UxThemeFixtureRecord* (*)();
