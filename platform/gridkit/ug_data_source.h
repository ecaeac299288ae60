// CUGDataSource: where a grid's cells come from and what it asks before rows change, edits and moves.
#pragma once

#include "platform/win/types.h"

class CUGCell;
class CUGCtrl;
class CWnd;

// Answers: 0 done and -1 refused or nothing supplied for the cell and row slots; the edit and move slots
// answer non-zero to allow. Each default answer is what a source that keeps nothing would give.
class CUGDataSource {
 public:
  CUGDataSource() = default;
  virtual ~CUGDataSource() = default;
  CUGDataSource(const CUGDataSource&) = delete;
  CUGDataSource& operator=(const CUGDataSource&) = delete;

  // -1: the source does not know its size.
  virtual long GetNumRows() { return -1; }
  virtual int GetNumCols() { return -1; }
  // Fills in the properties the source has for the cell; the cell comes with the grid's defaults.
  virtual int GetCell(int col, long row, CUGCell* cell) { return -1; }
  virtual int SetCell(int col, long row, CUGCell* cell) { return -1; }
  virtual int AppendRow() { return 0; }
  virtual int InsertRow(long row) { return 0; }
  virtual int DeleteRow(long row) { return 0; }

  // May name the editor window; 0 refuses the edit.
  virtual int OnEditStart(int col, long row, CWnd** edit) { return 1; }
  // A character typed into the editor, which may change it; 0 refuses it.
  virtual int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) { return 1; }
  // 0 refuses the text and keeps the edit going.
  virtual int OnEditFinish(int col, long row, CWnd* edit, const wchar_t* string, BOOL cancelFlag) { return 1; }
  // May change the cell the edit goes on to; 0 ends it there.
  virtual int OnEditContinue(int oldcol, long oldrow, int* newcol, long* newrow) { return 1; }
  virtual int OnCanMove(int oldcol, long oldrow, int newcol, long newrow) { return 1; }
  virtual void OnRowChange(long oldrow, long newrow) {}
  virtual void OnColChange(int oldcol, int newcol) {}
  virtual void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {}
  // The nearest column left of *col in the row whose cell has text, into *col; -1 when the source
  // cannot tell (the grid then reads the cells itself), 1 when there is none.
  virtual int GetPrevNonBlankCol(int* col, long row) { return -1; }

  // The grid the source was added to (CUGCtrl::AddDataSource).
  CUGCtrl* m_ctrl = nullptr;
};
