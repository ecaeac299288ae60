// The twelve plain exports over the process's one picker state.
#include <algorithm>

#include "libs/huechooser/dialog/run_picker.h"
#include "libs/huechooser/huechooser.h"
#include "libs/huechooser/picker_state.h"

using huechooser::TheState;

// Gives hosts plain functions over the one state that TheState returns, so what one call sets is
// there for the next. Colours and flags set beforehand take effect when DoModal hands that state
// to RunPicker, and the getters afterwards read what the run left there.
int DoModal() { return huechooser::RunPicker(TheState()); }

COLORREF GetCurrentlySelectedColor() { return TheState().m_current; }

int SetCurrentlySelectedColor(COLORREF colour, bool addToCustom) {
  TheState().m_current = colour;
  TheState().m_addToCustom = addToCustom;
  return 0;
}

int GetThemeColors(COLORREF* colours, int* count) {
  const int valid = TheState().GetThemeColors(colours);
  // A null count is allowed, for a host that wants only the colours.
  if (count) *count = valid;
  return 0;
}

int SetThemeColors(const COLORREF* colours, int count) {
  TheState().SetThemeColors(colours, count);
  return 0;
}

int SetDefaultThemeColors(const COLORREF* colours, int count) {
  TheState().SetDefaultThemeColors(colours, count);
  return 0;
}

int GetCustomColors(COLORREF* colours, int* count) {
  const int valid = TheState().GetCustomColors(colours);
  if (count) *count = valid;
  return 0;
}

int SetCustomColors(const COLORREF* colours, int count) {
  TheState().SetCustomColors(colours, count);
  return 0;
}

bool InitCustomColors(COLORREF* colours, int count) {
  // The count must match exactly, since the copy below writes the whole palette and does not look
  // at count.
  if (!colours || count != huechooser::kCustomColourCount) return false;
  std::copy(huechooser::StandardPalette().begin(), huechooser::StandardPalette().end(), colours);
  return true;
}

// The assignment's own value is returned, so the answer is the flag just stored, not the earlier
// one.
bool ShowCustomColors(bool show) { return TheState().m_showCustom = show; }
bool ShowWindowExpanded(bool show) { return TheState().m_showExpanded = show; }
bool ShowHSV(bool show) { return TheState().m_showHsv = show; }
