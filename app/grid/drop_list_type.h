// CUGDropListTypeEx: the drop-list cell: a drop button at the cell's right edge, and the list window it
// drops under the cell, filled from the items it is given; plus where that list opens for a cell.
#pragma once

#include <vector>

#include "app/grid/drop_list_box.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gridkit/ug_cell_type.h"
#include "platform/win/cstring.h"
#include "platform/win/types.h"

class CUGCell;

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

// The list window's control number in its grid.
inline constexpr UINT kUGDropListId = 123;
// The cell's extended style bit: the button shows only on the current cell.
inline constexpr long kUGDropListButtonOnCurrent = 0x200;

class CUGDropListTypeEx : public CUGCellType {
 public:
  CUGDropListTypeEx();

  const wchar_t* GetName() override { return L"Standard DropList"; }
  const UGID* GetUGID() override;
  int GetEditArea(RECT* rect) override;
  BOOL OnLClicked(int col, int row, int updn, RECT* rect, POINT* point) override;
  BOOL OnDClicked(int col, int row, RECT* rect, POINT* point) override;
  BOOL OnKeyDown(int col, int row, UINT* vcKey) override;
  BOOL OnCharDown(int col, int row, UINT* vcKey) override;
  BOOL OnMouseMove(int col, int row, POINT* point, UINT nFlags) override;
  void OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) override;
  void OnKillFocus(int col, int row, CUGCell* cell) override;

  // The items, each with value 0 (a choice).
  void SetItems(const CString& text);
  // A non-zero value makes a command item: choosing it posts that command instead of filling the cell.
  int AddItem(const CString& text, UINT value);
  int InsertItem(const CString& text, UINT value, int index);
  // The first entry beginning with the prefix, case ignored; -1 for none or a command item.
  int FindItem(const CString& prefix);
  CString GetItemText(int index);
  bool IsListVisible() const;
  // Drops the list under the cell (the current cell for a negative column or row), scrolled to the
  // entry the text begins; 1 while the list holds the focus already, else 0.
  int ShowList(const CString& text, bool takeFocus, int col, long row);
  void HideList();
  // The widest entry in the cell's font (the grid's default font when it has none).
  int WidestItem(CUGCell* cell);
  // The list window, a child of the grid; made once.
  void CreateList(CUGCtrl* grid);

  CUGLstBoxEx& List() { return m_list; }
  int DroppedCol() const { return m_nDroppedCol; }
  long DroppedRow() const { return m_nDroppedRow; }
  bool IsPressed() const { return m_bPressed; }
  int ButtonWidth() const { return m_nButtonWidth; }

 private:
  static void OnListFocus(CUGLstBoxEx* list, bool gained, void* user);
  CUGCtrl* Grid() const { return m_ctrl ? m_ctrl : m_pListGrid; }
  bool IsDroppedCell(int col, long row) const { return col == m_nDroppedCol && row == m_nDroppedRow; }
  void DropButtonDown(int col, long row, const RECT& cell);

  int m_nButtonWidth;
  bool m_bPressed = false;
  CRect m_rcButton{0, 0, 0, 0};
  int m_nDroppedCol = -1;
  long m_nDroppedRow = -1;
  std::vector<CString> m_items;
  CBrush m_buttonBrush;
  CUGLstBoxEx m_list;
  CUGCtrl* m_pListGrid = nullptr;  // the grid the list was made for, before the type is registered
};
