// MyCugDataSource: the event grid's cells read live from the document, its choice of in-cell editor and
// its filter of the keys typed into number cells.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/gridkit/ug_data_source.h"

class CYarnlogDoc;
class MyCug;

// Keeps nothing of the cells: every GetCell reads the event and the columns as they are now. The slots
// it has no answer of its own for go to the grid's default source of the moment it was made (the kit's
// memory source, which keeps the row count), so it must be made before it becomes the default.
class MyCugDataSource : public CUGDataSource {
 public:
  MyCugDataSource(MyCug* grid, CYarnlogDoc* doc);
  ~MyCugDataSource() override = default;

  long GetNumRows() override;
  int GetNumCols() override;
  int GetCell(int col, long row, CUGCell* cell) override;
  int SetCell(int col, long row, CUGCell* cell) override { return -1; }
  int AppendRow() override;
  int InsertRow(long row) override;
  int DeleteRow(long row) override;

  int OnEditStart(int col, long row, CWnd** edit) override;
  int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) override;
  int OnEditFinish(int col, long row, CWnd* edit, const wchar_t* string, BOOL cancelFlag) override;
  int OnEditContinue(int oldcol, long oldrow, int* newcol, long* newrow) override;
  int OnCanMove(int oldcol, long oldrow, int newcol, long newrow) override { return 1; }
  void OnRowChange(long oldrow, long newrow) override;
  void OnColChange(int oldcol, int newcol) override;
  void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
  int GetPrevNonBlankCol(int* col, long row) override;

  // The candidate text a typed character makes in a number cell passes the type's digit limits.
  static bool AcceptsNumberText(int columnType, const wchar_t* candidate);

 private:
  int VisibleCount() const;
  void GetHeadingCell(int col, CUGCell* cell);
  void GetBodyCell(int col, long row, CUGCell* cell);
  // The IsVisible cell's number against the active chart's time line; none without a chart.
  void SetChartedNumber(long row, CUGCell* cell) const;

  CPen m_headingPen;
  MyCug* m_grid;
  CUGDataSource* m_inner;
  CYarnlogDoc* m_doc;
};
