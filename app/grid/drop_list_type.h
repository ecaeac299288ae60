// The drop-list cells' first pieces: the items a drop list is given as one text, and where its list
// window opens for a cell. The cell type CUGDropListTypeEx, its list window and its editor build on these.
#pragma once

#include <vector>

#include "platform/win/cstring.h"
#include "platform/win/types.h"

// The items of a drop list given as one text: each item is followed by a line feed; empty lines are
// skipped and text after the last line feed is ignored.
std::vector<CString> UGDropListItemsOf(const CString& text);

// The most entries a dropped list shows at once.
inline constexpr int kUGDropListMostShown = 15;

// The list window's rectangle, in the cell area's coordinates, for the cell rectangle `cell`, the widest
// entry in pixels, the number of entries, the font height and the cell area's client rectangle: under
// the cell and a little to its right, at least as wide as the widest entry, high enough for the entries
// shown; above the cell (or cut at the area's bottom when it is higher than the area) when it would
// reach past the area's bottom, and moved left (not past 0) when it would reach past its right edge.
RECT UGDropListRect(const RECT& cell, int widestItem, int itemCount, int fontHeight, const RECT& area);
