// A colour picker library for the tests of PickColor: the twelve exports over a state the test scripts
// and reads through PickerStubState, found in the same loaded library.
#pragma once

#include <array>

#include "platform/win/types.h"

struct PickerStub {
  // What DoModal answers; on 1 the chosen colour and the edited theme colours become the state.
  int result = 2;
  COLORREF chosen = 0;
  bool editTheme = false;
  std::array<COLORREF, 12> editedTheme{};

  COLORREF current = 0;
  std::array<COLORREF, 12> theme{};
  std::array<COLORREF, 24> custom{};
  int themeSets = 0, defaultThemeSets = 0, dialogs = 0;
  bool showCustom = false, showHsv = false;
};

extern "C" PickerStub* PickerStubState();
