// CUGListCell: a short list in one cell, one item a line, with an optional icon in front of the items
// and clickable link texts; whoever fills a cell sets the callbacks that describe it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/gridkit/ug_cell_type.h"
#include "platform/win/cstring.h"

// Item queries: whether the item is an active link, whether it shows the icon.
inline constexpr int UGLC_QUERY_LINK = 0, UGLC_QUERY_ICON = 1;

// One object serves every list cell: the callbacks and the icon count describe the cell being drawn or
// hit, and are tested before every use (an empty one is never called). The only state between calls is
// the record of the last button-down on an item, cleared at every button-up. Items are the grid's
// default row height tall.
class CUGListCell : public CUGCellType {
 public:
  // Told of a click on an item (onText false for its icon) or, with item -1, on the cell; left is the
  // button.
  std::function<void(int col, int row, int item, bool onText, bool left)> m_clickCallback;
  std::function<CString(int item)> m_itemTextCallback;
  std::function<unsigned()> m_itemCountCallback;
  std::function<bool(int item, int query)> m_itemQueryCallback;
  int32_t m_pressedCol = -1;
  int32_t m_pressedRow = -1;
  int64_t m_pressedItem = -1;
  bool m_bPressedInIcon = false;
  bool m_bPressedInText = false;
  // Above 0: the texts leave room for the icon in front of them.
  int32_t m_iconCount = 0;
  // The grid's, not owned; null: the cell's font.
  CFont* m_linkFont = nullptr;
  CFont* m_plainFont = nullptr;

  const wchar_t* GetName() override;
  const UGID* GetUGID() override;
  BOOL OnLClicked(int col, int row, int updn, RECT* rect, POINT* point) override;
  BOOL OnRClicked(int col, int row, int updn, RECT* rect, POINT* point) override;
  // Always TRUE; the hand cursor over a link's text or a shown icon.
  BOOL OnMouseMove(int col, int row, POINT* point, UINT nFlags) override;
  void OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) override;
  // The height of all the items; the width stays.
  void GetBestSize(CDC* dc, CSize* size, CUGCell* cell) override;

  // Where an item lies in the cell rectangle, its text measured on dc in the font selected there; false
  // without the count or text callback, for an item past the count, and for one wholly outside the cell.
  struct ItemPlace {
    CRect icon, text;
  };
  bool ItemLayout(CDC& dc, const RECT& cell, int64_t item, ItemPlace* place) const;

 private:
  int ItemHeight() const;
  BOOL Clicked(int col, int row, int updn, const RECT& rect, const POINT& point, bool left);
  // The item under the point and where the point lies in it, measured in the cell's font on the grid.
  struct Hit {
    int64_t item;
    bool laidOut, inIcon, inText;
  };
  Hit HitAt(int col, int row, const RECT& rect, const POINT& point) const;
  void ForgetPress();
};
