// CUGHeaderWithSortBasic and CUGHeaderWithSortType: column headings that show a sort arrow, and may be
// drawn by another cell type.
#pragma once

#include "platform/gridkit/ug_cell_type.h"

// Bits of a heading's extended cell-type style.
inline constexpr long UGCT_HEADING_DELEGATED = 0x08, UGCT_SORT_UP = 0x10, UGCT_SORT_DOWN = 0x20;

class CUGHeaderWithSortBasic : public CUGCellType {
 public:
  ~CUGHeaderWithSortBasic() override = default;

  // The up arrow for UGCT_SORT_UP (it wins when both are set), the down arrow for UGCT_SORT_DOWN, at the
  // right of rect on a button-face box; nothing without either. The device context's pen and background
  // colour are as they were afterwards.
  void DrawSortArrow(CDC* dc, RECT* rect, int col, int row, CUGCell* cell);
};

class CUGHeaderWithSortType : public CUGHeaderWithSortBasic {
 public:
  // Not owned; null draws every heading plainly.
  void SetDelegateType(CUGCellType* type) { m_delegate = type; }
  // A heading with UGCT_HEADING_DELEGATED is drawn by the delegate, which sees no extended style while
  // it draws; then the sort arrow, inside the border.
  void OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) override;

 private:
  CUGCellType* m_delegate = nullptr;
};
