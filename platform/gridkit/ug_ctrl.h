// CUGCtrl: the grid window: its parts, data sources, fonts, cell types, sizes, drawing and scrolling.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/gridkit/ug_cell_type.h"
#include "platform/gridkit/ug_data_source.h"
#include "platform/gridkit/ug_mem_data_source.h"
#include "platform/gridkit/ug_parts.h"
#include "platform/gridkit/ug_row_heights.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/wnd.h"

// The sections OnGetDefBackColor is asked for.
inline constexpr int UG_GRID = 1, UG_TOPHEADING = 2, UG_SIDEHEADING = 3, UG_CORNERBUTTON = 4;
// Scroll modes: the cells follow the thumb when it is let go, or all the while it is dragged.
inline constexpr int UG_SCROLLNORMAL = 0, UG_SCROLLTRACKING = 1;

// Columns count from 0; the side heading's columns are -1, -2, ...; the top heading is row -1 and the
// corner cell (-1, -1). Answers of int functions: 0 done, non-zero refused or out of range. Pixels are
// those of the part the text names (the cell area for cell rectangles).
class CUGCtrl : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CUGCtrl();
  ~CUGCtrl() override;

  // Makes the grid a child window with its parts, then OnSetup runs.
  BOOL CreateGrid(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  virtual void OnSetup() {}

  // Parts. The cell area's message hook sees its messages before the kit does.
  CUGPartWnd* GetGridWnd() const { return m_parts[0].get(); }
  CUGPartWnd* GetPartWnd(UGPart part) const { return m_parts[static_cast<size_t>(part)].get(); }
  // Lays the parts out in the client area after a size of the grid or its headings changed.
  void AdjustComponentSizes();
  // Draws a part as its window shows it, on any device context of the part's size.
  void PaintPart(UGPart part, CDC& dc);

  // Data sources: not owned. The grid's own memory source is index 0 and the default at first.
  int AddDataSource(CUGDataSource* source);
  int SetDefDataSource(int index);
  int GetDefDataSource() const { return m_defSource; }
  CUGDataSource* GetDataSource(int index) const;
  // Takes the column and row counts from the source, which becomes the default.
  int SetGridUsingDataSource(int index);
  // Cells of the column come from that source; -1 returns the column to the default one.
  int SetColDataSource(int col, int index);
  // The cell as drawn: the grid's defaults, what the source supplies, then OnGetCell.
  int GetCell(int col, long row, CUGCell* cell);
  // Hands the cell to the column's source; its answer.
  int SetCell(int col, long row, CUGCell* cell);
  CString QuickGetText(int col, long row);
  // Told of every cell read, after its source filled it.
  virtual void OnGetCell(int col, long row, CUGCell* cell) {}

  // Fonts, kept by the grid until it is destroyed: the index, -1 when the font cannot be made.
  int AddFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
              BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
              BYTE pitchAndFamily, const wchar_t* faceName);
  CFont* GetFont(int index) const;
  int SetDefFont(int index);
  // Null until a default font is set; cells are then drawn in the GUI font.
  CFont* GetDefaultFont() const { return GetFont(m_defFont); }
  // Not owned; the type's number, which cells name. Number 0 is the plain type.
  int AddCellType(CUGCellType* type);
  CUGCellType* GetCellType(int index) const;

  // Size.
  int SetNumberRows(long rows, BOOL redraw = TRUE);
  long GetNumberRows() const { return m_heights.Count(); }
  int SetNumberCols(int cols, BOOL redraw = TRUE);
  int GetNumberCols() const { return static_cast<int>(m_colWidths.size()); }
  // Each asks the default source first; the grid changes only when it agrees.
  int AppendRow();
  int InsertRow(long row);
  int DeleteRow(long row);
  // At least one side heading column.
  int SetSH_NumberCols(int count);
  int GetSH_NumberCols() const { return static_cast<int>(m_sideWidths.size()); }
  int SetColWidth(int col, int width);
  int GetColWidth(int col) const;
  int SetRowHeight(long row, int height);
  int GetRowHeight(long row) const;
  int SetDefRowHeight(int height);
  int GetDefRowHeight() const { return m_heights.Default(); }
  // On, every row has the default height.
  int SetUniformRowHeight(BOOL uniform);
  int SetTH_Height(int height);
  int GetTH_Height() const { return m_topHeight; }
  // The side heading's width: its columns' widths together.
  int GetSH_Width() const;
  // The cell's rectangle in the cell area, where the cell lies now (possibly outside the area).
  int GetCellRect(int col, long row, RECT* rect) const;
  // The cell area's size in pixels.
  CSize GetGridAreaSize() const { return m_gridSize; }

  // Drawing.
  int SetDoubleBufferMode(int mode);
  int GetDoubleBufferMode() const { return m_doubleBuffer; }
  // Lines between the cells, and every n-th row's line drawn two pixels thick (0: none).
  int SetGridLines(BOOL on);
  int SetThickLineCount(int count);
  // A text runs on into the empty cells on its right.
  int EnableCellOverLap(BOOL on);
  // Bit 2: the current cell is drawn in its highlight colours.
  int SetCurrentCellMode(int mode);
  int GetCurrentCellMode() const { return m_currentCellMode; }
  // The colour of the space beyond the last row and column.
  virtual COLORREF OnGetDefBackColor(int section);

  // Redraw control. With updates off, sizes change without repainting; with painting off nothing is
  // painted, and turning it on repaints.
  int RedrawAll();
  int RedrawCell(int col, long row);
  int RedrawRow(long row);
  int EnableUpdate(BOOL on);
  int EnablePainting(BOOL on);
  bool IsUpdateEnabled() const { return m_bUpdate; }
  bool IsPaintingEnabled() const { return m_bPainting; }

  // Scrolling.
  int SetVScrollMode(int mode);
  int SetHScrollMode(int mode);
  long GetTopRow() const { return m_topRow; }
  int SetTopRow(long row);
  int GetLeftCol() const { return m_leftCol; }
  int SetLeftCol(int col);
  // The last row and column the cell area shows, wholly or in part.
  long GetBottomRow() const;
  int GetRightCol() const;
  virtual void OnTopRowChange(long oldrow, long newrow) {}
  virtual void OnLeftColChange(int oldcol, int newcol) {}

  // The grid's cursors.
  HCURSOR GetArrowCursor() const { return m_arrowCursor; }
  HCURSOR GetRowSizingCursor() const { return m_rowSizingCursor; }
  HCURSOR GetColSizingCursor() const { return m_colSizingCursor; }

  // A part's mouse, in the part's pixels.
  void OnPartMouse(UGPart part, UINT message, UINT flags, CPoint point);

 protected:
  LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT type, int cx, int cy);

 private:
  // A thumb being dragged: which bar, where the pointer holds it, where its start is now.
  struct ScrollDrag {
    bool vertical;
    int grab;
    int thumbStart;
  };
  void Invalidated(UGPart part);
  void SizesChanged(BOOL redraw);
  CUGCellType* TypeOf(const CUGCell& cell) const;
  CUGDataSource* SourceOf(int col) const;
  // The default cell of a section before a source adds to it.
  void PrepareCell(int col, long row, CUGCell& cell) const;

  void DrawGridArea(CDC& dc, const CRect& area);
  void DrawRowOfCells(CDC& dc, long row, const CRect& rowRect, int rightCol);
  void DrawTopHeading(CDC& dc, const CRect& area);
  void DrawSideHeading(CDC& dc, const CRect& area);
  void DrawCorner(CDC& dc, const CRect& area);
  void DrawScrollBar(CDC& dc, const CRect& area, bool vertical);

  long MaxTopRow() const;
  int MaxLeftCol() const;
  // Rows fully shown from the top row; at least 1.
  long PageRows(long top) const;
  long PageUpTop(long top) const;
  void ScrollBarMouse(bool vertical, UINT message, CPoint point);
  // The thumb's place in a bar: track start, thumb start and end, track end, along the bar.
  struct Thumb {
    int track, start, end, trackEnd;
  };
  Thumb ThumbOf(bool vertical) const;
  long PositionAt(bool vertical, int thumbStart) const;

  std::unique_ptr<CUGPartWnd> m_parts[6];
  CUGMemDataSource m_memSource;
  std::vector<CUGDataSource*> m_sources;
  int m_defSource = 0;
  std::vector<int> m_colSources;  // per column; -1 the default
  std::vector<std::unique_ptr<CFont>> m_fonts;
  int m_defFont = -1;
  CUGCellType m_normalType;
  std::vector<CUGCellType*> m_cellTypes;

  CUGRowHeights m_heights;
  std::vector<int> m_colWidths;
  std::vector<int> m_sideWidths;  // index 0 is column -1
  int m_defColWidth = 75;
  int m_topHeight = 20;
  CSize m_gridSize{0, 0};

  int m_doubleBuffer = 0;
  BOOL m_bGridLines = TRUE;
  int m_thickLineCount = 0;
  BOOL m_bOverlap = FALSE;
  int m_currentCellMode = 1;
  bool m_bUpdate = true;
  bool m_bPainting = true;

  int m_vScrollMode = UG_SCROLLNORMAL;
  int m_hScrollMode = UG_SCROLLNORMAL;
  long m_topRow = 0;
  int m_leftCol = 0;
  std::optional<ScrollDrag> m_drag;
  std::vector<CUGCell> m_rowCells;  // one row's visible cells while the area is drawn

  HCURSOR m_arrowCursor, m_rowSizingCursor, m_colSizingCursor;
};
