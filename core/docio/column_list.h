// The operations on the grid's column list that a reduced document needs.
#pragma once

#include "core/events/column_map.h"
#include "core/foundations/array.h"

// Hides the entries at positions 1, 3, 5 and 13 (the start and end times, the place and the attachments
// in a list in property order); positions the list lacks are passed over.
void HideBFileColumns(ARRAY<ColumnMap>& columns);
// Hides the entry at the position and takes its column number, closing the gap it leaves among the
// numbers of the visible entries when it was visible; a position outside the list does nothing.
void HideColumnMap(ARRAY<ColumnMap>& columns, int position);
// Lowers every column number above the number by one; entries without a position keep none, and a
// negative number moves nothing.
void ShiftColumnNumbers(ARRAY<ColumnMap>& columns, int number);
