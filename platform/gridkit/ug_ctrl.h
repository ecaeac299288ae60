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
#include "platform/gridkit/ug_selection.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/wnd.h"

// The sections OnGetDefBackColor is asked for.
inline constexpr int UG_GRID = 1, UG_TOPHEADING = 2, UG_SIDEHEADING = 3, UG_CORNERBUTTON = 4;
// Scroll modes: the cells follow the thumb when it is let go, or all the while it is dragged.
inline constexpr int UG_SCROLLNORMAL = 0, UG_SCROLLTRACKING = 1;
// MoveCurrentRow's directions.
inline constexpr int UG_LINEUP = 0, UG_LINEDOWN = 1, UG_PAGEUP = 2, UG_PAGEDOWN = 3, UG_TOP = 4, UG_BOTTOM = 5;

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
  // Told around each paint of a part: what the cells show stays as it is in between.
  virtual void OnPaintStarts(UGPart part) {}
  virtual void OnPaintEnds(UGPart part) {}

  // Data sources: not owned. The grid's own memory source is index 0 and the default at first.
  int AddDataSource(CUGDataSource* source);
  int SetDefDataSource(int index);
  int GetDefDataSource() const { return m_defSource; }
  CUGDataSource* GetDataSource(int index) const;
  // The column's own source, else the default one.
  CUGDataSource* SourceOf(int col) const;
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
  using CWnd::GetFont;  // the window's own font stays reachable beside the grid's by index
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
  // The cell under a point of the cell area (its pixels); 0 when there is one.
  int GetCellFromPoint(int x, int y, int* col, long* row) const { return CellAt(UGPart::kGrid, CPoint(x, y), col, row) ? 0 : 1; }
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

  // The current cell. Every move asks the default source's and then the grid's OnCanMove, then tells
  // OnColChange, OnRowChange and OnCellChange (source first), the old cell's type OnKillFocus and the
  // new one's OnSetFocus; the cell is scrolled into view. 0 when the cell is current afterwards.
  int GotoCell(int col, long row);
  int GotoRow(long row);
  int GotoCol(int col);
  int MoveCurrentRow(int direction);
  int MoveCurrentCol(int direction);
  int GetCurrentCol() const { return m_currentCol; }
  long GetCurrentRow() const { return m_currentRow; }
  int GetPrevCol() const { return m_prevCol; }
  long GetPrevRow() const { return m_prevRow; }
  // No current cell: current and previous column and row become -1, with no notification.
  void ResetCurrentCell();
  virtual int OnCanMove(int oldcol, long oldrow, int newcol, long newrow) { return 1; }
  virtual void OnColChange(int oldcol, int newcol) {}
  virtual void OnRowChange(long oldrow, long newrow) {}
  virtual void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {}
  // A move up from the first row, or down from the last.
  virtual void OnHitTop(long numrows, long rowspast) {}
  virtual void OnHitBottom(long numrows, long rowspast, long rowsfound) {}

  // Drawing of the current cell and the current row; the focus rectangle goes round the current cell.
  int SetHighlightRow(BOOL on, BOOL extend = TRUE);
  virtual void OnDrawFocusRect(CDC* dc, RECT* rect);

  // Selection. With multiple selection off only the current cell counts.
  int SetMultiSelectMode(BOOL on);
  int SelectRange(int startCol, long startRow, int endCol, long endRow);
  int ClearSelections();
  BOOL IsSelected(int col, long row) const;
  // 0 for each selected cell, 1 at the end; the current cell alone when nothing is selected.
  int EnumFirstSelected(int* col, long* row);
  int EnumNextSelected(int* col, long* row);
  // The block the last click, drag, Shift move or SelectRange made, from where it began to where it
  // ends; 1 when there is none.
  int GetCurrentBlock(int* startCol, long* startRow, int* endCol, long* endRow) const;
  const CUGSelection& GetSelection() const { return m_selection; }

  // The mouse on a cell (updn 1 down, 0 up), rectangles in the part's pixels; processed says whether
  // the cell's type took it. The top heading is row -1; the corner column -1, row -1.
  virtual void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) {}
  virtual void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) {}
  virtual void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) {}
  virtual void OnMouseMove(int col, long row, POINT* point, UINT nFlags, BOOL processed) {}
  virtual void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) {}
  virtual void OnTH_RClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) {}
  // Keys while the cell area has the focus; a key set to 0 is consumed.
  virtual void OnKeyDown(UINT* vcKey, BOOL processed) {}
  virtual void OnCharDown(UINT* vcKey, BOOL processed) {}
  // A cell type's report; the answer goes back to it.
  virtual int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) { return 0; }

  // Editing. StartEdit asks the default source's and then the grid's OnEditStart for the editor (any
  // window); when both agree the editor takes the edit cell's text and font, stands over the cell (the
  // cell's type may move it) with the focus, and a key above 0 comes to it as WM_CHAR. 0 when started.
  virtual int StartEdit(int col, long row, int key);
  int StartEdit(int key = 0) { return StartEdit(m_currentCol, m_currentRow, key); }
  virtual int OnEditStart(int col, long row, CWnd** edit) { return 1; }
  virtual int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) { return 1; }
  virtual int OnEditFinish(int col, long row, CWnd* edit, const wchar_t* string, BOOL cancelFlag) { return 1; }
  virtual int OnEditContinue(int oldcol, long oldrow, int* newcol, long* newrow) { return 1; }
  // The editor's end: the default source's and then the grid's OnEditFinish decide; refused (0), the
  // editor stays with the focus; accepted, it is hidden and, to continue, OnEditContinue may change the
  // next cell, which becomes current and is edited.
  int EditCtrlFinished(const wchar_t* string, BOOL cancelFlag, BOOL continueFlag, int continueCol,
                       long continueRow);
  // Hides the editor and ends the edit without asking or telling anyone.
  void EndEditNoNotify();
  BOOL IsEditing() const { return m_editor != nullptr; }
  int GetEditCol() const { return m_editCol; }
  long GetEditRow() const { return m_editRow; }
  // The kit's copy of the cell being edited, from which the editor takes its text.
  CUGCell* GetEditCell() { return &m_editCell; }

  // Sizing columns by their borders in the top heading: 0 off; 1 a sizing line follows the pointer and
  // the width is set on release; 2 the column is redrawn at every move.
  int SetUserSizingMode(int mode);
  int GetUserSizingMode() const { return m_sizingMode; }
  virtual int OnCanSizeCol(int col) { return TRUE; }
  // The width in pixels, which the grid may change.
  virtual void OnColSizing(int col, int* width) {}
  virtual void OnColSized(int col, int* width) {}
  // Told by whoever sizes rows; the kit sizes none itself.
  virtual int OnCanSizeRow(long row) { return TRUE; }
  virtual void OnRowSizing(long row, int* height) {}
  virtual void OnRowSized(long row, int* height) {}
  // The sizing line at a place of the cell area: a vertical line at x, or a horizontal one at y; -1
  // takes it away.
  void DrawSizingLine(int x, int y);

  // Dragging columns by their headings to another place.
  int EnableColSwapping(BOOL on);
  virtual int OnColSwapStart(int col) { return TRUE; }
  // to is where the column would stand once moved; 0 moves nothing.
  virtual int OnCanColSwap(int fromCol, int toCol) { return TRUE; }
  virtual void OnColSwapped(int fromCol, int toCol) {}
  // Moves a column with its width and its data source to stand at toCol.
  int MoveColumn(int fromCol, int toCol);

  // Hints: with hints on, the pointer on a cell of the cell area asks OnHint; a non-zero answer shows
  // the text in a tip by the cell until the pointer leaves it.
  int UseHints(BOOL on);
  virtual int OnHint(int col, long row, int section, CString* string) { return 0; }

  // Takes the place, size and tab position of a dialog's control (a placeholder it replaces); then
  // OnSetup runs.
  BOOL AttachGrid(CWnd* dialog, UINT id);

  // The grid's cursors.
  HCURSOR GetArrowCursor() const { return m_arrowCursor; }
  HCURSOR GetRowSizingCursor() const { return m_rowSizingCursor; }
  HCURSOR GetColSizingCursor() const { return m_colSizingCursor; }

  // A part's mouse, in the part's pixels, and the cell area's keys.
  void OnPartMouse(UGPart part, UINT message, UINT flags, CPoint point);
  void OnPartKey(UINT message, UINT key);

 protected:
  LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT type, int cx, int cy);
  // The timer that scrolls the cells while a selection is dragged past an edge of the cell area.
  void OnTimer(UINT_PTR id);
  static constexpr UINT_PTR kDragScrollTimer = 0x5547;
  static constexpr UINT kDragScrollPeriod = 50;

 private:
  // A thumb being dragged: which bar, where the pointer holds it, where its start is now.
  struct ScrollDrag {
    bool vertical;
    int grab;
    int thumbStart;
  };
  BOOL CreateParts(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void Setup();
  void Invalidated(UGPart part);
  void SizesChanged(BOOL redraw);
  CUGCellType* TypeOf(const CUGCell& cell) const;
  // The default cell of a section before a source adds to it.
  void PrepareCell(int col, long row, CUGCell& cell) const;

  void DrawGridArea(CDC& dc, const CRect& area);
  void DrawRowOfCells(CDC& dc, long row, const CRect& rowRect, int rightCol);
  void DrawTopHeading(CDC& dc, const CRect& area);
  void DrawSideHeading(CDC& dc, const CRect& area);
  void DrawCorner(CDC& dc, const CRect& area);
  void DrawScrollBar(CDC& dc, const CRect& area, bool vertical);
  // Whether a cell is drawn as selected: in a block, or in the highlighted current row.
  bool IsDrawnSelected(int col, long row) const;

  // The cell under a point of the cell area or a heading: false when there is none.
  bool CellAt(UGPart part, CPoint point, int* col, long* row) const;
  void CellAreaMouse(UINT message, UINT flags, CPoint point);
  void HeadingMouse(UGPart part, UINT message, UINT flags, CPoint point);
  // Moves the current cell and makes the selection follow as a click or key with these keys held does.
  void MoveAndSelect(int col, long row, bool shift, bool control);
  void RedrawBlock(const CUGSelection::Block& block);
  void ScrollIntoView(int col, long row);
  void KeyDown(UINT key);
  void CharDown(UINT key);
  // The column whose right border lies under x of the top heading; -1 when none.
  int ColBorderAt(int x) const;
  // Sizing and dragging in the top heading; true when the message was theirs.
  bool SizingMouse(UINT message, CPoint point);
  bool SwapMouse(UINT message, CPoint point);
  void ShowHint(int col, long row);
  void DragScrollFor(CPoint point);
  void StopDragScroll();
  void DrawMarks(CDC& dc, UGPart part);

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

  int m_currentCol = -1, m_prevCol = -1;
  long m_currentRow = -1, m_prevRow = -1;
  BOOL m_bHighlightRow = FALSE, m_bExtendHighlight = FALSE;
  BOOL m_bMultiSelect = FALSE;
  CUGSelection m_selection;
  bool m_bDragSelecting = false;
  CSize m_dragScroll{0, 0};  // the way the cells scroll while the drag is past an edge

  int m_sizingMode = 0;
  struct ColSizing {
    int col;
    int startX;
    int startWidth;
    int width;
  };
  std::optional<ColSizing> m_colSizing;
  int m_sizingLineX = -1, m_sizingLineY = -1;
  BOOL m_bColSwapping = FALSE;
  // A press on a column heading, and the drag it became: the column and the drop place (a column
  // position, the column count for the end).
  struct HeadingPress {
    int col;
    CPoint at;
    bool dragging;
    int drop;
  };
  std::optional<HeadingPress> m_press;
  BOOL m_bHints = FALSE;
  int m_hintCol = -1;
  long m_hintRow = -1;

  CWnd* m_editor = nullptr;
  int m_editCol = -1;
  long m_editRow = -1;
  CUGCell m_editCell;
};
