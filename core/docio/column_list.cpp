// The operations on the grid's column list that a reduced document needs.
#include "core/docio/column_list.h"

#include <climits>

namespace {

constexpr int kNoPosition = INT32_MIN;

}  // namespace

void HideBFileColumns(ARRAY<ColumnMap>& columns) {
  // Hiding changes column numbers but not list positions, so the later positions still name the
  // same entries.
  for (int position : {1, 3, 5, 13}) HideColumnMap(columns, position);
}

void HideColumnMap(ARRAY<ColumnMap>& columns, int position) {
  if (position < 0 || position >= columns.Length()) return;
  ColumnMap& column = columns[position];
  if (column.Visible()) {
    column.SetVisible(false);
    // Done while the column still has its number: hiding number 2 among 0 to 4 turns 3 and 4 into
    // 2 and 3.
    ShiftColumnNumbers(columns, column.GetColNum());
  }
  column.SetColNum(kNoPosition);
}

void ShiftColumnNumbers(ARRAY<ColumnMap>& columns, int number) {
  // Also stops kNoPosition, above which every real number lies: without this all of them would
  // drop by one.
  if (number < 0) return;
  for (int32_t i = 0; i < columns.Length(); ++i) {
    ColumnMap& column = columns[i];
    if (column.GetColNum() != kNoPosition && column.GetColNum() > number) column.SetColNum(column.GetColNum() - 1);
  }
}
