// Filling and reading the picker's colour lists with their counts held in range.
#include "libs/huechooser/picker_state.h"

#include <algorithm>

namespace {

// Keeps the theme and custom colour lists in step with their counts. A setter limits the count to
// the list's size before it copies, so a getter can copy that many without a check of its own: for
// a list of 12, a count of 15 is held at 12.
int Held(int count, int size) { return std::clamp(count, 0, size); }

}  // namespace

int CHuechooserWrapper::GetThemeColors(COLORREF* colours) const {
  if (colours) std::copy_n(m_theme.begin(), m_themeCount, colours);
  return m_themeCount;
}

void CHuechooserWrapper::SetThemeColors(const COLORREF* colours, int count) {
  // A null list empties the theme: the old colours stay in the array but are no longer handed out.
  m_themeCount = colours ? Held(count, huechooser::kThemeColourCount) : 0;
  if (colours) std::copy_n(colours, m_themeCount, m_theme.begin());
}

void CHuechooserWrapper::SetDefaultThemeColors(const COLORREF* colours, int count) {
  // The defaults have no count, so a short set is refused whole.
  if (!colours || count < huechooser::kThemeColourCount) return;
  std::copy_n(colours, huechooser::kThemeColourCount, m_defaultTheme.begin());
}

int CHuechooserWrapper::GetCustomColors(COLORREF* colours) const {
  if (colours) std::copy_n(m_custom.begin(), m_customCount, colours);
  return m_customCount;
}

void CHuechooserWrapper::SetCustomColors(const COLORREF* colours, int count) {
  m_customCount = colours ? Held(count, huechooser::kCustomColourCount) : 0;
  if (colours) std::copy_n(colours, m_customCount, m_custom.begin());
}

namespace huechooser {

CHuechooserWrapper& TheState() {
  static CHuechooserWrapper state;
  return state;
}

}  // namespace huechooser
