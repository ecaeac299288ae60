// PickColor: the one way the program's dialogs let the user choose a colour, with the two theme colour
// tables a caller may lend the picker first.
#pragma once

#include "platform/win/types.h"

inline constexpr int kThemeColorCount = 12;

// Shows the colour picker on the colour; true when the user confirmed a different one, which is then
// stored in it. A lent theme table gets the picker's theme colours back on OK, also when the colour
// stays. False without an application object or when the picker library cannot be bound.
bool PickColor(COLORREF& colour);

// Lend (or, with null, withdraw) a table of 12 colours that the caller keeps; each answers the table
// lent before. The theme table is shown and may be edited; the default table is what the picker's
// reset restores.
COLORREF* SetThemeColorTable(COLORREF* table);
const COLORREF* SetDefaultThemeColorTable(const COLORREF* table);
