// CUGTLCheckBoxType: a check box cell (and heading) that reports a toggle to its grid and leaves the
// value for the grid to change.
#pragma once

#include "app/grid/header_sort_types.h"

// The code of the toggle report to CUGCtrl::OnCellTypeNotify; row -1 stands for every row.
inline constexpr long UGCT_CHECKBOX_TOGGLED = 53;

class CUGTLCheckBoxType : public CUGHeaderWithSortBasic {
 public:
  const wchar_t* GetName() override;
  const UGID* GetUGID() override;
  // A toggle comes only from a button-up inside the box; TRUE when it was reported.
  BOOL OnLClicked(int col, int row, int updn, RECT* rect, POINT* point) override;
  // A double click toggles nothing of its own: its first click already did.
  BOOL OnDClicked(int col, int row, RECT* rect, POINT* point) override;
  // The space bar toggles the grid's current cell.
  BOOL OnCharDown(int col, int row, UINT* vcKey) override;
  // The box by the value: ticked for 1, ticked and greyed above 1, empty otherwise; then the label text
  // and the sort arrow.
  void OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) override;

 private:
  // Reports the toggle unless the cell is read-only.
  BOOL Toggle(int col, int row);
};
