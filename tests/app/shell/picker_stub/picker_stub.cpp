// The scripted colour picker library: the twelve exports of the real one over PickerStub.
#include "tests/app/shell/picker_stub/picker_stub.h"

#include <algorithm>

// C linkage keeps the names unmangled so that dlsym finds them, and default visibility exports
// them even in a build that hides symbols.
#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

STUB_EXPORT PickerStub* PickerStubState() {
  static PickerStub state;
  return &state;
}

namespace {
PickerStub& S() { return *PickerStubState(); }
}  // namespace

// Only a result of 1 changes the state. After any other result the getters still return what was
// set before the dialog.
STUB_EXPORT int DoModal() {
  ++S().dialogs;
  if (S().result == 1) {
    S().current = S().chosen;
    if (S().editTheme) S().theme = S().editedTheme;
  }
  return S().result;
}
STUB_EXPORT COLORREF GetCurrentlySelectedColor() { return S().current; }
STUB_EXPORT int SetCurrentlySelectedColor(COLORREF colour, bool) {
  S().current = colour;
  return 0;
}
// The caller must have room for 12 colours: the count is only written, never read as a limit, and
// may be null.
STUB_EXPORT int GetThemeColors(COLORREF* colours, int* count) {
  std::copy(S().theme.begin(), S().theme.end(), colours);
  if (count) *count = 12;
  return 0;
}
// At most 12 colours are taken; a smaller count leaves the remaining entries as they were.
STUB_EXPORT int SetThemeColors(const COLORREF* colours, int count) {
  ++S().themeSets;
  std::copy(colours, colours + std::min(count, 12), S().theme.begin());
  return 0;
}
// Only the call is counted; the colours are not kept.
STUB_EXPORT int SetDefaultThemeColors(const COLORREF*, int) {
  ++S().defaultThemeSets;
  return 0;
}
STUB_EXPORT int GetCustomColors(COLORREF* colours, int* count) {
  std::copy(S().custom.begin(), S().custom.end(), colours);
  if (count) *count = 24;
  return 0;
}
STUB_EXPORT int SetCustomColors(const COLORREF* colours, int count) {
  std::copy(colours, colours + std::min(count, 24), S().custom.begin());
  return 0;
}
// Its defaults are the numbers 100 to 123.
STUB_EXPORT bool InitCustomColors(COLORREF* colours, int count) {
  // Unlike the setters this does not cap the count, so the array must hold that many entries.
  for (int i = 0; i < count; ++i) colours[i] = static_cast<COLORREF>(100 + i);
  return true;
}
STUB_EXPORT bool ShowCustomColors(bool show) { return S().showCustom = show; }
STUB_EXPORT bool ShowWindowExpanded(bool show) { return show; }
STUB_EXPORT bool ShowHSV(bool show) { return S().showHsv = show; }
