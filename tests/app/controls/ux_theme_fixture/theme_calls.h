// The complete stand-in theme library's record of its calls, for the tests whose objects bind it (their
// binding keeps the library mapped).
#pragma once

#include <dlfcn.h>

#include "tests/app/controls/ux_theme_fixture/ux_theme_fixture.h"

inline UxThemeFixtureRecord* ThemeCalls() {
  void* library = dlopen(UX_THEME_COMPLETE_DIR "/UxTheme.so", RTLD_NOW | RTLD_NOLOAD);
  if (!library) return nullptr;
  auto calls = reinterpret_cast<UxThemeFixtureRecordFn>(dlsym(library, "UxThemeFixtureCalls"));
  dlclose(library);
  return calls ? calls() : nullptr;
}
