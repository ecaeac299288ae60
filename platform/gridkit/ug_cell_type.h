// CUGCellType: how cells of one type draw and take the mouse and keys; itself the grid's plain type 0.
#pragma once

#include <cstdint>

#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;
class CFont;
class CUGCell;
class CUGCtrl;

// A cell type's 16-byte identifier.
struct UGID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
static_assert(sizeof(UGID) == 16);

// Pixels a cell's text keeps from its left and right edges together (half on each side).
inline constexpr int UG_CELL_MARGIN = 4;

// One object serves every cell of its number, so it keeps no state of a cell. The mouse and key slots
// answer TRUE when the type handled the event. Rectangles are in the grid area's pixels; rows and
// columns are the grid's, -1 for a heading.
class CUGCellType {
 public:
  CUGCellType() = default;
  virtual ~CUGCellType() = default;
  CUGCellType(const CUGCellType&) = delete;
  CUGCellType& operator=(const CUGCellType&) = delete;

  // Draws the cell's border style and makes rect its inside.
  virtual void DrawBorder(CDC* dc, RECT* rect, CUGCell* cell);
  // Fills rect with the cell's background and draws its text there (its label text while the label
  // switch is on), in its font, colours and alignment; offset moves the text right by as many pixels.
  virtual void DrawText(CDC* dc, RECT* rect, int offset, int col, int row, CUGCell* cell, int selected, int current);

  virtual const wchar_t* GetName();
  virtual const UGID* GetUGID();
  // May change where an editor of the cell goes; 0 when nothing went wrong.
  virtual int GetEditArea(RECT* rect) { return 0; }
  // updn: 1 the button went down, 0 up.
  virtual BOOL OnLClicked(int col, int row, int updn, RECT* rect, POINT* point) { return FALSE; }
  virtual BOOL OnRClicked(int col, int row, int updn, RECT* rect, POINT* point) { return FALSE; }
  virtual BOOL OnDClicked(int col, int row, RECT* rect, POINT* point) { return FALSE; }
  // The key may be changed; 0 consumes it.
  virtual BOOL OnKeyDown(int col, int row, UINT* vcKey) { return FALSE; }
  virtual BOOL OnCharDown(int col, int row, UINT* vcKey) { return FALSE; }
  virtual BOOL OnMouseMove(int col, int row, POINT* point, UINT nFlags) { return FALSE; }
  // The plain drawing: border, then background and text.
  virtual void OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current);
  virtual void OnSetFocus(int col, int row, CUGCell* cell) {}
  virtual void OnKillFocus(int col, int row, CUGCell* cell) {}
  // A row of the cell being sized, and sized: the height may be changed.
  virtual void OnChangingCellHeight(int col, long row, int* height) {}
  virtual void OnChangedCellHeight(int col, long row, int* height) {}
  // The size the cell's text needs, margins included.
  virtual void GetBestSize(CDC* dc, CSize* size, CUGCell* cell);

  // The grid that registered the type (CUGCtrl::AddCellType) and the number it gave.
  CUGCtrl* m_ctrl = nullptr;
  int m_ID = -1;
  int GetID() const { return m_ID; }

 protected:
  // Whether a cell is drawn in its highlight colours: selected, or current while the grid highlights
  // its current cell.
  bool IsHighlighted(int selected, int current) const;
  // The background and text colours of the cell by that rule: its highlight pair, else its own.
  struct Colours {
    COLORREF back, text;
    bool highlighted;
  };
  Colours ColoursOf(const CUGCell& cell, int selected, int current) const;
  // Selects the cell's font (else the grid's default font) and answers the font it replaced.
  CFont* SelectCellFont(CDC& dc, const CUGCell& cell) const;

  // On, DrawText draws the label text instead of the text.
  BOOL m_drawLabelText = FALSE;
};
